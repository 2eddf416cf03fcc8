/*
 * Checks the question asked before the program ends: which steps run on Yes and on No, and in
 * which order. RecordingExit notes each step by name instead of carrying it out, so a test
 * compares one list. The dialogs are fakes too, so nothing waits for a user.
 */
#include "fakes/scripteddialogs.h"
#include "frame/exitquestion.h"

#include <QStringList>
#include <QTest>

namespace {
class RecordingExit final : public ExitActions {
public:
    QStringList done;
    bool busyWhileAsked = false;
    void showConsole() override { done.append(QStringLiteral("show")); }
    void removeTrayIcon() override { done.append(QStringLiteral("tray")); }
    void endProgram() override { done.append(QStringLiteral("end")); }
};

// Answers like ScriptedDialogs, and notes whether it was marked busy meanwhile.
class BusyWatchingDialogs final : public DialogService {
public:
    bool sawBusy = false;
    int askYesNo(const QString &, const QString &) override
    {
        // The mark can only be seen from inside the call; it is taken back by the time ask()
        // returns.
        sawBusy = modalBusy().busy();
        return Yes;
    }
    void showMessage(const QString &, const QString &) override {}
    QStringList openFiles(const QString &, const QString &, const QString &) override { return {}; }
};
} // namespace

class ExitQuestionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noKeepsEverythingRunning()
    {
        ScriptedDialogs boxes;
        boxes.answerYesNo(DialogService::No);
        RecordingExit exit;
        QVERIFY(!ExitQuestion::ask(exit, boxes));
        // The console is shown before the question, whatever the answer; on No nothing follows it.
        QCOMPARE(exit.done, QStringList{QStringLiteral("show")});
        QCOMPARE(boxes.asked.size(), 1);
        QCOMPARE(boxes.asked[0].text, QStringLiteral("确定退出软件吗"));
        QCOMPARE(boxes.asked[0].title, QStringLiteral("退出提示"));
        // A mark left behind after No would keep the tray icon dead in a program that goes on
        // running.
        QVERIFY(!boxes.modalBusy().busy());
    }

    void yesRemovesTheTrayIconThenEnds()
    {
        ScriptedDialogs boxes;
        boxes.answerYesNo(DialogService::Yes);
        RecordingExit exit;
        QVERIFY(ExitQuestion::ask(exit, boxes));
        // The list fixes the order as well: the icon must be gone before the program ends.
        QCOMPARE(exit.done, (QStringList{QStringLiteral("show"), QStringLiteral("tray"), QStringLiteral("end")}));
    }

    void trayClicksAreBlockedWhileTheQuestionIsOpen()
    {
        BusyWatchingDialogs boxes;
        RecordingExit exit;
        ExitQuestion::ask(exit, boxes);
        QVERIFY(boxes.sawBusy);
        QVERIFY(!boxes.modalBusy().busy());
    }

    void endWithoutAskingAsksNothing()
    {
        ScriptedDialogs boxes;
        RecordingExit exit;
        // This way out leaves out the console as well as the question.
        ExitQuestion::endWithoutAsking(exit);
        QVERIFY(boxes.asked.isEmpty());
        QCOMPARE(exit.done, (QStringList{QStringLiteral("tray"), QStringLiteral("end")}));
    }
};

QTEST_GUILESS_MAIN(ExitQuestionTest)
#include "exitquestion_test.moc"
