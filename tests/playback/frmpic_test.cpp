#include "common/stationglobals.h"
#include "fakes/fakeplayer.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/testmedia.h"
#include "platform/textcodec.h"
#include "playback/advertfile.h"
#include "playback/frmpic.h"
#include "playback/frmplay.h"
#include "playback/mainvolume.h"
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
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// The play list, volume and play window on a fake player, the picture show
// on them, and a program folder with three pictures, two songs and one of
// each that is missing.
struct Fixture {
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakePlayer player;
    QWidget console;
    PlayListPanel playList{player};
    MainVolume volume{player, &console};
    frmPlay playWindow{player, playList};
    int playersMade = 0;
    frmPic pic{playList, volume, playWindow, [this](WId) {
                   ++playersMade;
                   return std::make_unique<FakePlayer>();
               }};
    bool speaking = false;
    QStringList pictures;
    QStringList music;

    explicit Fixture(const QString &settings = QStringLiteral("个性音量=70\r\n图片切换时间=5\r\n音乐模式=2\r\n"))
    {
        volume.setPersonalVolumeSource([] { return Qt::Checked; });
        pic.speechBusy = [this] { return speaking; };
        playWindow.resize(320, 180);
        playWindow.windowSizeTwo();
        const QList<Qt::GlobalColor> colours = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < colours.size(); ++i) {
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
        QString text = QStringLiteral("[设置]\r\n") + settings + QStringLiteral("[图片文件数量]\r\n数量=4\r\n[图片]\r\n");
        const QStringList storedPictures = pictures + QStringList{missingPicture};
        for (int i = 0; i < storedPictures.size(); ++i)
            text += QStringLiteral("图片路径%1=%2\r\n").arg(i).arg(storedPictures.at(i));
        text += QStringLiteral("[多媒体文件数量]\r\n多媒体数量=3\r\n[歌曲]\r\n");
        const QStringList storedMusic = QStringList{missingSong} + music;
        for (int i = 0; i < storedMusic.size(); ++i)
            text += QStringLiteral("歌曲名称%1=%2\r\n").arg(i).arg(storedMusic.at(i));
        folder.writeBytes(QStringLiteral("【IMAGE】.ini"), TextCodec::encode(text));
        pic.Form_Load();
    }
    ~Fixture()
    {
        fadeTargetVolume = 50;
        savedMusicVolume = 50;
        advertMusicHandover = true;
    }
    QString imageFile() const { return TextCodec::decode(folder.readBytes(QStringLiteral("【IMAGE】.ini"))); }
    // One slide tick and the picture it sends to the play window.
    QString tickAndWait()
    {
        QSignalSpy drawn(&pic, &frmPic::pictureDrawn);
        pic.tmrSwitching_Timer();
        if (drawn.isEmpty() && !drawn.wait(5000))
            return QStringLiteral("<nothing drawn>");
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
        QCOMPARE(f.pic.show().pictures(), f.pictures);
        QCOMPARE(itemsOf(f.playList.ListManualPlayFile), f.music);
        QCOMPARE(f.pic.ListPic->count(), 4);
        QCOMPARE(f.pic.ListMusicMaster->count(), 3);
        QCOMPARE(f.pic.txtAddrErrorLog->toPlainText().count(QStringLiteral("路径错误")), 2);
        QVERIFY(f.playList.OptMainPlayMode[2]->isChecked()); // 音乐模式=2: random
        QVERIFY(f.music.contains(f.player.url()));
        QCOMPARE(f.player.volume(), 70);
        QCOMPARE(fadeTargetVolume, 70);
        QVERIFY(f.volume.tmrToMax_M_vol->isActive());
        QVERIFY(f.pic.tmrSwitching->isActive());
        QCOMPARE(f.pic.tmrSwitching->interval(), 5000);
        QVERIFY(!f.playWindow.Image1->isHidden());
        QVERIFY(!f.pic.FrameFreePictureSet->isEnabled() && !f.pic.FrameFreeAVset->isEnabled());

        // Loop order: one picture after the other, the first after the last.
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        QCOMPARE(f.tickAndWait(), f.pictures.at(1));
        QCOMPARE(f.tickAndWait(), f.pictures.at(2));
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        QCOMPARE(f.playWindow.Image1->pixmap().toImage().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(f.playWindow.Image1->pixmap().size(), f.playWindow.Image1->size());
    }

    void musicWithoutPicturesHidesThePictureAreaAndArmsNoFade()
    {
        Fixture f;
        f.pic.ListPic->clear();
        f.pic.cmdPlay_Click();
        QVERIFY(f.playWindow.Image1->isHidden());
        QCOMPARE(itemsOf(f.playList.ListManualPlayFile), f.music);
        QVERIFY(!f.volume.tmrToMax_M_vol->isActive());
        QVERIFY(!f.pic.tmrSwitching->isActive());
    }

    void aPersonalVolumeOfZeroBecomesFiftyAtTheHandover()
    {
        Fixture f(QStringLiteral("个性音量=0\r\n图片切换时间=5\r\n"));
        f.pic.cmdPlay_Click();
        QCOMPARE(f.pic.cboPicVol->currentText(), QStringLiteral("50"));
        QCOMPARE(f.player.volume(), 50);
        QVERIFY(f.playList.OptMainPlayMode[0]->isChecked()); // no 音乐模式: 顺序
    }

    void aTasksPicturesNeverReachTheAdvertsLists()
    {
        Fixture f;
        f.playList.ListManualPlayFile->addItem(QStringLiteral("/task/song.mp3"));
        f.pic.setTaskPictures({f.pictures.at(2)});
        f.pic.setPictureSwitchTime(QStringLiteral("7"));
        advertMusicHandover = false;
        f.pic.cmdPlay_Click();
        advertMusicHandover = true;
        QCOMPARE(itemsOf(f.playList.ListManualPlayFile), QStringList{QStringLiteral("/task/song.mp3")});
        QCOMPARE(f.pic.show().pictures(), QStringList{f.pictures.at(2)});
        QCOMPARE(f.pic.tmrSwitching->interval(), 7000);
        QCOMPARE(fadeTargetVolume, 70);
        QVERIFY(f.volume.tmrToMax_M_vol->isActive());

        // A task without pictures empties the live list only.
        f.pic.setTaskPictures({});
        QCOMPARE(f.pic.ListPic->count(), 4);
        f.pic.cboSwithTime->setEditText(QStringLiteral("6"));
        f.pic.cmdSave_Click();
        QVERIFY(f.imageFile().contains(QStringLiteral("数量=4\r\n")));
        QVERIFY(f.imageFile().contains(QStringLiteral("later/gone.jpg")));
        QVERIFY(f.imageFile().contains(QStringLiteral("later/gone.mp3")));

        // The advert's next start takes its own pictures again.
        f.pic.cmdPlay_Click();
        QCOMPARE(f.pic.show().pictures(), f.pictures);
    }

    void underASpeechTheVolumeToRestoreIsRecordedAndNoFadeStarts()
    {
        Fixture f;
        f.speaking = true;
        f.player.setVolume(5);
        f.pic.cmdPlay_Click();
        QCOMPARE(savedMusicVolume, 70);
        QCOMPARE(f.player.volume(), 5);
        QVERIFY(!f.volume.tmrToMax_M_vol->isActive());

        // Unticked or grayed 个性音量: the speech's end restores the common volume, as a start without
        // a speech ends on, never the advert's own.
        for (const Qt::CheckState state : {Qt::Unchecked, Qt::PartiallyChecked}) {
            f.volume.setPersonalVolumeSource([state] { return state; });
            f.pic.cmdPlay_Click();
            QCOMPARE(savedMusicVolume, 50);
        }
        f.volume.setPersonalVolumeSource([] { return Qt::Checked; });

        // Started for a task's pictures, the volume its caller recorded stays.
        savedMusicVolume = 33;
        f.pic.setTaskPictures(f.pictures);
        advertMusicHandover = false;
        f.pic.cmdPlay_Click();
        advertMusicHandover = true;
        QCOMPARE(savedMusicVolume, 33);
        QVERIFY(!f.volume.tmrToMax_M_vol->isActive());
        QVERIFY(f.pic.tmrSwitching->isActive());
    }

    void switchTimesOfATaskNeverFireWithoutPause_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("interval"); // 0: the clock stays off
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("999") << "999" << 60000;
        QTest::newRow("4294968") << "4294968" << 60000;
    }
    void switchTimesOfATaskNeverFireWithoutPause()
    {
        QFETCH(QString, seconds);
        QFETCH(int, interval);
        Fixture f;
        f.pic.setTaskPictures(f.pictures);
        f.pic.setPictureSwitchTime(seconds);
        advertMusicHandover = false;
        f.pic.cmdPlay_Click();
        advertMusicHandover = true;
        QCOMPARE(f.pic.tmrSwitching->isActive(), interval > 0);
        if (interval > 0)
            QCOMPARE(f.pic.tmrSwitching->interval(), interval);
        f.pic.runSlideClock(true); // the play window's hook on an audio item
        QCOMPARE(f.pic.tmrSwitching->isActive(), interval > 0);
    }

    void pauseAndResumeActOnTheSlidesAlone()
    {
        Fixture f;
        f.pic.cmdPlay_Click();
        f.player.drivePlayState(MediaPlayer::Playing);
        f.pic.cmdStop_Click();
        QCOMPARE(f.pic.cmdStop->text(), QStringLiteral("  "));
        QVERIFY(!f.pic.tmrSwitching->isActive());
        f.pic.cmdStop_Click();
        QCOMPARE(f.pic.cmdStop->text(), QStringLiteral(" "));
        QVERIFY(f.pic.tmrSwitching->isActive());
        QCOMPARE(f.player.playState(), int(MediaPlayer::Playing));

        // The re-read's tag pauses even a paused show, and is used up.
        f.pic.cmdStop_Click();
        f.pic.cmdGetMaster->setProperty("tag", QStringLiteral("OK"));
        f.pic.cmdStop_Click();
        QCOMPARE(f.pic.cmdStop->text(), QStringLiteral("  "));
        QVERIFY(!f.pic.tmrSwitching->isActive());
        QVERIFY(f.pic.cmdGetMaster->property("tag").toString().isEmpty());
    }

    void aPictureThatFailsToLoadLeavesThePreviousOneOnScreen()
    {
        Fixture f;
        const QString broken = f.folder.file(QStringLiteral("broken.jpg"));
        QVERIFY(TestMedia::writeRandomBytes(broken, 4096));
        f.pic.setTaskPictures({f.pictures.at(1), broken});
        f.pic.setPictureSwitchTime(QStringLiteral("5"));
        advertMusicHandover = false;
        f.pic.cmdPlay_Click();
        advertMusicHandover = true;
        QCOMPARE(f.tickAndWait(), f.pictures.at(1));
        QCOMPARE(f.tickAndWait(), broken + QStringLiteral(" failed"));
        QCOMPARE(f.playWindow.Image1->pixmap().toImage().pixelColor(10, 10), QColor(Qt::green));
        QVERIFY(f.pic.tmrSwitching->isActive());

        // One picture: the tick shows it and the clock stops; none: the area clears.
        f.pic.setTaskPictures({f.pictures.at(0)});
        QCOMPARE(f.tickAndWait(), f.pictures.at(0));
        QVERIFY(!f.pic.tmrSwitching->isActive());
        f.pic.setTaskPictures({});
        f.pic.tmrSwitching_Timer();
        QVERIFY(f.playWindow.Image1->pixmap().isNull());
    }

    void saveChecksItsFieldsAndKeepsTheWindowOpenOnFailure()
    {
        Fixture f;
        f.pic.showNormalState();
        const QString before = f.imageFile();
        f.pic.cboSwithTime->setEditText(QStringLiteral("61"));
        f.pic.cboPicVol->setEditText(QStringLiteral("101"));
        f.pic.cmdSave_Click();
        QCOMPARE(f.pic.cboSwithTime->currentText(), QStringLiteral("10"));
        QCOMPARE(f.pic.cboPicVol->currentText(), QStringLiteral("101")); // checked at the next save
        f.pic.cmdSave_Click();
        QCOMPARE(f.pic.cboPicVol->currentText(), QStringLiteral("50"));
        QCOMPARE(f.boxes.asked.size(), 2);
        QCOMPARE(f.boxes.asked.at(0).text, QStringLiteral("图片播放时间设置不正确！"));
        QCOMPARE(f.boxes.asked.at(1).text, QStringLiteral("音量设置不正确！"));
        QCOMPARE(f.imageFile(), before);

        // A file that cannot be replaced: one message, still red and open.
        f.pic.cmdMusicClear->click();
        QVERIFY(f.pic.saveMarkedRed());
        QVERIFY(QFile::remove(f.folder.file(QStringLiteral("【IMAGE】.ini"))));
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("【IMAGE】.ini")));
        f.pic.cmdSave_Click();
        QCOMPARE(f.boxes.asked.size(), 3);
        QCOMPARE(f.boxes.asked.at(2).text, QStringLiteral("写文件时出错"));
        QVERIFY(f.pic.saveMarkedRed());
        QVERIFY(f.pic.isVisible());

        QVERIFY(QDir(f.folder.path()).rmdir(QStringLiteral("【IMAGE】.ini")));
        f.pic.cmdSave_Click();
        QVERIFY(!f.pic.saveMarkedRed());
        QVERIFY(!f.pic.isVisible());
        const AdvertFile saved = AdvertFile::load(f.folder.file(QStringLiteral("【IMAGE】.ini")));
        QVERIFY(saved.music.isEmpty());
        QCOMPARE(saved.pictures.size(), 4);
        QCOMPARE(saved.switchTime, QStringLiteral("10"));
        QCOMPARE(saved.volume, QStringLiteral("50"));
    }

    void reReadAsksThenStopsPausesAndReloads()
    {
        Fixture f;
        f.pic.cmdPlay_Click();
        f.pic.setSaveEnabled(false); // a task's pictures were loaded
        f.pic.ListPic->clear();
        f.boxes.answerYesNo(7);
        f.pic.cmdReEdit_Click();
        QCOMPARE(f.pic.ListPic->count(), 0);
        QVERIFY(f.pic.tmrSwitching->isActive());
        QVERIFY(!f.pic.cmdSave->isEnabled());

        f.player.drivePlayState(MediaPlayer::Playing);
        f.boxes.answerYesNo(6);
        f.pic.cmdReEdit_Click();
        QCOMPARE(f.boxes.asked.last().text, QStringLiteral("该操作会停止正在播放的任务！是否要继续？"));
        QCOMPARE(f.boxes.asked.last().title, QStringLiteral("读出媒体广告内容"));
        QCOMPARE(f.player.playState(), int(MediaPlayer::Stopped));
        QVERIFY(!f.pic.tmrSwitching->isActive());
        QCOMPARE(f.pic.cmdStop->text(), QStringLiteral("  "));
        QCOMPARE(f.pic.ListPic->count(), 4);
        QVERIFY(f.pic.cmdSave->isEnabled());
        QVERIFY(f.pic.saveMarkedRed());
        QVERIFY(f.pic.FrameFreePictureSet->isEnabled() && f.pic.FrameFreeAVset->isEnabled());
        QCOMPARE(f.pic.show().pictures(), f.pictures); // the live list waits for the next start
    }

    void editsTurnTheSaveRedAndClosingOnlyHides()
    {
        Fixture f;
        QVERIFY(!f.pic.saveMarkedRed());
        f.pic.ListPic->setCurrentRow(2);
        f.pic.cmdFreePicMoveTop->click();
        QCOMPARE(f.pic.ListPic->item(0)->text(), f.pictures.at(2));
        QVERIFY(f.pic.saveMarkedRed());

        // The music preview plays on a player of its own, made at its first use.
        const QStringList mainPlayerCalls = f.player.calls;
        f.pic.ListMusicMaster->setCurrentRow(1);
        f.pic.ListMusicMaster_DblClick();
        f.pic.ListMusicMaster_DblClick();
        QCOMPARE(f.playersMade, 1);
        QCOMPARE(f.player.calls, mainPlayerCalls);

        f.pic.showNormalState();
        QVERIFY(!f.pic.close());
        QVERIFY(!f.pic.isVisible());
    }
};

QTEST_MAIN(FrmPicTest)
#include "frmpic_test.moc"
