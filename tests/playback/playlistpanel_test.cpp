/*
 * Drives the playlist panel through its named widgets and slots and reads the outcome from fakes:
 * the player logs calls and addresses, the dialogs record questions and give prepared answers, and
 * the links hold the task's end time and the title. The current row of the full list is the state
 * that most commands share, since playing, moving and deleting start from it. Dialog answers must
 * be queued before the click that asks, because the click returns after the whole exchange. Timer1
 * is started by hand before a direct tick, so that a test can see whether the tick stopped it.
 */
#include "fakes/capturedlog.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "playback/playlistpanel.h"
#include "store/class1.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using PlayListRules::PlayMode;

namespace {
struct Fixture {
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakePlayer player;
    FakePlaybackLinks links;
    // The panel's random source reads this member at each call, so a test can choose the next pick
    // after the panel is built. The lambda captures the fixture's address, so a fixture must stay
    // where it was made.
    double random = 0;
    PlayListPanel panel{player, links, nullptr, [this] { return random; }};
    // Declared after the panel, so it is created once the panel is complete and goes away before
    // it.
    CapturedLog log;

    explicit Fixture(const QStringList &entries = {})
    {
        // Adding entries selects none of them: the current row stays at -1 until a test sets one.
        widgetNamed<QListWidget>(panel, "ListManualPlayFile")->addItems(entries);
        // This name appears at the start of the log line written for a missing file.
        links.taskName = QStringLiteral("早操");
    }

    QStringList entries() const
    {
        QStringList list;
        for (int i = 0; i < widgetNamed<QListWidget>(panel, "ListManualPlayFile")->count(); ++i)
            list.append(widgetNamed<QListWidget>(panel, "ListManualPlayFile")->item(i)->text());
        return list;
    }
    // The result is -1 when the list has no current row.
    int selected() const { return widgetNamed<QListWidget>(panel, "ListManualPlayFile")->currentRow(); }
    // The last address the player was given to play.
    QString played() const { return player.urls.isEmpty() ? QString() : player.urls.last(); }
};

// The names all differ, so a test can tell from the address alone which entry was played or moved.
const QStringList fourEntries = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp4"),
                                 QStringLiteral("/m/d.wav")};
} // namespace

class PlayListPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInLoopModeWithTheNextItemTimerOff()
    {
        Fixture f;
        QCOMPARE(f.panel.playMode(), PlayMode::Loop);
        QCOMPARE(widgetNamed<QPushButton>(f.panel, "cmdPlayMode")->text(), QStringLiteral("循环"));
        // The timer must be idle at the start, since a tick that finds the player stopped moves on
        // to the next entry.
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
        QCOMPARE(widgetNamed<QTimer>(f.panel, "Timer1")->interval(), 1000);
    }

    void modeButtonShowsTheModeInForce()
    {
        Fixture f;
        // One click moves on by one mode, starting from loop: random, sequential, then loop again.
        const QStringList expected = {QStringLiteral("随机"), QStringLiteral("顺序"), QStringLiteral("循环")};
        for (const QString &caption : expected) {
            widgetNamed<QPushButton>(f.panel, "cmdPlayMode")->click();
            QCOMPARE(widgetNamed<QPushButton>(f.panel, "cmdPlayMode")->text(), caption);
            QCOMPARE(PlayListRules::playModeCaption(f.panel.playMode()), caption);
        }
        // The day gate sets the option alone; the next click goes by the option.
        widgetNamed<QRadioButton>(f.panel, "OptMainPlayMode0")->setChecked(true);
        // The checked option stands for sequential, so one click leads to loop. Had the button
        // counted on from its own last mode, loop, the click would have given random.
        widgetNamed<QPushButton>(f.panel, "cmdPlayMode")->click();
        QCOMPARE(f.panel.playMode(), PlayMode::Loop);
        QCOMPARE(widgetNamed<QPushButton>(f.panel, "cmdPlayMode")->text(), QStringLiteral("循环"));
    }

    void playSongClearsThenPlaysTheSelectedEntry()
    {
        Fixture f(fourEntries);
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(2);
        f.panel.PlaySong();
        // The empty address comes first, then the real one, then play. The log keeps the order, so
        // a lost clearing step or a play before the address would show.
        QCOMPARE(f.player.calls,
                 (QStringList{QStringLiteral("url:"), QStringLiteral("url:/m/c.mp4"), QStringLiteral("play")}));
    }

    void nextItemStepAtTheEndOfTheList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("played");
        QTest::addColumn<int>("selected");
        // An empty text in the played column means that no address reaches the player. Sequential
        // mode stays on the last row, 3, while loop goes back to row 0.
        QTest::newRow("sequential stops") << int(PlayMode::Sequential) << QString() << 3;
        QTest::newRow("loop wraps") << int(PlayMode::Loop) << QStringLiteral("/m/a.mp3") << 0;
    }
    void nextItemStepAtTheEndOfTheList()
    {
        QFETCH(int, mode);
        QFETCH(QString, played);
        QFETCH(int, selected);
        Fixture f(fourEntries);
        f.panel.setPlayMode(static_cast<PlayMode>(mode));
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(3);
        f.player.drivePlayState(MediaPlayer::Stopped);
        // Without this start, the check below for a stopped timer would pass even if the tick did
        // nothing.
        widgetNamed<QTimer>(f.panel, "Timer1")->start();
        f.panel.Timer1_Timer();
        QCOMPARE(f.played(), played);
        QCOMPARE(f.selected(), selected);
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
        // At the end in sequential mode the player gets a stop and nothing else, not even the
        // empty address that PlaySong sends first.
        if (played.isEmpty())
            QCOMPARE(f.player.calls, QStringList{QStringLiteral("stop")});
    }

    void nextItemStepWaitsForTheEnd()
    {
        Fixture f(fourEntries);
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(1);
        f.player.drivePlayState(MediaPlayer::Playing);
        widgetNamed<QTimer>(f.panel, "Timer1")->start();
        // A tick while an entry is still playing does nothing and leaves the timer running, so
        // that a later tick can notice the end.
        f.panel.Timer1_Timer();
        QVERIFY(f.player.calls.isEmpty());
        QVERIFY(widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
        f.player.drivePlayState(MediaPlayer::Stopped);
        f.panel.Timer1_Timer();
        // Row 1 has ended, so the step goes on to row 2 and then turns the timer off.
        QCOMPARE(f.played(), QStringLiteral("/m/c.mp4"));
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
    }

    void randomModePlaysAPickOnlyFromASelectedList()
    {
        Fixture f(fourEntries);
        f.panel.setPlayMode(PlayMode::Random);
        f.player.drivePlayState(MediaPlayer::Stopped);
        widgetNamed<QTimer>(f.panel, "Timer1")->start();
        f.panel.Timer1_Timer();
        // No row is selected yet, so the random step plays nothing although the list has four
        // entries; it still stops the timer.
        QVERIFY(f.player.urls.isEmpty());
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());

        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(3);
        // With four entries 0.99 gives 0.99 * 4 = 3.96, cut down to row 3, which is the row
        // already selected.
        f.random = 0.99;
        widgetNamed<QTimer>(f.panel, "Timer1")->start();
        f.panel.Timer1_Timer();
        QCOMPARE(f.played(), QStringLiteral("/m/d.wav")); // the one that just ended may come again
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
    }

    void previousAndNextButtonsWrap()
    {
        Fixture f(fourEntries);
        // With no current row, the down button starts at the first entry. From there up wraps to
        // the last entry, and down wraps back to the first.
        widgetNamed<QToolButton>(f.panel, "cmdDownTask")->click();
        QCOMPARE(f.played(), QStringLiteral("/m/a.mp3"));
        widgetNamed<QToolButton>(f.panel, "cmdUpTask")->click();
        QCOMPARE(f.played(), QStringLiteral("/m/d.wav"));
        widgetNamed<QToolButton>(f.panel, "cmdDownTask")->click();
        QCOMPARE(f.played(), QStringLiteral("/m/a.mp3"));
    }

    void emptyListGivesThePlayerAnEmptyAddress()
    {
        Fixture f;
        widgetNamed<QToolButton>(f.panel, "cmdDownTask")->click();
        widgetNamed<QToolButton>(f.panel, "cmdUpTask")->click();
        // One click sends two addresses: the empty one that clears the player, then that of the
        // chosen entry, which is empty too because the list has none. Two clicks make four.
        QCOMPARE(f.player.urls, (QStringList{QString(), QString(), QString(), QString()}));
        f.panel.playOne();
        // playOne sends nothing at all for an empty list, so the number of addresses stays at 4.
        QCOMPARE(f.player.urls.size(), 4);
    }

    void playOneStartsAtTheFirstOrARandomEntry()
    {
        Fixture f(fourEntries);
        f.panel.playOne();
        QCOMPARE(f.played(), QStringLiteral("/m/a.mp3"));
        f.panel.setPlayMode(PlayMode::Random);
        // 0.6 * 4 = 2.4, cut down to row 2, the third entry.
        f.random = 0.6;
        f.panel.playOne();
        QCOMPARE(f.played(), QStringLiteral("/m/c.mp4"));
    }

    void playPauseFollowsThePlayerState()
    {
        Fixture f(fourEntries);
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(1);
        // The end time shows which path was taken: resuming from a pause keeps it, while starting
        // a stopped player afresh clears it.
        f.links.taskEnd = QStringLiteral("09:00:00");
        f.player.drivePlayState(MediaPlayer::Paused);
        widgetNamed<QToolButton>(f.panel, "CommandPlaykey")->click();
        // takeCalls also empties the log, so the next comparison sees the calls of its own click
        // alone.
        QCOMPARE(f.player.takeCalls(), QStringList{QStringLiteral("play")});
        QCOMPARE(f.links.taskEnd, QStringLiteral("09:00:00"));

        // The play just sent has put the fake into the playing state, so the same button now
        // pauses.
        widgetNamed<QToolButton>(f.panel, "CommandPlaykey")->click();
        QCOMPARE(f.player.takeCalls(), QStringList{QStringLiteral("pause")});

        f.player.drivePlayState(MediaPlayer::Stopped);
        widgetNamed<QToolButton>(f.panel, "CommandPlaykey")->click();
        QCOMPARE(f.played(), QStringLiteral("/m/b.mp3"));
        QCOMPARE(f.links.taskEnd, QString());
    }

    void pausingAStreamStopsIt()
    {
        Fixture f({QStringLiteral("mms://radio.example/live")});
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(0);
        f.panel.PlaySong();
        f.player.drivePlayState(MediaPlayer::Playing);
        // Drops the calls made by PlaySong, leaving those of wmpPause for the comparison.
        f.player.takeCalls();
        f.panel.wmpPause();
        // A stream gets a stop right after the pause, while the file entry in
        // playPauseFollowsThePlayerState gets the pause alone.
        QCOMPARE(f.player.calls, (QStringList{QStringLiteral("pause"), QStringLiteral("stop")}));
    }

    void playPauseOnAnEmptyListOffersToAddFiles()
    {
        Fixture f;
        // Both answers are needed: the yes to the offer, and then the files picked in the dialog
        // that follows.
        f.boxes.answerYesNo(DialogService::Yes);
        f.boxes.answerFiles({QStringLiteral("/m/new.mp3")});
        f.player.drivePlayState(MediaPlayer::Transitioning);
        widgetNamed<QToolButton>(f.panel, "CommandPlaykey")->click();
        QCOMPARE(f.boxes.asked.first().text, QStringLiteral("列表为空，是否添加媒体文件"));
        QCOMPARE(f.boxes.asked.first().title, QStringLiteral("无内容提示"));
        QCOMPARE(f.entries(), QStringList{QStringLiteral("/m/new.mp3")});
        // Adding files neither selects nor plays anything; the new entry just waits in the list.
        QCOMPARE(f.selected(), -1);
        QCOMPARE(widgetNamed<QLineEdit>(f.panel, "txtPlayingName")->text(), QStringLiteral("【手动播放列表】"));
        // The filter is checked by its opening label and one pattern, so the list of file types
        // can grow without changing this test.
        QVERIFY(f.boxes.lastSelectedFilter.startsWith(QStringLiteral("AV_Type Files (")));
        QVERIFY(f.boxes.lastSelectedFilter.contains(QStringLiteral("*.MP3")));
        QVERIFY(f.player.urls.isEmpty());
    }

    void editCommandsAskFirst_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("after");
        // Each command has a row for yes and a row for no; the no rows show that declining keeps
        // all four entries.
        QTest::newRow("delete yes") << QStringLiteral("delete") << int(DialogService::Yes)
                                    << QStringLiteral("确定要删除吗") << QStringLiteral("曲目删除")
                                    << QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/c.mp4"),
                                                   QStringLiteral("/m/d.wav")};
        QTest::newRow("delete no") << QStringLiteral("delete") << int(DialogService::No)
                                   << QStringLiteral("确定要删除吗") << QStringLiteral("曲目删除") << fourEntries;
        QTest::newRow("clear yes") << QStringLiteral("clear") << int(DialogService::Yes)
                                   << QStringLiteral("确定要清空列表吗") << QStringLiteral("清空提示") << QStringList();
        QTest::newRow("clear no") << QStringLiteral("clear") << int(DialogService::No)
                                  << QStringLiteral("确定要清空列表吗") << QStringLiteral("清空提示") << fourEntries;
    }
    void editCommandsAskFirst()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        QFETCH(QStringList, after);
        Fixture f(fourEntries);
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(1);
        // The click below does not return until the question has been answered, so the answer has
        // to be ready first.
        f.boxes.answerYesNo(answer);
        (command == QStringLiteral("delete") ? widgetNamed<QPushButton>(f.panel, "CommandDelete")
                                             : widgetNamed<QPushButton>(f.panel, "cmdClear"))
            ->click();
        QCOMPARE(f.boxes.asked.size(), 1);
        QCOMPARE(f.boxes.asked.first().text, prompt);
        QCOMPARE(f.boxes.asked.first().title, title);
        QCOMPARE(f.entries(), after);
        // Deleting or clearing changes the list alone; the player is neither stopped nor started.
        QVERIFY(f.player.calls.isEmpty());
        // The busy mark must be off again after either answer.
        QVERIFY(!f.boxes.modalBusy().busy());
    }

    void movesKeepTheEntrySelected()
    {
        Fixture f(fourEntries);
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(1);
        // The entry goes from row 1 to row 2 and the selection goes with it, so the two clicks on
        // the up button move the same entry on to row 1 and row 0.
        widgetNamed<QPushButton>(f.panel, "cmdPlayListDown")->click();
        QCOMPARE(f.entries().at(2), QStringLiteral("/m/b.mp3"));
        QCOMPARE(f.selected(), 2);
        widgetNamed<QPushButton>(f.panel, "cmdPlayListUp")->click();
        widgetNamed<QPushButton>(f.panel, "cmdPlayListUp")->click();
        QCOMPARE(f.entries().at(0), QStringLiteral("/m/b.mp3"));
        QCOMPARE(f.selected(), 0);
        // At row 0 a further move up changes nothing; the down button is just as harmless on the
        // last row.
        widgetNamed<QPushButton>(f.panel, "cmdPlayListUp")->click();
        QCOMPARE(f.entries().at(0), QStringLiteral("/m/b.mp3"));
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(3);
        widgetNamed<QPushButton>(f.panel, "cmdPlayListDown")->click();
        QCOMPARE(f.selected(), 3);
        widgetNamed<QPushButton>(f.panel, "cmdToTop")->click();
        // The last entry is taken out and put at the top. The others keep the order that the
        // earlier moves gave them, so b comes before a.
        QCOMPARE(f.entries(), (QStringList{QStringLiteral("/m/d.wav"), QStringLiteral("/m/b.mp3"),
                                           QStringLiteral("/m/a.mp3"), QStringLiteral("/m/c.mp4")}));
        QCOMPARE(f.selected(), 0);
    }

    void doubleClickDuringATimedTaskAsksAboutTheEnd()
    {
        Fixture f(fourEntries);
        f.links.taskEnd = QStringLiteral("09:30:00");
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->setCurrentRow(2);
        // No keeps the end time, but the entry is played all the same.
        f.boxes.answerYesNo(DialogService::No);
        f.panel.ListManualPlayFile_DblClick();
        QCOMPARE(f.boxes.asked.first().text, QStringLiteral("正在定时播放,结束时间在：09:30:00，要取消结束时间吗"));
        QCOMPARE(f.boxes.asked.first().title, QStringLiteral("结束提示"));
        QCOMPARE(f.links.taskEnd, QStringLiteral("09:30:00"));
        QCOMPARE(f.played(), QStringLiteral("/m/c.mp4"));
        // No answer is queued for this second double click: the question comes once for each
        // panel, even though the end time is still set.
        f.panel.ListManualPlayFile_DblClick();
        QCOMPARE(f.boxes.asked.size(), 1); // never asked again

        // A second fixture is needed because the first panel has already asked. Here yes clears
        // the end time, and the entry is played as well.
        Fixture g(fourEntries);
        g.links.taskEnd = QStringLiteral("09:30:00");
        widgetNamed<QListWidget>(g.panel, "ListManualPlayFile")->setCurrentRow(0);
        g.boxes.answerYesNo(DialogService::Yes);
        g.panel.ListManualPlayFile_DblClick();
        QCOMPARE(g.links.taskEnd, QString());
        QCOMPARE(g.played(), QStringLiteral("/m/a.mp3"));
    }

    void insertSelectedPreviewEntriesLowestLast()
    {
        Fixture f({QStringLiteral("/m/a.mp3")});
        widgetNamed<QListWidget>(f.panel, "ListLooking")
            ->addItems({QStringLiteral("p0"), QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                        QStringLiteral("p4"), QStringLiteral("p5")});
        // Nothing is selected in the preview list yet, so the click gives a message and inserts
        // nothing.
        widgetNamed<QPushButton>(f.panel, "Command1")->click();
        QCOMPARE(f.boxes.messages(), QStringList{QStringLiteral(" 未选中歌曲")});
        f.links.taskEnd = QStringLiteral("10:00:00");
        widgetNamed<QListWidget>(f.panel, "ListLooking")->setCurrentRow(2);
        // Adds row 5 to the selected row 2, which leaves a gap between the two picks.
        widgetNamed<QListWidget>(f.panel, "ListLooking")->item(5)->setSelected(true);
        // Ticked beforehand so that the check below can see the insertion take the tick away.
        widgetNamed<QCheckBox>(f.panel, "Check2")->setChecked(true);
        widgetNamed<QPushButton>(f.panel, "Command1")->click();
        // The picks are appended after the existing entry from the bottom of the preview upwards,
        // so p5 comes before p2.
        QCOMPARE(f.entries(), (QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("p5"), QStringLiteral("p2")}));
        QVERIFY(widgetNamed<QListWidget>(f.panel, "ListLooking")->selectedItems().isEmpty());
        QVERIFY(!widgetNamed<QCheckBox>(f.panel, "Check2")->isChecked());
        QCOMPARE(f.links.taskEnd, QString());
        QVERIFY(f.player.urls.isEmpty());
    }

    void insertWholePreviewDropsMissingFiles()
    {
        Fixture f;
        const QString present = f.folder.file(QStringLiteral("有.mp3"));
        // The entry is kept because this file exists on disk. The other path is never written, so
        // its entry counts as missing.
        f.folder.writeBytes(QStringLiteral("有.mp3"), "x");
        const QString missing = f.folder.file(QStringLiteral("无.mp3"));
        widgetNamed<QListWidget>(f.panel, "ListLooking")
            ->addItems({present, missing, QStringLiteral("mms://radio/live")});
        f.links.taskEnd = QStringLiteral("10:00:00");
        widgetNamed<QPushButton>(f.panel, "cmdAddMusicAll")->click();
        // The stream has no file on disk and is still kept, so the search for missing files does
        // not apply to it.
        QCOMPARE(f.entries(), (QStringList{present, QStringLiteral("mms://radio/live")}));
        QCOMPARE(f.selected(), 0);
        // One line is logged for the one missing file: the task name, the fixed text with its two
        // blanks, then the full path.
        QCOMPARE(f.log.lines(), QStringList{QStringLiteral("早操定时任务的音乐路径错误！  ") + missing});
        // Inserting the whole preview keeps the end time, whereas inserting selected entries with
        // Command1 clears it.
        QCOMPARE(f.links.taskEnd, QStringLiteral("10:00:00"));
        QVERIFY(f.player.urls.isEmpty());
    }

    void shortListShowsFileNamesAndRebuildsAfterAChange()
    {
        Fixture f({QStringLiteral("/媒体/片头.mp4"), QStringLiteral("/媒体/ba.mp3")});
        f.panel.updata_playlist(true);
        QCOMPARE(widgetNamed<QListWidget>(f.panel, "ListLowPathName")->count(), 2);
        QCOMPARE(widgetNamed<QListWidget>(f.panel, "ListLowPathName")->item(0)->text(), QStringLiteral("片头.mp4"));
        QVERIFY(widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->isHidden());
        // The number of entries stays at 2 and just a text changes, so a rebuild that looked at
        // the count alone would leave the old name in the short list.
        widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->item(1)->setText(QStringLiteral("/媒体/a.mp3"));
        f.panel.updata_playlist(true);
        QCOMPARE(widgetNamed<QListWidget>(f.panel, "ListLowPathName")->item(1)->text(), QStringLiteral("a.mp3"));
        widgetNamed<QListWidget>(f.panel, "ListLowPathName")->setCurrentRow(1);
        // The click carries the row number over to the full list, so both lists must keep their
        // entries in the same order.
        f.panel.ListLowPathName_Click();
        QCOMPARE(f.selected(), 1);
        f.panel.updata_playlist(false);
        QVERIFY(widgetNamed<QListWidget>(f.panel, "ListLowPathName")->isHidden());
        QVERIFY(!widgetNamed<QListWidget>(f.panel, "ListManualPlayFile")->isHidden());
    }

    void shortListShownFromTheStartKeepsTheListsHeight()
    {
        // 显示名称 ticked at load: the tick runs while the console is still in
        // the tray, before the full list was ever laid out.
        FakePlayer player;
        FakePlaybackLinks links;
        QWidget names;
        QWidget paths;
        // The panels are children of names and paths, which delete them. Those two are declared
        // after player and links, so the panels are gone before the objects they use.
        auto *namesPanel = new PlayListPanel(player, links, &names);
        auto *pathsPanel = new PlayListPanel(player, links, &paths);
        // Both holders get the same size; the panel that keeps showing full paths serves as the
        // measure for the other.
        for (QWidget *holder : {&names, &paths}) {
            auto *layout = new QVBoxLayout(holder);
            layout->addWidget(holder == &names ? namesPanel : pathsPanel);
            holder->resize(400, 600);
        }
        widgetNamed<QListWidget>(*namesPanel, "ListManualPlayFile")->addItems(fourEntries);
        // This call comes before show, when the full list has not yet been given a height that
        // could be copied.
        namesPanel->updata_playlist(true);
        names.show();
        paths.show();
        namesPanel->updata_playlist(true);
        // Guards the comparison below, which would also pass if both lists had collapsed to the
        // same tiny height.
        QVERIFY(widgetNamed<QListWidget>(*pathsPanel, "ListManualPlayFile")->height() > 100);
        // Layout changes arrive through posted events, so the comparison is repeated while the
        // event loop runs, until the heights agree or the time is up.
        QTRY_COMPARE(widgetNamed<QListWidget>(*namesPanel, "ListLowPathName")->height(),
                     widgetNamed<QListWidget>(*pathsPanel, "ListManualPlayFile")->height());
    }

    void selectedEntryStandsOutWithAndWithoutListColour_data()
    {
        QTest::addColumn<bool>("colour");
        QTest::newRow("列表填色") << true;
        QTest::newRow("white") << false;
    }
    void selectedEntryStandsOutWithAndWithoutListColour()
    {
        QFETCH(bool, colour);
        Fixture f(fourEntries);
        f.panel.resize(400, 500);
        f.panel.show();
        f.panel.main_playlist_color(colour);
        // With list colour on, plain entries take the highlight colour of the palette, so a
        // selected entry needs some other colour to stand out.
        const QColor base =
            colour ? QApplication::palette().color(QPalette::Active, QPalette::Highlight) : QColor(Qt::white);
        // What the list draws for an entry that is not selected and for the selected one.
        const auto drawn = [](QListWidget *list) {
            // Row 1 becomes the selected entry, which leaves row 0 as the plain one.
            list->setCurrentRow(1);
            // The viewport is grabbed, not the whole list, because visualItemRect counts from the
            // viewport's corner. The pixels read lie 4 left of the right edge and 2 below the top
            // of each entry, beyond the end of these short texts.
            const QImage image = list->viewport()->grab().toImage();
            return std::pair{image.pixelColor(list->visualItemRect(list->item(0)).topRight() - QPoint(4, -2)),
                             image.pixelColor(list->visualItemRect(list->item(1)).topRight() - QPoint(4, -2))};
        };
        const auto [plain, selected] = drawn(widgetNamed<QListWidget>(f.panel, "ListManualPlayFile"));
        QCOMPARE(plain, base);
        QVERIFY2(selected != plain, qPrintable(selected.name()));
        // The file-name list takes the same colours.
        f.panel.updata_playlist(true);
        // The same function samples the second list, and both its colours must equal those of the
        // first, not merely differ from each other.
        const auto [shortPlain, shortSelected] = drawn(widgetNamed<QListWidget>(f.panel, "ListLowPathName"));
        QCOMPARE(shortPlain, base);
        QCOMPARE(shortSelected, selected);
    }

    void fullScreenOptionIsStored()
    {
        Fixture f;
        f.player.drivePlayState(MediaPlayer::Playing);
        widgetNamed<QCheckBox>(f.panel, "CheckFullSelect")->setChecked(true);
        // setChecked emits no clicked signal, so the slot is called by hand after the box has its
        // new state.
        f.panel.CheckFullSelect_Click();
        QCOMPARE(f.links.fullScreens, 1);
        Class1 ini;
        ini.SpecifyIni(f.folder.file(QStringLiteral("【CONTROL】.ini")));
        QCOMPARE(ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("是否播放时全屏")), QStringLiteral("1"));
        widgetNamed<QCheckBox>(f.panel, "CheckFullSelect")->setChecked(false);
        f.panel.CheckFullSelect_Click();
        // The same reader is used again, so it must see the value written since its first read.
        QCOMPARE(ini.ReadString(QStringLiteral("复选控制"), QStringLiteral("是否播放时全屏")), QStringLiteral("0"));
    }

    void stopResetsTheTransport()
    {
        Fixture f(fourEntries);
        // The title, the running timer and the playing state are set up first, so that each of the
        // three resets has something to undo.
        f.links.title = QStringLiteral("正在播放：早操");
        widgetNamed<QTimer>(f.panel, "Timer1")->start();
        f.player.drivePlayState(MediaPlayer::Playing);
        f.panel.CommandStopKey_Click();
        QCOMPARE(f.player.playState(), int(MediaPlayer::Stopped));
        QVERIFY(!widgetNamed<QTimer>(f.panel, "Timer1")->isActive());
        QCOMPARE(f.links.title, QString());
    }
};

// Widgets and the palette need a QApplication, which this macro creates. The moc output is
// included after it because the test class is declared in a source file and not in a header.
QTEST_MAIN(PlayListPanelTest)
#include "playlistpanel_test.moc"
