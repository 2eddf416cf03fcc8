/*
 * Runs the speech task commands, searches, sorting and editor against files in a temporary folder,
 * with scripted answers to the message boxes. Window implements both target interfaces, so the
 * commands and the editor call back into it, and its reload reads the tasks again into the lists
 * that the next command works on. A test writes its starting files before it builds the Window,
 * because the constructor loads them. It then selects a row, runs a command and looks at the file,
 * the dialogs or the editor's widgets.
 */
#include "speechtasks/speechtaskcommands.h"

#include "fakes/fakeclock.h"
#include "fakes/fakespeechlistview.h"
#include "fakes/scripteddialogs.h"
#include "fakes/speechtaskfixtures.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speechtasks/frmttsmodify.h"
#include "speechtasks/speechtaskeditortarget.h"
#include "speechtasks/speechtasklisttarget.h"
#include "speechtasks/speechtasklists.h"
#include "speechtasks/speechtaskviews.h"
#include "speechtasks/speechtaskwriter.h"
#include "store/class1.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

using namespace SpeechTaskFixtures;

namespace {
const QString ttsFile = QStringLiteral("【TTS】.ini");

// The speech window's grid, its lists and the editor, joined as the station
// does; the window around them reloads the lists, records the speeches and
// the paints, and gives the search text and the voices, each an engine
// voice with its display name.
struct Window : SpeechTaskListTarget, SpeechTaskEditorTarget {
    // Loads the lists as of 30 seconds past midnight, ahead of 01:00:00, the first start time that
    // writeTasks gives out.
    void reloadSpeechLists() override { lists.getTTS_ini(saturdayAt(30), false); }
    void showSpeechWindow() override {}
    void startSpeechChecker() override {}
    QString searchText() const override { return find; }
    void paintSpeechGrids() override { ++painted; }

    // Side 0 of a voice pair is the engine name, side 1 the display name.
    QStringList engineVoices() const override { return voiceNames(0); }
    QStringList voiceDisplayNames() const override { return voiceNames(1); }
    QString voiceDisplayName(const QString &engine) const override { return otherName(engine, 0); }
    QString engineVoiceName(const QString &display) const override { return otherName(display, 1); }
    bool speechBusy() const override { return busy; }
    void speakOnce(const SpeechTaskForm &f) override { spoken.append(f); }
    // Both interfaces lead to the one reload, so a save in the editor refreshes the grid the same
    // way as a command does.
    void reloadLists() override { reloadSpeechLists(); }
    void pickBackgroundMusic() override {}
    std::optional<QString> importText() override { return std::nullopt; }
    QString openWave(const QString &, const QString &) override { return {}; }

    FakeSpeechListView view;
    SpeechTaskLists lists;
    // The editor is handed the Window while busy, spoken, find and voices below are not yet built;
    // a callback for the voices during its construction would read an unbuilt member. commands and
    // views come after it because they are given the editor.
    frmTTSModify editor{*this};
    SpeechTaskCommands commands{lists, view, editor, *this};
    SpeechTaskViews views{lists, commands, editor, *this};
    bool busy = false;
    QList<SpeechTaskForm> spoken;
    int painted = 0;
    QString find;
    QList<QStringList> voices;

    QStringList voiceNames(int side) const
    {
        QStringList names;
        for (const QStringList &voice : voices)
            names.append(voice.at(side));
        return names;
    }
    // side says which kind of name is given, and the result is the other half of the first pair
    // that matches: VW Hui with side 0 gives its display name. An unknown name gives an empty
    // string.
    QString otherName(const QString &name, int side) const
    {
        for (const QStringList &voice : voices)
            if (voice.at(side) == name)
                return voice.at(1 - side);
        return {};
    }

    Window()
    {
        lists.bind(view);
        reloadSpeechLists();
    }
    // Zero-based row of the grid as it is shown now, which under a search needn't be the row in
    // the file. The tests set it anew before each command that acts on a row.
    void select(int row) { view.taskRow = row; }
};

// Gives each name a section and a text file of its own. Task n starts at 0n:00:00, so the start
// times are well formed for up to nine names.
void writeTasks(const TempProgramFolder &folder, const QStringList &names)
{
    QList<SpeechTask> tasks;
    for (int n = 1; n <= names.size(); ++n) {
        tasks.append(task(names.at(n - 1), QStringLiteral("0%1:00:00").arg(n), QStringLiteral("0"),
                          QStringLiteral("23:00:00"), n));
        folder.writeBytes(names.at(n - 1) + QStringLiteral(".ini"), "text\r\n");
    }
    // A failing QVERIFY leaves this helper but not the test that called it, so the test runs on
    // with whatever is on disk.
    QVERIFY(SpeechTaskFile::station().rewrite(tasks));
}
} // namespace

class SpeechTaskCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deleteRenumbersAndKeepsTheLastTask()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
        ScriptedDialogs dialogs;
        Window w;
        w.select(1);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Delete);
        QCOMPARE(dialogs.asked.first().text, QStringLiteral("确定要删除“乙”这个任务吗 "));
        QVERIFY(!folder.exists(QStringLiteral("乙.ini")));
        Class1 ini;
        ini.SpecifyIni(folder.file(ttsFile));
        // 丙 moves up from TTS3 to TTS2, its index set to match, and nothing is left under TTS3:
        // the sections stay numbered from 1 without a gap.
        QCOMPARE(ini.ReadString("TTS2", "TTS_Name"), QStringLiteral("丙"));
        QCOMPARE(ini.ReadString("TTS2", "TTS_Index"), QStringLiteral("2"));
        QVERIFY(ini.ReadString("TTS3", "TTS_Name").isEmpty());
        QVERIFY(w.view.taskDeleteOn);

        // 甲 goes first. That leaves 丙 as the sole task, and its delete is refused even though the
        // question is answered with Yes; its text file stays too.
        w.select(0);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Delete);
        w.select(0);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Delete);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("至少保留一条任务")});
        QCOMPARE(ini.ReadString("TTS1", "TTS_Name"), QStringLiteral("丙"));
        QVERIFY(folder.exists(QStringLiteral("丙.ini")));
    }

    // A new task starts on the station clock's date, not the machine's.
    void newTaskStartsOnTheStationsDate()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲")});
        // The fake clock is in place before the Window is built and the editor opened, so the
        // default start date is taken from it.
        FakeClock clock{QDateTime(QDate(2031, 3, 9), QTime(10, 0))};
        Window w;
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        QCOMPARE(widgetNamed<QDateEdit>(w.editor, "DTP_TTSDateStart")->date(), QDate(2031, 3, 9));
        w.editor.cmdCancel_Click();
    }

    // The editor's voice pair: the installed voices by their display names,
    // the task's engine voice shown by its name, and a chosen name sets the
    // engine voice.
    void theEditorShowsTheVoicesByTheirNames()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲")});
        Window w;
        w.voices = {{QStringLiteral("VW Hui"), QStringLiteral("中文柔和女声")},
                    {QStringLiteral("VW Lily"), QStringLiteral("中文激励女声")}};
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        auto *names = widgetNamed<QComboBox>(w.editor, "cboSpeaker_name");
        QCOMPARE(names->count(), 2);
        QCOMPARE(names->currentText(), QStringLiteral("中文柔和女声"));
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test
        // emits it by hand to set off the editor's handling.
        names->setCurrentIndex(1);
        Q_EMIT names->activated(1);
        QCOMPARE(w.editor.form().speaker, QStringLiteral("VW Lily"));
        w.editor.cmdCancel_Click();
    }

    void switchAsksByTheStateAndWritesOnlyItsKey()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲")});
        ScriptedDialogs dialogs;
        Window w;
        w.select(0);
        // Comparing the raw bytes shows that a No changes nothing in the file, not even the order
        // of its keys.
        const QByteArray before = folder.readBytes(ttsFile);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Switch); // unscripted: No
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("确定要关闭该任务吗"));
        QCOMPARE(folder.readBytes(ttsFile), before);
        w.select(0);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Switch);
        // The task is off now, so the next click asks about turning it on: the question follows
        // the stored state.
        QCOMPARE(w.lists.store().tasks().first().value(SpeechTask::Switch), QStringLiteral("关"));
        w.select(0);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Switch);
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("确定要开启该任务吗"));
    }

    void viewShowsThePriorityAndDisablesSaving()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲")});
        Class1 ini;
        ini.SpecifyIni(folder.file(ttsFile));
        // The seconds of the start time carry the priority: 07:45:03 shows as 3. The change has to
        // be on disk before the Window loads the file.
        QVERIFY(ini.WriteString("TTS1", "TTS_TimeStart", "07:45:03"));
        folder.writeBytes(QStringLiteral("甲.ini"), "/srv/voice/news.wav\r\n");
        ScriptedDialogs dialogs;
        Window w;
        w.select(0);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::View);
        QCOMPARE(w.editor.windowTitle(), QStringLiteral("查看播音任务"));
        QCOMPARE(widgetNamed<QComboBox>(w.editor, "cboPriority")->currentText(), QStringLiteral("3"));
        QVERIFY(!widgetNamed<QPushButton>(w.editor, "cmdAddVioce")->isEnabled());
        QCOMPARE(widgetNamed<QPlainTextEdit>(w.editor, "txtTTSContent")->toPlainText(),
                 QStringLiteral("/srv/voice/news.wav"));
        QVERIFY(!widgetNamed<QPlainTextEdit>(w.editor, "txtTTSContent")->isEnabled());
        // Grid row 0 is task 1 for the editor; 0 is kept for a new task, as the next command
        // shows.
        QCOMPARE(w.editor.editSpeechIndex, 1);

        // 新建 while the view is open starts a new task.
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        QCOMPARE(w.editor.editSpeechIndex, 0);
        QVERIFY(widgetNamed<QPushButton>(w.editor, "cmdAddVioce")->isEnabled());
    }

    void dateSearchShowsTheTasksCoveringTheRange()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲"), QStringLiteral("乙")});
        Class1 ini;
        ini.SpecifyIni(folder.file(ttsFile));
        // 甲 starts on 10 May, so it overlaps a search from 1 to 31 May but doesn't cover it. 乙
        // runs from 1 April to 30 June and does.
        QVERIFY(ini.WriteString("TTS1", "TTS_DateStart", "2024-05-10"));
        QVERIFY(ini.WriteString("TTS2", "TTS_DateStart", "2024-04-01"));
        QVERIFY(ini.WriteString("TTS2", "TTS_DateEnd", "2024-06-30"));
        ScriptedDialogs dialogs;
        Window w;
        w.views.cmdFindDate_Click(QDate(2024, 5, 31), QDate(2024, 5, 1));
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("开始日期不能大于结束日期")});
        w.views.cmdFindDate_Click(QDate(2024, 5, 1), QDate(2024, 5, 31));
        QCOMPARE(w.lists.taskGrid().tasks().size(), 1);
        QCOMPARE(w.lists.taskGrid().tasks().first().name(), QStringLiteral("乙"));
        // No match leaves the grid as it was; the commands act on the filtered row.
        w.views.FindDate(QDate(2020, 1, 1), QDate(2020, 1, 2));
        QCOMPARE(w.lists.taskGrid().tasks().size(), 1);
        // Row 0 of the filtered grid is 乙, the second section of the file. Taking the row as a
        // place in the file would open 甲.
        w.select(0);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::View);
        QCOMPARE(widgetNamed<QLineEdit>(w.editor, "txtTTSName")->text(), QStringLiteral("乙"));
    }

    void nameSearchMatchesWithoutLetterCase_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("messages");
        const QStringList all{QStringLiteral("Morning News"), QStringLiteral("晚间新闻"), QStringLiteral("news2")};
        // The columns are the search text, the names left in the grid and the messages. An empty
        // search and one without a match both leave all three rows, but with different messages.
        QTest::newRow("empty") << QString() << all << QStringList{QStringLiteral("关键字不允许为空")};
        QTest::newRow("lower") << QStringLiteral("news") << QStringList{all.at(0), all.at(2)} << QStringList();
        QTest::newRow("upper") << QStringLiteral("NEWS") << QStringList{all.at(0), all.at(2)} << QStringList();
        QTest::newRow("chinese") << QStringLiteral("新闻") << QStringList{all.at(1)} << QStringList();
        QTest::newRow("none") << QStringLiteral("xyz") << all << QStringList{QStringLiteral("没有查找到任务")};
    }

    void nameSearchMatchesWithoutLetterCase()
    {
        QFETCH(QString, find);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("Morning News"), QStringLiteral("晚间新闻"), QStringLiteral("news2")});
        ScriptedDialogs dialogs;
        Window w;
        w.views.cmdFindTTSTask_Click(find);
        QStringList names;
        for (const SpeechTask &task : w.lists.taskGrid().tasks())
            names.append(task.name());
        QCOMPARE(names, shown);
        QCOMPARE(dialogs.messages(), messages);
        // Painting is left out for the empty search; a search without a match still paints once.
        QCOMPARE(w.painted, find.isEmpty() ? 0 : 1);
    }

    // A search that leaves one row lets its delete through only when the
    // row's name holds the search text exactly, letter case included.
    void deleteOfTheOnlySearchedRowReadsTheSearchText()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("Morning News"), QStringLiteral("Evening")});
        ScriptedDialogs dialogs;
        Window w;
        // The delete asks the Window for the search text again, so find has to hold what was
        // searched for. MORNING finds the row, but the exact comparison then fails and the row is
        // refused like a last task, though two are stored.
        w.find = QStringLiteral("MORNING");
        w.views.cmdFindTTSTask_Click(w.find);
        QCOMPARE(w.lists.taskGrid().tasks().size(), 1);
        w.select(0);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Delete);
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("至少保留一条任务")});
        QVERIFY(folder.exists(QStringLiteral("Morning News.ini")));

        w.find = QStringLiteral("Morning");
        w.views.cmdFindTTSTask_Click(w.find);
        w.select(0);
        dialogs.answerYesNo(DialogService::Yes);
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::Delete);
        QVERIFY(!folder.exists(QStringLiteral("Morning News.ini")));
        QCOMPARE(w.lists.store().tasks().size(), 1);
        QCOMPARE(w.lists.store().tasks().first().name(), QStringLiteral("Evening"));
    }

    void sortAsksAndReportsOnlyASoundRewrite()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲"), QStringLiteral("乙")});
        Class1 ini;
        ini.SpecifyIni(folder.file(ttsFile));
        // 乙 at 07:59:00 sorts before 甲 at 08:00:05, so a sorted save swaps the sections and puts 乙
        // in TTS1.
        QVERIFY(ini.WriteString("TTS1", "TTS_TimeStart", "08:00:05"));
        QVERIFY(ini.WriteString("TTS2", "TTS_TimeStart", "07:59:00"));
        const QByteArray before = folder.readBytes(ttsFile);
        ScriptedDialogs dialogs;
        Window w;
        w.views.TTS_listTimeOrder(); // No
        QCOMPARE(dialogs.asked.last().text, QStringLiteral("是否按开始时间排序及保存列表"));
        QCOMPARE(folder.readBytes(ttsFile), before);
        dialogs.answerYesNo(DialogService::Yes);
        w.views.TTS_listTimeOrder();
        QCOMPARE(ini.ReadString("TTS1", "TTS_Name"), QStringLiteral("乙"));
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("保存已完成")});

        // A file the rewrite refuses is left as it was, without the success message.
        const QByteArray broken = folder.readBytes(ttsFile) + "\xff\xfe\x80=broken\r\n";
        folder.writeBytes(ttsFile, broken);
        dialogs.answerYesNo(DialogService::Yes);
        w.views.TTS_listTimeOrder();
        QCOMPARE(folder.readBytes(ttsFile), broken);
        // The refusal brings a second message, which has to differ from the success text; its
        // wording is left open.
        QCOMPARE(dialogs.messages().size(), 2);
        QVERIFY(dialogs.messages().last() != QStringLiteral("保存已完成"));
    }

    void editorSavesANewTaskAndSpeaksOnlyWhenIdle()
    {
        TempProgramFolder folder;
        writeTasks(folder, {QStringLiteral("甲")});
        ScriptedDialogs dialogs;
        Window w;
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        QCOMPARE(widgetNamed<QTimeEdit>(w.editor, "DTP_TTSTimeStart")->displayFormat(), QStringLiteral("HH:mm"));
        QCOMPARE(widgetNamed<QTimeEdit>(w.editor, "DTP_TTSTimeEnd")->time(), QTime(23, 10));
        // The blanks around 甲 don't make it a new name: the clash is still found, and the editor
        // stays open so that the name can be changed.
        widgetNamed<QLineEdit>(w.editor, "txtTTSName")->setText(QStringLiteral(" 甲 "));
        widgetNamed<QPlainTextEdit>(w.editor, "txtTTSContent")->setPlainText(QStringLiteral("午间新闻"));
        QCOMPARE(widgetNamed<QLabel>(w.editor, "lblSTRcount")->text(), QStringLiteral("共：4字 （250字 / 分钟）"));
        w.editor.cmdAddVioce_Click();
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("该名称已存在，请查看音乐列表和语音列表的内容！")});
        QVERIFY(w.editor.isVisible());

        widgetNamed<QLineEdit>(w.editor, "txtTTSName")->setText(QStringLiteral("乙"));
        w.editor.cmdAddVioce_Click();
        QVERIFY(!w.editor.isVisible());
        QCOMPARE(w.lists.store().tasks().size(), 2);
        // The start field shows hours and minutes alone; the 05 saved as seconds sits where the
        // view reads the priority, as in 07:45:03.
        QCOMPARE(w.lists.store().tasks().last().value(SpeechTask::TimeStart), QStringLiteral("08:00:05"));

        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        QCOMPARE(widgetNamed<QLineEdit>(w.editor, "txtTTSName")->text(),
                 QString()); // a closed editor starts from its defaults
        widgetNamed<QPlainTextEdit>(w.editor, "txtTTSContent")->setPlainText(QStringLiteral("  立即  "));
        // A speech in progress keeps this command from starting another; with busy false the same
        // command speaks once.
        w.busy = true;
        w.editor.cmdPlayNow_Click();
        QVERIFY(w.spoken.isEmpty());
        w.commands.cmdTTSTask_Click(SpeechTaskCommands::New);
        w.busy = false;
        widgetNamed<QPlainTextEdit>(w.editor, "txtTTSContent")->setPlainText(QStringLiteral("立即"));
        w.editor.cmdPlayNow_Click();
        QCOMPARE(w.spoken.size(), 1);
        QCOMPARE(w.spoken.first().content, QStringLiteral("立即"));
    }
};

// The editor and its widgets need a QApplication, which QTEST_MAIN sets up when built with Qt
// Widgets.
QTEST_MAIN(SpeechTaskCommandsTest)
#include "speechtaskcommands_test.moc"
