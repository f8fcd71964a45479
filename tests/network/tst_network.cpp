// The untrusted edge of the shared clock: payloads from the broker, the
// order of states from a master, and broker addresses on the command line.

#include "BrokerAddress.h"
#include "ClockFollower.h"
#include "ClockState.h"
#include "FollowRule.h"

#include <QSignalSpy>
#include <QTest>

class TestNetwork : public QObject {
    Q_OBJECT

private slots:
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
const QByteArray good = R"({"format":1,"time":45296,"timebase":250,"running":true,"title":"Anlage","seq":17})";

QByteArray with(const char* field, const QByteArray& value)
{
    QByteArray p = good;
    const QByteArray key = QByteArray("\"") + field + "\":";
    const int at = p.indexOf(key) + key.size();
    int end = at;
    while (end < p.size() && p[end] != ',' && p[end] != '}')
        ++end;
    if (p[at] == '"') // a text value
        end = p.indexOf('"', at + 1) + 1;
    return p.replace(at, end - at, value);
}
} // namespace

void TestNetwork::refusesPayload_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("blank") << QByteArray(" ");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
    QTest::newRow("cut short") << good.left(good.size() - 5);
    QTest::newRow("array") << QByteArray("[1,2,3]");
    QTest::newRow("plain time") << QByteArray("12:34");
    QTest::newRow("old format") << with("format", "0");
    QTest::newRow("newer format") << with("format", "2");
    QTest::newRow("format as text") << with("format", "\"1\"");
    QTest::newRow("time as text") << with("time", "\"45296\"");
    QTest::newRow("time negative") << with("time", "-1");
    QTest::newRow("time a day") << with("time", "86400");
    QTest::newRow("time huge") << with("time", "1e300");
    QTest::newRow("time fraction") << with("time", "12.5");
    QTest::newRow("time null") << with("time", "null");
    QTest::newRow("time base too small") << with("timebase", "9");
    QTest::newRow("time base huge") << with("timebase", "99999999999");
    QTest::newRow("running as number") << with("running", "1");
    QTest::newRow("title as number") << with("title", "5");
    QTest::newRow("title too long") << with("title", '"' + QByteArray(1001, 'x') + '"');
    QTest::newRow("seq negative") << with("seq", "-3");
    QTest::newRow("seq beyond 2^53") << with("seq", "1e17");
    QTest::newRow("field missing") << QByteArray(R"({"format":1,"time":5,"timebase":250,"running":true,"seq":1})");
    QTest::newRow("oversized") << QByteArray(R"({"format":1,"pad":")" + QByteArray(5000, 'a') + R"(","time":5,"timebase":250,"running":true,"title":"","seq":1})");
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
    follower.takeState(payload);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(states.count(), 0);
    QCOMPARE(follower.ignored(), 1);
}

// A run of messages on the state and online topics: "s<seq>" a state with
// that number, "off" and "on" the master's online flag, several joined by ","
// heard in one turn of the event loop. expected: the numbers passed on.
void TestNetwork::followsNewerStates_data()
{
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<qint64>>("expected");
    QTest::newRow("growing") << QStringList{"s5", "s6", "s9"} << QList<qint64>{5, 6, 9};
    QTest::newRow("retained copy again") << QStringList{"s5", "s5", "s6"} << QList<qint64>{5, 6};
    QTest::newRow("older one") << QStringList{"s5", "s3", "s6"} << QList<qint64>{5, 6};
    QTest::newRow("restarted master, seen gone")
        << QStringList{"s500", "off", "on", "s1", "s2"} << QList<qint64>{500, 1, 2};
    QTest::newRow("restarted master, unseen") << QStringList{"s5000", "s2", "s3"} << QList<qint64>{5000, 2, 3};
    QTest::newRow("gone master's last state at joining") << QStringList{"off", "s7", "on", "s8"} << QList<qint64>{8};
    QTest::newRow("gone master's retained copy after a reconnection")
        << QStringList{"s7", "off", "s7", "s7"} << QList<qint64>{7};
    QTest::newRow("burst: only the newest") << QStringList{"s5", "s6,s7,s8", "s9"} << QList<qint64>{5, 8, 9};
    QTest::newRow("burst ending in an older copy") << QStringList{"s5,s7,s6"} << QList<qint64>{7};
}

void TestNetwork::followsNewerStates()
{
    QFETCH(QStringList, messages);
    QFETCH(QList<qint64>, expected);
    ClockFollower follower(BrokerAddress{});
    QList<qint64> passed;
    connect(&follower, &ClockFollower::stateReceived, this, [&](const ClockState& s) { passed << s.seq; });
    for (const QString& turn : messages) {
        for (const QString& msg : turn.split(u',')) {
            if (msg == "off" || msg == "on") {
                follower.takeOnline(msg == "on" ? "true" : "false");
            } else {
                ClockState s;
                s.time = 3600;
                s.timeBase = 100;
                s.running = true;
                s.seq = msg.mid(1).toLongLong();
                follower.takeState(clockstate::toJson(s));
            }
        }
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(passed, expected);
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
    QTest::newRow("a little ahead: waits") << "r1000/100" << "r995/100" << 0 << false << 1;
    QTest::newRow("a little ahead twice: taken") << "r1000/100" << "r996/100" << 1 << true << 0;
    QTest::newRow("clearly ahead: set back at once") << "r1000/100" << "r980/100" << 0 << true << 0;
    QTest::newRow("a little ahead at 10 ms: waits") << "r1000/10" << "r900/10" << 0 << false << 1;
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
