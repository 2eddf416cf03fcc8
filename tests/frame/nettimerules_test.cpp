// Runs with TZ=Asia/Shanghai: the worked example's zone, though the rules
// never assume it.
#include "frame/nettimerules.h"

#include <QTest>

namespace {
const QDateTime Built(QDate(2026, 1, 1), QTime(0, 0, 0), Qt::UTC);
// Takes the system's zone, while utc() below fixes UTC. The cases give replies in UTC and the
// computer's clock in local time, as judge() receives them.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}
// In both lines %1 is the network's value and %2 the computer's.
const QString DateLine = QStringLiteral("网络日期：%1与系统日期:%2,请检查电脑主板与电池是否正常");
const QString TimeLine = QStringLiteral("网络时间：%1与系统时间:%2,请检查电脑主板与电池是否正常");
} // namespace

class NetTimeRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logsTheMismatchesOfAnAcceptedReply();
    void refusesAReplyDatedBeforeTheBuild();
    void asksASecondServerOnlyForALargeStepOfAPlausibleClock();
};

void NetTimeRulesTest::logsTheMismatchesOfAnAcceptedReply()
{
    struct Case {
        const char *name;
        QDateTime reply, now;
        QStringList lines;
    };
    // The hour number is compared, not the distance. 23:59 UTC is 07:59 local time, 58 minutes
    // from 07:01 but in the same hour, so nothing is logged; 09:00 against 08:59 is one minute
    // apart and is logged.
    const QList<Case> cases{
        {"worked example: date and hour differ",
         utc(2026, 12, 17, 23, 30),
         local(2026, 12, 17, 23, 29),
         {DateLine.arg(QStringLiteral("2026-12-18"), QStringLiteral("2026-12-17")),
          TimeLine.arg(QStringLiteral("07:30"), QStringLiteral("23:29"))}},
        {"minutes only", utc(2026, 12, 17, 23, 59), local(2026, 12, 18, 7, 1), {}},
        {"hour only",
         utc(2026, 12, 18, 1, 0),
         local(2026, 12, 18, 8, 59),
         {TimeLine.arg(QStringLiteral("09:00"), QStringLiteral("08:59"))}},
        {"the same", utc(2026, 12, 18, 1, 0), local(2026, 12, 18, 9, 0), {}},
    };
    for (const Case &c : cases) {
        const NetTimeRules::Verdict verdict = NetTimeRules::judge(c.reply, c.now, Built);
        QVERIFY2(verdict.accept, c.name);
        QCOMPARE(verdict.logLines, c.lines);
    }
}

void NetTimeRulesTest::refusesAReplyDatedBeforeTheBuild()
{
    // One minute before Built, yet already 07:59 on 1 January in local time. The refusal thus
    // rests on the instant and not on the local date, and the log line shows the local form.
    const NetTimeRules::Verdict verdict =
        NetTimeRules::judge(utc(2025, 12, 31, 23, 59), local(2026, 5, 4, 8, 0), Built);
    QVERIFY(!verdict.accept);
    QCOMPARE(verdict.logLines,
             QStringList{QStringLiteral("网络时间2026-01-01 07:59:00早于本软件的生成时间，不予采用")});
    QVERIFY(NetTimeRules::buildInstant().isValid());
}

void NetTimeRulesTest::asksASecondServerOnlyForALargeStepOfAPlausibleClock()
{
    struct Case {
        const char *name;
        QDateTime reply, now;
        bool needed;
    };
    // The clock's 07:00 on the 18th is 23:00 UTC on the 17th. A reply of 23:00 UTC on the 18th is
    // exactly 24 hours ahead and still passes alone; one second more needs a second server. The
    // limit is the same backwards. A clock before Built is exempt, however large the step.
    const QList<Case> cases{
        {"a day ahead", utc(2026, 12, 18, 23, 0), local(2026, 12, 18, 7, 0), false},
        {"a day and a second ahead", utc(2026, 12, 18, 23, 0, 1), local(2026, 12, 18, 7, 0), true},
        {"a day behind", utc(2026, 12, 16, 23, 0), local(2026, 12, 18, 7, 0), false},
        {"years ahead", utc(2031, 12, 31, 0, 0), local(2026, 12, 18, 7, 0), true},
        {"years behind, still after the build", utc(2026, 2, 1, 0, 0), local(2031, 12, 31, 8, 0), true},
        {"a clock before the build (dead battery)", utc(2026, 12, 18, 0, 0), local(2025, 1, 1, 8, 0), false},
    };
    for (const Case &c : cases)
        QVERIFY2(NetTimeRules::needsConfirmation(c.reply, c.now, Built) == c.needed, c.name);
    // The limit of 10 seconds is inclusive and holds in either order; 11 is too far.
    QVERIFY(NetTimeRules::agree(1000, 1010));
    QVERIFY(NetTimeRules::agree(1010, 1000));
    QVERIFY(!NetTimeRules::agree(1000, 1011));
}

// The rules need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(NetTimeRulesTest)
#include "nettimerules_test.moc"
