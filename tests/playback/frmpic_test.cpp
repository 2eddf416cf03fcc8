/*
 * Runs the advert editor, the picture show, the play list and the volume together on a fake
 * player, with real picture, sound and ini files in a temporary folder. The fixture writes an
 * advert file and loads it into the editor; the tests then call the editor's handlers and read the
 * results from the widgets, the timers and the fake player. Two kinds of list matter throughout:
 * the editor's own, which a save writes back, and the live one in the picture show, which an
 * advert start or a task fills. Slides advance by calling the timer's handler directly, so the
 * tests need not wait out the switch time.
 */
#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "fakes/fakeplaybacklinks.h"
#include "fakes/fakeplayer.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "fakes/widgetlookup.h"
#include "platform/textcodec.h"
#include "playback/advertfile.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/mainvolume.h"
#include "playback/pictureshow.h"
#include "playback/playlistpanel.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {
// Gives the texts in row order, so that a comparison checks order and length as well as content.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// The play list, volume and play window on a fake player, the picture show
// and its editor on them, and a program folder with three pictures, two songs and one of
// each that is missing.
struct Fixture {
    // Members are built in this order and destroyed in reverse. The later ones hold on to the
    // earlier ones: the play window takes the player and the play list, the show takes the play
    // window, and the editor takes the show. Moving one up would hand out a reference to an object
    // that is not built yet.
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakePlayer player;
    QWidget console;
    FakePlaybackLinks links;
    MusicLevel level;
    PlayListPanel playList{player, links};
    MainVolume volume{player, level, links, &console};
    SongsSinceSpeech songs;
    frmPlay playWindow{player, playList, links, songs};
    PictureShow show{playWindow, playList, volume, level, links};
    // Counts the players the editor asks its factory for. It stands before pic, so it is already 0
    // whenever the factory runs.
    int playersMade = 0;
    frmPic pic{show, playList, [this](WId) {
                   ++playersMade;
                   return std::make_unique<FakePlayer>();
               }};
    // These lookups go by object name and need their owners built first, so they stay below them.
    QTimer *fadeIn = widgetNamed<QTimer>(volume, "tmrToMax_M_vol");
    QTimer *tmrSwitching = widgetNamed<QTimer>(show, "tmrSwitching");
    QLabel *Image1 = widgetNamed<QLabel>(playWindow, "Image1");
    QListWidget *ListPic = widgetNamed<QListWidget>(pic, "ListPic");
    QListWidget *ListMusicMaster = widgetNamed<QListWidget>(pic, "ListMusicMaster");
    QPlainTextEdit *txtAddrErrorLog = widgetNamed<QPlainTextEdit>(pic, "txtAddrErrorLog");
    QGroupBox *FrameFreePictureSet = widgetNamed<QGroupBox>(pic, "FrameFreePictureSet");
    QGroupBox *FrameFreeAVset = widgetNamed<QGroupBox>(pic, "FrameFreeAVset");
    QComboBox *cboPicVol = widgetNamed<QComboBox>(pic, "cboPicVol");
    QComboBox *cboSwithTime = widgetNamed<QComboBox>(pic, "cboSwithTime");
    QPushButton *cmdStop = widgetNamed<QPushButton>(pic, "cmdStop");
    QPushButton *cmdSave = widgetNamed<QPushButton>(pic, "cmdSave");
    QPushButton *cmdGetMaster = widgetNamed<QPushButton>(pic, "cmdGetMaster");
    QPushButton *cmdMusicClear = widgetNamed<QPushButton>(pic, "cmdMusicClear");
    QPushButton *cmdFreePicMoveTop = widgetNamed<QPushButton>(pic, "cmdFreePicMoveTop");
    // Paths of the files that really exist. The missing picture and song are written to the advert
    // file but not added here, so these two lists are what the live lists should hold.
    QStringList pictures;
    QStringList music;

    // The text becomes the body of the [设置] section. It must end in a line break, because the next
    // section header is appended straight after it.
    explicit Fixture(const QString &settings = QStringLiteral("个性音量=70\r\n图片切换时间=5\r\n音乐模式=2\r\n"))
    {
        // With 个性音量 ticked, the advert's own volume applies instead of the common one.
        links.personal = Qt::Checked;
        playWindow.resize(320, 180);
        playWindow.windowSizeTwo();
        const QList<Qt::GlobalColor> colours = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < colours.size(); ++i) {
            // One plain colour for each picture lets a test tell from a single pixel which one is
            // on screen.
            QImage image(64, 36, QImage::Format_RGB32);
            image.fill(colours.at(i));
            pictures.append(folder.file(QStringLiteral("p%1.png").arg(i)));
            image.save(pictures.last());
        }
        for (int i = 0; i < 2; ++i) {
            music.append(folder.file(QStringLiteral("song%1.wav").arg(i)));
            TestMedia::writeWav(music.last(), 0.1);
        }
        const QString missingPicture = folder.file(QStringLiteral("later/gone.jpg"));
        const QString missingSong = folder.file(QStringLiteral("later/gone.mp3"));
        // The counts 4 and 3 are fixed text and must match the lists written below, missing
        // entries included. With another colour added above, 数量 has to become 5, or the last entry
        // would not be read.
        QString text =
            QStringLiteral("[设置]\r\n") + settings + QStringLiteral("[图片文件数量]\r\n数量=4\r\n[图片]\r\n");
        const QStringList storedPictures = pictures + QStringList{missingPicture};
        for (int i = 0; i < storedPictures.size(); ++i)
            text += QStringLiteral("图片路径%1=%2\r\n").arg(i).arg(storedPictures.at(i));
        text += QStringLiteral("[多媒体文件数量]\r\n多媒体数量=3\r\n[歌曲]\r\n");
        // The missing song comes first while the missing picture comes last, so skipping is tried
        // at both ends of a list.
        const QStringList storedMusic = QStringList{missingSong} + music;
        for (int i = 0; i < storedMusic.size(); ++i)
            text += QStringLiteral("歌曲名称%1=%2\r\n").arg(i).arg(storedMusic.at(i));
        folder.writeBytes(QStringLiteral("【IMAGE】.ini"), TextCodec::encode(text));
        // The editor fills its lists from the file here, so the file has to be complete by now.
        pic.Form_Load();
    }
    QString imageFile() const { return TextCodec::decode(folder.readBytes(QStringLiteral("【IMAGE】.ini"))); }
    // One slide tick and the picture it sends to the play window.
    QString tickAndWait()
    {
        // The spy has to exist before the tick, because the picture may be drawn within the call.
        // In that case wait() would sit out its 5 seconds for a second signal, hence the look at
        // isEmpty() first.
        QSignalSpy drawn(&show, &PictureShow::pictureDrawn);
        show.tmrSwitching_Timer();
        if (drawn.isEmpty() && !drawn.wait(5000))
            return QStringLiteral("<nothing drawn>");
        // The signal carries the path and whether the load succeeded. Both go into one string, so
        // a failed picture can't pass for a shown one.
        return drawn.first().at(0).toString() + (drawn.first().at(1).toBool() ? QString() : QStringLiteral(" failed"));
    }
};
} // namespace

class FrmPicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void advertStartHandsItsMusicOverAndRunsItsPictures()
    {
        Fixture f;
        f.pic.cmdPlay_Click();
        // The live show and the play list skip what is missing; the advert's
        // own lists keep it for a drive that is mounted later.
        QCOMPARE(f.show.show().pictures(), f.pictures);
        QCOMPARE(itemsOf(widgetNamed<QListWidget>(f.playList, "ListManualPlayFile")), f.music);
        QCOMPARE(f.ListPic->count(), 4);
        QCOMPARE(f.ListMusicMaster->count(), 3);
        // One entry for the missing picture and one for the missing song.
        QCOMPARE(f.txtAddrErrorLog->toPlainText().count(QStringLiteral("路径错误")), 2);
        QVERIFY(widgetNamed<QRadioButton>(f.playList, "OptMainPlayMode2")->isChecked()); // 音乐模式=2: random
        // In random order either song may come first, so the test accepts both.
        QVERIFY(f.music.contains(f.player.url()));
        QCOMPARE(f.player.volume(), 70);
        QCOMPARE(f.level.fadeTarget(), 70);
        QVERIFY(f.fadeIn->isActive());
        QVERIFY(f.tmrSwitching->isActive());
        QCOMPARE(f.tmrSwitching->interval(), 5000);
        QVERIFY(!f.Image1->isHidden());
        QVERIFY(!f.FrameFreePictureSet->isEnabled() && !f.FrameFreeAVset->isEnabled());

        // Loop order: one picture after the other, the first after the last.
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        QCOMPARE(f.tickAndWait(), f.pictures.at(1));
        QCOMPARE(f.tickAndWait(), f.pictures.at(2));
        // The fourth tick is back at the first picture: the advert's missing fourth entry takes no
        // turn in the live show.
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        // Red is the colour of picture 0, so the wrapped picture is really on screen and not just
        // reported.
        QCOMPARE(f.Image1->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(f.Image1->pixmap().size(), f.Image1->size());
    }

    void musicWithoutPicturesHidesThePictureAreaAndArmsNoFade()
    {
        Fixture f;
        // The start takes its pictures from the editor's list and not from the file, so clearing
        // the list is enough.
        f.ListPic->clear();
        f.pic.cmdPlay_Click();
        QVERIFY(f.Image1->isHidden());
        QCOMPARE(itemsOf(widgetNamed<QListWidget>(f.playList, "ListManualPlayFile")), f.music);
        QVERIFY(!f.fadeIn->isActive());
        QVERIFY(!f.tmrSwitching->isActive());
    }

    void aPersonalVolumeOfZeroBecomesFiftyAtTheHandover()
    {
        // A stored 0 would start the advert silent. The start uses 50 instead and puts it in the
        // volume field too, so the field and the player agree.
        Fixture f(QStringLiteral("个性音量=0\r\n图片切换时间=5\r\n"));
        f.pic.cmdPlay_Click();
        QCOMPARE(f.cboPicVol->currentText(), QStringLiteral("50"));
        QCOMPARE(f.player.volume(), 50);
        QVERIFY(widgetNamed<QRadioButton>(f.playList, "OptMainPlayMode0")->isChecked()); // no 音乐模式: 顺序
    }

    void aTasksPicturesNeverReachTheAdvertsLists()
    {
        Fixture f;
        // This song stands for what a task has put in the play list. startTaskShow must leave it
        // alone, while cmdPlay_Click would bring in the advert's music.
        widgetNamed<QListWidget>(f.playList, "ListManualPlayFile")->addItem(QStringLiteral("/task/song.mp3"));
        f.show.setTaskPictures({f.pictures.at(2)});
        f.show.setPictureSwitchTime(QStringLiteral("7"));
        f.pic.startTaskShow();
        QCOMPARE(itemsOf(widgetNamed<QListWidget>(f.playList, "ListManualPlayFile")),
                 QStringList{QStringLiteral("/task/song.mp3")});
        QCOMPARE(f.show.show().pictures(), QStringList{f.pictures.at(2)});
        QCOMPARE(f.tmrSwitching->interval(), 7000);
        // The task brings its own pictures and switch time, but the fade still aims at the
        // advert's volume of 70.
        QCOMPARE(f.level.fadeTarget(), 70);
        QVERIFY(f.fadeIn->isActive());

        // A task without pictures empties the live list only.
        f.show.setTaskPictures({});
        QCOMPARE(f.ListPic->count(), 4);
        // 6 lies within the accepted 5 to 60 seconds, so the save goes through and the file can be
        // checked.
        f.cboSwithTime->setEditText(QStringLiteral("6"));
        f.pic.cmdSave_Click();
        // The song count's key also ends in 数量=, but its value is 3, so this text can only be the
        // picture count.
        QVERIFY(f.imageFile().contains(QStringLiteral("数量=4\r\n")));
        QVERIFY(f.imageFile().contains(QStringLiteral("later/gone.jpg")));
        QVERIFY(f.imageFile().contains(QStringLiteral("later/gone.mp3")));

        // The advert's next start takes its own pictures again.
        f.pic.cmdPlay_Click();
        QCOMPARE(f.show.show().pictures(), f.pictures);
    }

    void underASpeechTheVolumeToRestoreIsRecordedAndNoFadeStarts()
    {
        Fixture f;
        f.links.speaking = true;
        // 5 differs from the advert's 70 and the common 50. If it is still there after the start,
        // the start did not touch the player's volume during the speech.
        f.player.setVolume(5);
        f.pic.cmdPlay_Click();
        QCOMPARE(f.level.afterSpeech(), 70);
        QCOMPARE(f.player.volume(), 5);
        QVERIFY(!f.fadeIn->isActive());

        // Unticked or grayed 个性音量: the speech's end restores the common volume, as a start without
        // a speech ends on, never the advert's own.
        for (const Qt::CheckState state : {Qt::Unchecked, Qt::PartiallyChecked}) {
            f.links.personal = state;
            f.pic.cmdPlay_Click();
            QCOMPARE(f.level.afterSpeech(), 50);
        }
        f.links.personal = Qt::Checked;

        // Started for a task's pictures, the volume its caller recorded stays.
        f.level.restoreAfterSpeech(33);
        f.show.setTaskPictures(f.pictures);
        f.pic.startTaskShow();
        QCOMPARE(f.level.afterSpeech(), 33);
        QVERIFY(!f.fadeIn->isActive());
        QVERIFY(f.tmrSwitching->isActive());
    }

    void switchTimesOfATaskNeverFireWithoutPause_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("interval"); // 0: the clock stays off
        // Text that is no number and a plain 0 both leave the clock off. A timer with interval 0
        // would fire on each pass of the event loop.
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("999") << "999" << 60000;
        // In milliseconds this is 4294968000, which is 704 more than 32 bits can hold. Multiplied
        // first and limited afterwards, it could wrap to a slide change every 704 ms; the limit of
        // 60 seconds must win.
        QTest::newRow("4294968") << "4294968" << 60000;
    }
    void switchTimesOfATaskNeverFireWithoutPause()
    {
        QFETCH(QString, seconds);
        QFETCH(int, interval);
        Fixture f;
        f.show.setTaskPictures(f.pictures);
        f.show.setPictureSwitchTime(seconds);
        f.pic.startTaskShow();
        QCOMPARE(f.tmrSwitching->isActive(), interval > 0);
        if (interval > 0)
            QCOMPARE(f.tmrSwitching->interval(), interval);
        f.show.runSlideClock(true); // the play window's hook on an audio item
        // The hook asks for the clock to run, yet it must not start one whose switch time is
        // unusable.
        QCOMPARE(f.tmrSwitching->isActive(), interval > 0);
    }

    void pauseAndResumeActOnTheSlidesAlone()
    {
        Fixture f;
        f.pic.cmdPlay_Click();
        // The fake is put into the playing state by hand, so the check further down can show that
        // pausing the slides left the music playing.
        f.player.drivePlayState(MediaPlayer::Playing);
        f.pic.cmdStop_Click();
        // The caption carries the state in blanks: two while paused, one while running. The exact
        // number of spaces matters.
        QCOMPARE(f.cmdStop->text(), QStringLiteral("  "));
        QVERIFY(!f.tmrSwitching->isActive());
        f.pic.cmdStop_Click();
        QCOMPARE(f.cmdStop->text(), QStringLiteral(" "));
        QVERIFY(f.tmrSwitching->isActive());
        QCOMPARE(f.player.playState(), int(MediaPlayer::Playing));

        // The re-read's tag pauses even a paused show, and is used up.
        f.pic.cmdStop_Click();
        // The show is already paused by the click above, so a plain click would resume it. With
        // the tag set, the same click pauses again and clears the tag, and the click after that
        // toggles as usual.
        f.cmdGetMaster->setProperty("tag", QStringLiteral("OK"));
        f.pic.cmdStop_Click();
        QCOMPARE(f.cmdStop->text(), QStringLiteral("  "));
        QVERIFY(!f.tmrSwitching->isActive());
        QVERIFY(f.cmdGetMaster->property("tag").toString().isEmpty());
    }

    void aPictureThatFailsToLoadLeavesThePreviousOneOnScreen()
    {
        Fixture f;
        const QString broken = f.folder.file(QStringLiteral("broken.jpg"));
        // The file exists, so it is not skipped as missing, but its random bytes don't decode as a
        // picture. That reaches the failure at load time.
        QVERIFY(TestMedia::writeRandomBytes(broken, 4096));
        f.show.setTaskPictures({f.pictures.at(1), broken});
        f.show.setPictureSwitchTime(QStringLiteral("5"));
        f.pic.startTaskShow();
        QCOMPARE(f.tickAndWait(), f.pictures.at(1));
        QCOMPARE(f.tickAndWait(), broken + QStringLiteral(" failed"));
        // Green is picture 1, the one shown before the broken file. The clock goes on, so one bad
        // file does not end the show.
        QCOMPARE(f.Image1->pixmap().toImage().pixelColor(10, 10), QColor(Qt::green));
        QVERIFY(f.tmrSwitching->isActive());

        // One picture: the tick shows it and the clock stops; none: the area clears.
        f.show.setTaskPictures({f.pictures.at(0)});
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        QVERIFY(!f.tmrSwitching->isActive());
        f.show.setTaskPictures({});
        f.show.tmrSwitching_Timer();
        QVERIFY(f.Image1->pixmap().isNull());
    }

    void saveChecksItsFieldsAndKeepsTheWindowOpenOnFailure()
    {
        Fixture f;
        // The window is shown first, so that the later visibility checks tell a save that closes
        // it from one that does not.
        f.pic.showNormalState();
        const QString before = f.imageFile();
        // Both fields are wrong at once. The first save stops at the switch time, resets it to 10
        // and leaves the volume; the second finds 101 and resets it to 50. Neither gets as far as
        // writing, so the file stays as it was.
        f.cboSwithTime->setEditText(QStringLiteral("61"));
        f.cboPicVol->setEditText(QStringLiteral("101"));
        f.pic.cmdSave_Click();
        QCOMPARE(f.cboSwithTime->currentText(), QStringLiteral("10"));
        QCOMPARE(f.cboPicVol->currentText(), QStringLiteral("101")); // checked at the next save
        f.pic.cmdSave_Click();
        QCOMPARE(f.cboPicVol->currentText(), QStringLiteral("50"));
        QCOMPARE(f.boxes.asked.size(), 2);
        QCOMPARE(f.boxes.asked.at(0).text, QStringLiteral("图片播放时间设置不正确！"));
        QCOMPARE(f.boxes.asked.at(1).text, QStringLiteral("音量设置不正确！"));
        QCOMPARE(f.imageFile(), before);

        // A file that cannot be replaced: one message, still red and open.
        f.cmdMusicClear->click();
        QVERIFY(f.pic.saveMarkedRed());
        QVERIFY(QFile::remove(f.folder.file(QStringLiteral("【IMAGE】.ini"))));
        // A directory in the file's place makes the write fail.
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("【IMAGE】.ini")));
        f.pic.cmdSave_Click();
        QCOMPARE(f.boxes.asked.size(), 3);
        QCOMPARE(f.boxes.asked.at(2).text, QStringLiteral("写文件时出错"));
        QVERIFY(f.pic.saveMarkedRed());
        QVERIFY(f.pic.isVisible());

        // rmdir removes only an empty directory, so this also shows that the failed save left
        // nothing inside.
        QVERIFY(QDir(f.folder.path()).rmdir(QStringLiteral("【IMAGE】.ini")));
        f.pic.cmdSave_Click();
        QVERIFY(!f.pic.saveMarkedRed());
        QVERIFY(!f.pic.isVisible());
        const AdvertFile saved = AdvertFile::load(f.folder.file(QStringLiteral("【IMAGE】.ini")));
        QVERIFY(saved.music.isEmpty());
        // The missing picture is still among the 4: saving does not drop entries whose file is
        // absent.
        QCOMPARE(saved.pictures.size(), 4);
        QCOMPARE(saved.switchTime, QStringLiteral("10"));
        QCOMPARE(saved.volume, QStringLiteral("50"));
    }

    void reReadAsksThenStopsPausesAndReloads()
    {
        Fixture f;
        f.pic.cmdPlay_Click();
        f.pic.setSaveEnabled(false); // a task's pictures were loaded
        // The emptied list shows whether a reload took place: it stays at 0 after the refusal and
        // returns to 4 after the consent.
        f.ListPic->clear();
        // Answer 7 leaves everything as it is, the slides and the disabled save button included;
        // answer 6 below goes ahead.
        f.boxes.answerYesNo(7);
        f.pic.cmdReEdit_Click();
        QCOMPARE(f.ListPic->count(), 0);
        QVERIFY(f.tmrSwitching->isActive());
        QVERIFY(!f.cmdSave->isEnabled());

        f.player.drivePlayState(MediaPlayer::Playing);
        f.boxes.answerYesNo(6);
        f.pic.cmdReEdit_Click();
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("该操作会停止正在播放的任务！是否要继续？"));
        QCOMPARE(f.boxes.asked.last().title, QStringLiteral("读出媒体广告内容"));
        QCOMPARE(f.player.playState(), int(MediaPlayer::Stopped));
        QVERIFY(!f.tmrSwitching->isActive());
        QCOMPARE(f.cmdStop->text(), QStringLiteral("  "));
        QCOMPARE(f.ListPic->count(), 4);
        QVERIFY(f.cmdSave->isEnabled());
        QVERIFY(f.pic.saveMarkedRed());
        // The advert's start had disabled both frames. The re-read must enable them again, or the
        // reloaded lists could not be edited.
        QVERIFY(f.FrameFreePictureSet->isEnabled() && f.FrameFreeAVset->isEnabled());
        QCOMPARE(f.show.show().pictures(), f.pictures); // the live list waits for the next start
    }

    void editsTurnTheSaveRedAndClosingOnlyHides()
    {
        Fixture f;
        QVERIFY(!f.pic.saveMarkedRed());
        f.ListPic->setCurrentRow(2);
        f.cmdFreePicMoveTop->click();
        QCOMPARE(f.ListPic->item(0)->text(), f.pictures.at(2));
        QVERIFY(f.pic.saveMarkedRed());

        // The music preview plays on a player of its own, made at its first use.
        const QStringList mainPlayerCalls = f.player.calls;
        // Row 1 is the first song that exists; row 0 is the missing one.
        f.ListMusicMaster->setCurrentRow(1);
        f.pic.ListMusicMaster_DblClick();
        // The second preview reuses the first one's player, so the count stays at 1.
        f.pic.ListMusicMaster_DblClick();
        QCOMPARE(f.playersMade, 1);
        QCOMPARE(f.player.calls, mainPlayerCalls);

        f.pic.showNormalState();
        // close() returns false when the window refuses the close event. The window hides all the
        // same, and the editor and its lists live on.
        QVERIFY(!f.pic.close());
        QVERIFY(!f.pic.isVisible());
    }
};

// The tests build widgets and pixmaps, so they need the full application and not the guiless one.
QTEST_MAIN(FrmPicTest)
#include "frmpic_test.moc"
