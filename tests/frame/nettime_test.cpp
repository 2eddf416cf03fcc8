// The network-time window against daytime servers on 127.0.0.1, with a clock
// setter that only records. Runs with TZ=Asia/Shanghai.
#include "fakes/fakeclock.h"
#include "fakes/fakeclocksetter.h"
#include "fakes/fixedtimeservers.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "frame/nettime.h"
#include "frame/nettimerules.h"
#include "store/messagelog.h"

#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

namespace {
// Handed to the window as the moment of the build. A reply dated before it is turned down, like
// the 2025-06-01 one below, and a local clock that lies before it needs no second server.
const QDateTime Built(QDate(2026, 1, 1), QTime(0, 0, 0), Qt::UTC);
// 07:30 on 18 December in Asia/Shanghai (UTC+8). Against the fake clock's 23:29 on the 17th both
// the date and the hour differ, though the step is just 8 hours and 1 minute, so one server is
// enough.
const QDateTime ExampleUtc(QDate(2026, 12, 17), QTime(23, 30, 0), Qt::UTC);
// The two replies differ in one digit, the health field before 812.3: 0 is accepted and 4 is not.
const QByteArray Healthy("\n61391 26-12-17 23:30:00 00 0 0 812.3 UTC(NIST) * \n");
const QByteArray Unhealthy("\n61391 26-12-17 23:30:00 00 0 4 812.3 UTC(NIST) * \n");

// A daytime server that answers every connection with its chunks, 30 ms
// apart, then closes.
class DaytimeServerFixture : public QObject {
public:
    explicit DaytimeServerFixture(QList<QByteArray> chunks)
        : m_chunks(std::move(chunks))
    {
        // No port is given, so the system picks a free one and several fixtures can run side by
        // side. address() has to be read after this.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Takes all pending connections, so clients that arrive together are all counted and
            // answered.
            while (QTcpSocket *peer = m_server.nextPendingConnection()) {
                ++connections;
                send(peer, 0);
            }
        });
    }
    DaytimeServer address() const { return {QStringLiteral("127.0.0.1"), m_server.serverPort()}; }
    int connections = 0;

private:
    // Calls itself through a timer with the next index. One chunk goes out at once and the close
    // follows about 30 ms later; with three chunks the writes fall at about 0, 30 and 60 ms and
    // the close at 90.
    void send(QTcpSocket *peer, int chunk)
    {
        if (chunk == m_chunks.size()) {
            // Closes after the bytes still waiting have been written, so the last chunk is not
            // lost.
            peer->disconnectFromHost();
            return;
        }
        peer->write(m_chunks.at(chunk));
        // Pushes the chunk out now; left in the buffer it could travel together with the next one
        // and the split would not be tested.
        peer->flush();
        // With peer as the context object the timer is dropped if the socket is deleted first, so
        // the lambda cannot run on a dead socket.
        QTimer::singleShot(30, peer, [this, peer, chunk] { send(peer, chunk + 1); });
    }
    // Owns the sockets it hands out, so they live until the fixture is destroyed.
    QTcpServer m_server;
    QList<QByteArray> m_chunks;
};

// A port on 127.0.0.1 where nothing listens.
DaytimeServer closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The port is read while the probe still listens; the probe's destructor then closes it, so a
    // connection to this address is refused.
    return {QStringLiteral("127.0.0.1"), probe.serverPort()};
}

// Member order matters: window is declared last because its constructor takes servers and setter,
// and so it is also destroyed before them. The destructor body runs ahead of all member
// destructors, so the log is uninstalled while it still exists.
struct Window {
    explicit Window(QList<DaytimeServer> configured)
        : servers(std::move(configured)),
          window(servers, setter, Built)
    {
        installMessageLog(&log);
        log.load();
    }
    ~Window() { installMessageLog(nullptr); }

    QLabel *labMsg() const { return widgetNamed<QLabel>(window, "labMsg"); }
    QLabel *labTime() const { return widgetNamed<QLabel>(window, "labTime"); }
    QTimer *timer(const char *name) const { return widgetNamed<QTimer>(window, name); }

    TempProgramFolder folder;
    // Local time, as no time zone is given. The expected texts in these tests therefore hold for
    // Asia/Shanghai.
    FakeClock clock{QDateTime(QDate(2026, 12, 17), QTime(23, 29, 0))};
    MessageLog log;
    FakeClockSetter setter;
    FixedTimeServers servers;
    netTime window;
};
} // namespace

class NetTimeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstHealthyReplySetsTheClockAndLogsItsMismatches();
    void readsAReplySplitOverPackets();
    void leavesTheClockAloneWithoutAnAcceptableReply();
    void showsWhatTheClockSetterAnswered();
    void synchronisesOncePerLoad();
    void stepsALongWayOnlyWhenASecondServerAgrees();
};

void NetTimeTest::firstHealthyReplySetsTheClockAndLogsItsMismatches()
{
    DaytimeServerFixture sick({Unhealthy});
    DaytimeServerFixture early({QByteArray("\n60000 25-06-01 10:00:00 00 0 0 812.3 UTC(NIST) * \n")});
    DaytimeServerFixture good({Healthy});
    // One server of each kind: unhealthy, dated before the build, refusing the connection, and
    // healthy. The list of calls compared below must hold the healthy server's time and nothing
    // else.
    Window w({sick.address(), early.address(), closedPort(), good.address()});
    w.window.showWindow();
    QCOMPARE(w.window.windowTitle(), QStringLiteral("网络校时"));
    QCOMPARE(w.labMsg()->text(), QStringLiteral("开始校时..."));
    QCOMPARE(w.labTime()->text(), QStringLiteral("2026-12-17  23:29:00"));

    QTRY_COMPARE(w.setter.calls, QList<QDateTime>{ExampleUtc});
    QCOMPARE(w.labMsg()->text(), QStringLiteral("开始校时...网络校时已成功! \n"));
    QVERIFY(w.window.replyAccepted());
    // Timer2 limits the wait for replies and has to stop once one is accepted. Timer3 then hides
    // the window, as the end of this test shows.
    QVERIFY(!w.timer("Timer2")->isActive());
    QVERIFY(w.timer("Timer3")->isActive());
    // The servers answer in no fixed order, so the early reply may still be on its way when the
    // clock is set. Its 10:00 UTC is logged as 18:00 local time.
    QTRY_COMPARE(early.connections, 1);
    QTRY_VERIFY(w.log.lines().contains(QStringLiteral("网络时间2025-06-01 18:00:00早于本软件的生成时间，不予采用")));
    QVERIFY(w.log.lines().contains(
        QStringLiteral("网络日期：2026-12-18与系统日期:2026-12-17,请检查电脑主板与电池是否正常")));
    QVERIFY(w.log.lines().contains(QStringLiteral("网络时间：07:30与系统时间:23:29,请检查电脑主板与电池是否正常")));

    // A second healthy reply of the same load is read and dropped.
    DaytimeServerFixture another({Healthy});
    QTest::qWait(100);
    QCOMPARE(w.setter.calls.size(), 1);

    // A new interval restarts a running timer, so the window hides almost at once. Hidden is not
    // unloaded: isLoadedForm() stays true.
    w.timer("Timer3")->setInterval(1);
    QTRY_VERIFY(w.window.isHidden());
    QVERIFY(w.window.isLoadedForm());
}

void NetTimeTest::readsAReplySplitOverPackets()
{
    // The cuts fall after "26-12", inside the date, and after the health digit and its space. No
    // single chunk holds a whole reply, so the chunks must be joined before parsing.
    DaytimeServerFixture split({Healthy.left(12), Healthy.mid(12, 20), Healthy.mid(32)});
    Window w({split.address()});
    w.window.loadHidden();
    QTRY_COMPARE(w.setter.calls, QList<QDateTime>{ExampleUtc});
    QVERIFY(w.window.isHidden());
}

void NetTimeTest::leavesTheClockAloneWithoutAnAcceptableReply()
{
    DaytimeServerFixture sick({Unhealthy});
    Window w({closedPort(), sick.address(), closedPort()});
    // Set before the window is shown, so that the wait runs with the short interval.
    w.timer("Timer2")->setInterval(200); // the 10 seconds, shortened
    w.window.showWindow();
    // The whole label is compared: failure replaces the start text, whereas success is appended to
    // it.
    QTRY_COMPARE(w.labMsg()->text(), QStringLiteral("网络校时不成功\n"));
    QVERIFY(w.setter.calls.isEmpty());
    QVERIFY(!w.timer("Timer2")->isActive());
    QVERIFY(w.timer("Timer3")->isActive());
    QVERIFY(w.log.text().contains(QStringLiteral("网络校时不成功")));
}

void NetTimeTest::showsWhatTheClockSetterAnswered()
{
    struct Case {
        const char *name;
        ClockSetter::Outcome outcome;
        QString shown;
        QString logged;
    };
    const QList<Case> cases{
        {"the system synchronises its own time", ClockSetter::Outcome::SynchronisedBySystem,
         netTime::comparedOnlyText(), QStringLiteral("只比较未改动本机时间")},
        {"setting refused", ClockSetter::Outcome::Refused, netTime::failureText(),
         QStringLiteral("网络校时不成功：无法设置系统时间（not authorised）")},
    };
    for (const Case &c : cases) {
        // A new server and window for each case, so no label text or log line of the first can
        // satisfy the second.
        DaytimeServerFixture good({Healthy});
        Window w({good.address()});
        w.setter.outcome = c.outcome;
        w.setter.detail = QStringLiteral("not authorised");
        w.window.showWindow();
        // Label, log and Timer3 are read as soon as the call is recorded, so they must be up to
        // date by then.
        QTRY_VERIFY2(!w.setter.calls.isEmpty(), c.name);
        QVERIFY2(w.labMsg()->text().endsWith(c.shown + QLatin1Char('\n')), c.name);
        QVERIFY2(!w.labMsg()->text().contains(netTime::successText()), c.name);
        QVERIFY2(w.log.text().contains(c.logged), c.name);
        QVERIFY2(w.timer("Timer3")->isActive(), c.name);
    }
}

void NetTimeTest::synchronisesOncePerLoad()
{
    DaytimeServerFixture good({Healthy});
    Window w({good.address()});
    w.window.loadHidden();
    QTRY_COMPARE(w.setter.calls.size(), 1);
    w.window.showWindow();
    w.window.loadHidden();
    // Leaves time for an unwanted second connection to arrive before the count is checked.
    QTest::qWait(100);
    QCOMPARE(good.connections, 1);

    // Placed absolutely: the same call puts it in the same place.
    w.window.placeCentred(80);
    const QPoint placed = w.window.pos();
    w.window.placeCentred(80);
    QCOMPARE(w.window.pos(), placed);

    // Closing unloads it; the next opening synchronises anew.
    w.window.close();
    QVERIFY(!w.window.isLoadedForm());
    w.window.showWindow();
    QCOMPARE(w.labMsg()->text(), QStringLiteral("开始校时..."));
    QTRY_COMPARE(w.setter.calls.size(), 2);
    QCOMPARE(good.connections, 2);
}

void NetTimeTest::stepsALongWayOnlyWhenASecondServerAgrees()
{
    // The three replies lie 0, 8 and 20 seconds past the same midnight. With a limit of 10
    // seconds, far and farToo agree while far and farther do not.
    const QByteArray far("\n66000 31-12-31 00:00:00 00 0 0 812.3 UTC(NIST) * \n");
    const QByteArray farToo("\n66000 31-12-31 00:00:08 00 0 0 812.3 UTC(NIST) * \n");
    const QByteArray farther("\n66000 31-12-31 00:00:20 00 0 0 812.3 UTC(NIST) * \n");
    const QDateTime farUtc(QDate(2031, 12, 31), QTime(0, 0, 8), Qt::UTC);
    const QString refused = QStringLiteral("网络校时被拒绝：网络时间2031-12-31 08:00:00与本机时间2026-12-17 23:29:00"
                                           "相差超过一天，");
    {
        // One server only: refused at once, and the log asks for a second one.
        DaytimeServerFixture wrong({far});
        Window w({wrong.address()});
        w.window.showWindow();
        // QTRY_VERIFY gives up after 5 seconds by default, so passing here shows that the refusal
        // did not wait for the 10 seconds.
        QTRY_VERIFY(w.timer("Timer3")->isActive());
        QVERIFY(w.setter.calls.isEmpty());
        QCOMPARE(w.labMsg()->text(), QStringLiteral("开始校时...") + NetTimeRules::refusedText() + '\n');
        QVERIFY(w.log.text().contains(refused + QStringLiteral("只配置了一个时间服务器")));
        QVERIFY(w.log.text().contains(QStringLiteral("Server2")));
        // The mismatch lines belong to an accepted reply; a refused one must not log them.
        QVERIFY(!w.log.text().contains(QStringLiteral("请检查电脑主板与电池是否正常")));
    }
    {
        // Two that disagree: refused when the 10 seconds are over.
        DaytimeServerFixture wrong({far});
        DaytimeServerFixture other({farther});
        Window w({wrong.address(), other.address()});
        // Shortens the wait; the logged text still speaks of 10 seconds.
        w.timer("Timer2")->setInterval(500);
        w.window.showWindow();
        QTRY_VERIFY(w.timer("Timer3")->isActive());
        QVERIFY(w.setter.calls.isEmpty());
        QVERIFY(w.labMsg()->text().endsWith(NetTimeRules::refusedText() + '\n'));
        QVERIFY(!w.labMsg()->text().contains(netTime::successText()));
        QVERIFY(w.log.text().contains(refused + QStringLiteral("10秒内没有第二个时间服务器")));
    }
    {
        // Two that agree within 10 seconds: the clock is set.
        DaytimeServerFixture one({far});
        DaytimeServerFixture two({farToo});
        Window w({one.address(), closedPort(), two.address()});
        w.window.showWindow();
        QTRY_COMPARE(w.setter.calls.size(), 1);
        // Either server may answer first, so the time of either one is accepted: 00:00:08 or, 8
        // seconds less, 00:00:00.
        QVERIFY(w.setter.calls.first() == farUtc || w.setter.calls.first() == farUtc.addSecs(-8));
        QVERIFY(w.labMsg()->text().endsWith(netTime::successText() + '\n'));
    }
    {
        // A clock before the build (a dead battery) takes the first healthy reply alone.
        DaytimeServerFixture good({Healthy});
        Window w({good.address()});
        // The step is nearly three years, yet one server suffices because this clock lies before
        // Built.
        w.clock.set(QDateTime(QDate(2024, 1, 1), QTime(8, 0, 0)));
        w.window.showWindow();
        QTRY_COMPARE(w.setter.calls, QList<QDateTime>{ExampleUtc});
    }
}

QTEST_MAIN(NetTimeTest)
#include "nettime_test.moc"
