// The untrusted edge of the shared clock: payloads from the broker, the
// order of states from a master, and broker addresses on the command line.

#include "BrokerAddress.h"
#include "ClockFollower.h"
#include "ClockState.h"
#include "FollowRule.h"
#include "MqttMessage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

class TestNetwork : public QObject {
    Q_OBJECT

private slots:
    void wireFormat();
    void refusesPayload_data();
    void refusesPayload();
    void followsNewerStates_data();
    void followsNewerStates();
    void decidesToFollow_data();
    void decidesToFollow();
    void readsBrokerUrl_data();
    void readsBrokerUrl();
};

namespace {
const ClockState goodState{45296, 250, true, QStringLiteral("Anlage"), 17, {}};
const QByteArray good = clockstate::toJson(goodState);

// the good state with one field set to another value, or left out (undefined)
QByteArray with(QLatin1StringView field, const QJsonValue& value)
{
    QJsonObject o = clockstate::toObject(goodState);
    value.isUndefined() ? void(o.remove(field)) : void(o.insert(field, value));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
} // namespace

// The one literal state on purpose: what other programs read and send keeps
// its field names and types; without a session it is written and read so.
void TestNetwork::wireFormat()
{
    const QByteArray wire = R"({"format":1,"time":45296,"timebase":250,"running":true,"title":"Anlage","seq":17,)"
                            R"("session":"5f0c2a9e41d7b3c8"})";
    ClockState expected = goodState;
    expected.session = QStringLiteral("5f0c2a9e41d7b3c8");
    QCOMPARE(clockstate::fromJson(wire).value_or(ClockState{}), expected);
    QCOMPARE(QJsonDocument::fromJson(clockstate::toJson(expected)), QJsonDocument::fromJson(wire));
    QCOMPARE(clockstate::fromJson(with(clockstate::field::session, QJsonValue::Undefined)).value_or(ClockState{}), goodState);
    QVERIFY(!good.contains("session"));
}

void TestNetwork::refusesPayload_data()
{
    namespace field = clockstate::field;
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("blank") << QByteArray(" ");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
    QTest::newRow("cut short") << good.left(good.size() - 5);
    QTest::newRow("array") << QByteArray("[1,2,3]");
    QTest::newRow("plain time") << QByteArray("12:34");
    QTest::newRow("old format") << with(field::format, 0);
    QTest::newRow("newer format") << with(field::format, 2);
    QTest::newRow("format as text") << with(field::format, QStringLiteral("1"));
    QTest::newRow("time as text") << with(field::time, QStringLiteral("45296"));
    QTest::newRow("time negative") << with(field::time, -1);
    QTest::newRow("time a day") << with(field::time, 86400);
    QTest::newRow("time huge") << with(field::time, 1e300);
    QTest::newRow("time fraction") << with(field::time, 12.5);
    QTest::newRow("time null") << with(field::time, QJsonValue::Null);
    QTest::newRow("time base too small") << with(field::timeBase, 9);
    QTest::newRow("time base huge") << with(field::timeBase, 99999999999.0);
    QTest::newRow("running as number") << with(field::running, 1);
    QTest::newRow("title as number") << with(field::title, 5);
    QTest::newRow("title too long") << with(field::title, QString(1001, u'x'));
    QTest::newRow("seq negative") << with(field::seq, -3);
    QTest::newRow("seq beyond 2^53") << with(field::seq, 1e17);
    QTest::newRow("session as number") << with(field::session, 5);
    QTest::newRow("field missing") << with(field::title, QJsonValue::Undefined);
    QTest::newRow("oversized") << with(QLatin1StringView("pad"), QString(5000, u'a'));
}

void TestNetwork::refusesPayload()
{
    QFETCH(QByteArray, payload);
    QString why;
    QVERIFY(!clockstate::fromJson(payload, &why));
    QVERIFY(!why.isEmpty());
    // and the follower passes none of them on
    ClockFollower follower(BrokerAddress{});
    QSignalSpy states(&follower, &ClockFollower::stateReceived);
    follower.take({{BrokerAddress{}.stateTopic(), payload}});
    QCOMPARE(states.count(), 0);
    QCOMPARE(follower.ignored(), 1);
}

// A run of messages on the state and online topics: "s<seq>" a state with
// that number ("k<seq>" a retained copy), "@X" after it the sender's session,
// "off" and "on" the master's online flag, several joined by "," heard in one
// go. expected: the numbers passed on; two: two senders are shown at the end.
void TestNetwork::followsNewerStates_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<qint64>>("expected");
    QTest::addColumn<bool>("two");
    QTest::newRow("growing") << QStringList{"s5", "s6", "s9"} << QList<qint64>{5, 6, 9} << false;
    QTest::newRow("retained copy again") << QStringList{"s5", "k5", "s6"} << QList<qint64>{5, 6} << false;
    QTest::newRow("older retained copy") << QStringList{"s5", "s6", "k5"} << QList<qint64>{5, 6} << false;
    QTest::newRow("forged number: the master's next one is taken")
        << QStringList{"s5@A", "s55@A", "s6@A"} << QList<qint64>{5, 55, 6} << false;
    QTest::newRow("restarted master, seen gone")
        << QStringList{"s500", "off", "on", "s1", "s2"} << QList<qint64>{500, 1, 2} << false;
    QTest::newRow("restarted master, unseen") << QStringList{"s5000@A", "s2@B", "s3@B"} << QList<qint64>{5000, 2, 3} << false;
    QTest::newRow("gone master's last state at joining")
        << QStringList{"off", "k7", "on", "s8"} << QList<qint64>{8} << false;
    QTest::newRow("gone master's retained copy after a reconnection")
        << QStringList{"s7", "off", "k7", "k7"} << QList<qint64>{7} << false;
    QTest::newRow("burst: only the newest") << QStringList{"s5", "s6,s7,s8", "s9"} << QList<qint64>{5, 8, 9} << false;
    QTest::newRow("burst ending in an older copy") << QStringList{"s5,s7,s6"} << QList<qint64>{7} << false;
    QTest::newRow("a second sender between the master's states")
        << QStringList{"s5@A", "s900@F", "s6@A"} << QList<qint64>{5, 900, 6} << true;
    QTest::newRow("a second sender's retained copy is no sender")
        << QStringList{"s5@A", "k900@F", "s6@A"} << QList<qint64>{5, 900, 6} << false;
}

void TestNetwork::followsNewerStates()
{
    QFETCH(QStringList, messages);
    QFETCH(QList<qint64>, expected);
    ClockFollower follower(BrokerAddress{});
    QList<qint64> passed;
    bool two = false;
    connect(&follower, &ClockFollower::stateReceived, this, [&](const ClockState& s) { passed << s.seq; });
    connect(&follower, &ClockFollower::twoSenders, this, [&](bool t) { two = t; });
    for (const QString& turn : messages) {
        QList<MqttMessage> heard;
        for (const QString& msg : turn.split(u',')) {
            if (msg == "off" || msg == "on") {
                heard.append({BrokerAddress{}.onlineTopic(), msg == "on" ? "true" : "false"});
                continue;
            }
            const QStringList parts = msg.mid(1).split(u'@');
            ClockState s;
            s.time = 3600;
            s.timeBase = 100;
            s.running = true;
            s.seq = parts[0].toLongLong();
            s.session = parts.value(1);
            heard.append({BrokerAddress{}.stateTopic(), clockstate::toJson(s), msg[0] == u'k'});
        }
        follower.take(heard);
    }
    QCOMPARE(passed, expected);
    QTEST(two, "two");
}

// The follow rule as a table: clocks written "r<time>/<time base>" (running)
// or "h<time>/<time base>" (held).
void TestNetwork::decidesToFollow_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("heard");
    QTest::addColumn<int>("aheadBefore");
    QTest::addColumn<bool>("take");
    QTest::addColumn<int>("aheadAfter");
    QTest::newRow("in step: nothing new") << "r1000/100" << "r1000/100" << 1 << false << 0;
    QTest::newRow("behind: forward at once") << "r1000/100" << "r1003/100" << 0 << true << 0;
    QTest::newRow("a little ahead: waits") << "r1000/100" << "r997/100" << 0 << false << 1;
    QTest::newRow("a little ahead twice: taken") << "r1000/100" << "r998/100" << 1 << true << 0;
    QTest::newRow("clearly ahead: set back at once") << "r1000/100" << "r980/100" << 0 << true << 0;
    QTest::newRow("a forged half second ahead: the master's next taken") << "r1000/100" << "r995/100" << 0 << true << 0;
    QTest::newRow("a little ahead at 10 ms: waits") << "r1000/10" << "r960/10" << 0 << false << 1;
    QTest::newRow("held follower: taken") << "h1000/100" << "r1000/100" << 0 << true << 0;
    QTest::newRow("held master: taken") << "r1000/100" << "h1000/100" << 0 << true << 0;
    QTest::newRow("other time base: taken") << "r1000/100" << "r1000/200" << 0 << true << 0;
    QTest::newRow("a little ahead, exact rate") << "r1000/142.857" << "r999/142.857" << 0 << false << 1;
}

void TestNetwork::decidesToFollow()
{
    QFETCH(QString, own);
    QFETCH(QString, heard);
    QFETCH(int, aheadBefore);
    const auto clock = [](const QString& code) {
        const QStringList parts = code.mid(1).split(u'/');
        return followrule::Clock{parts[0].toInt(), parts[1].toDouble(), code[0] == u'r'};
    };
    const followrule::Step step = followrule::decide(clock(own), clock(heard), aheadBefore);
    QTEST(step.take, "take");
    QTEST(step.aheadInRow, "aheadAfter");
}

void TestNetwork::readsBrokerUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected"); // "tls host port user password name", or empty: refused
    QTest::newRow("plain") << "mqtt://anlage.local/Bw" << "0 anlage.local 1883   Bw";
    QTest::newRow("port and user") << "mqtt://fdl:geheim@10.0.0.5:1884/Nord" << "0 10.0.0.5 1884 fdl geheim Nord";
    QTest::newRow("tls") << "mqtts://broker.example.org/Anlage" << "1 broker.example.org 8883   Anlage";
    QTest::newRow("other scheme") << "http://host/Anlage" << "";
    QTest::newRow("no host") << "mqtt:///Anlage" << "";
    QTest::newRow("no name") << "mqtt://host/" << "";
    QTest::newRow("name with level") << "mqtt://host/a/b" << "";
    QTest::newRow("name with wildcard") << "mqtt://host/%23" << "";
    QTest::newRow("mistyped, with a password") << "mqtt://fdl:geheim@[bad/Nord" << "";
    QTest::newRow("name with #: refused, not cut") << "mqtt://host/a#b" << "";
    QTest::newRow("name with ?: refused, not cut") << "mqtt://host/a?b" << "";
    QTest::newRow("name with an escape that is no UTF-8") << "mqtt://host/a%FF" << "";
    QTest::newRow("name with an escaped umlaut") << "mqtt://host/S%C3%BCd" << QString::fromUtf8("0 host 1883   Süd");
    QTest::newRow("port zero") << "mqtt://host:0/Anlage" << "";
}

void TestNetwork::readsBrokerUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QString why;
    const std::optional<BrokerAddress> a = parseBrokerUrl(url, &why);
    if (expected.isEmpty()) {
        QVERIFY(!a);
        QVERIFY(!why.isEmpty());
        QVERIFY2(!why.contains(QStringLiteral("geheim")), qPrintable(why));
        return;
    }
    QVERIFY2(a, qPrintable(why));
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6").arg(int(a->tls)).arg(a->host).arg(a->port).arg(a->user, a->password,
                                                                                                  a->name),
             expected);
    QCOMPARE(a->stateTopic(), "quendrasil/" + a->name + "/state");
}

QTEST_GUILESS_MAIN(TestNetwork)
#include "tst_network.moc"
