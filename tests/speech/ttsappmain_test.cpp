#include "common/stationglobals.h"
#include "fakes/fakespeechparts.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "speech/frmbgmusic.h"
#include "speech/ttsappmain.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

class TTSAppMainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { settingsLoading = false; }

    void loadArmsTheListLoadTwoSecondsAfterTheStartDelay()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        window.Form_Load({7});
        QVERIFY(window.tmr_TTS_RunDelay->isActive());
        QVERIFY(window.tmr_TTS_RunDelay->isSingleShot());
        QCOMPARE(window.tmr_TTS_RunDelay->interval(), 9000);
        QCOMPARE(window.cboTimeCountplayTTS->currentText(), QStringLiteral("300"));
        QVERIFY(window.tmrTTScheck->isActive());
        QVERIFY(!window.tmrMscControl->isActive());
    }

    void listLoadHidesTheWindowAndEndsBehindTheSplash()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        QStringList order;
        window.showSplash = [&] { order.append(QStringLiteral("show splash")); };
        window.hideSplash = [&] { order.append(QStringLiteral("hide splash")); };
        window.show();
        window.tmr_TTS_RunDelay_Timer();
        QVERIFY(!window.isVisible());
        QCOMPARE(order, (QStringList{QStringLiteral("show splash"), QStringLiteral("hide splash")}));
    }

    void emptyTextIsNotSpoken()
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        TTSAppMain window;
        window.SpeakBtn_Click();
        QCOMPARE(boxes.messages(), QStringList{QStringLiteral("朗读内容不能为空")});
        QVERIFY(!speechBusy(window));
    }

    void speakNowSpeaksTheTextWithTheMainMusicLowered()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        TTSAppMain window(fakes.take());
        int mainVolume = 70;
        QList<int> volumes;
        int fadeStops = 0;
        window.setMusicHooks({[&] { ++fadeStops; }, [&] { return mainVolume; }, [&](int v) { volumes.append(v); }});
        window.MainTxtBox->setPlainText(QStringLiteral("现在是北京时间,9:00整"));
        window.VolumeSldr->setValue(80);
        window.SpeakBtn_Click();

        QCOMPARE(fakes.engine->texts, QStringList{QStringLiteral("现在是北京时间,9:00整")});
        QCOMPARE(fakes.voice->urls.size(), 1);
        QCOMPARE(fakes.voice->volume(), 80);
        QVERIFY(fakes.background->urls.isEmpty());
        QVERIFY(!window.SpeakBtn->isEnabled());
        QVERIFY(window.StopBtn->isEnabled());
        QVERIFY(speechBusy(window));
        QCOMPARE(fadeStops, 1);
        QCOMPARE(volumes, QList<int>{0});

        fakes.voice->drivePlayState(MediaPlayer::Playing);
        fakes.voice->drivePlayState(MediaPlayer::Stopped);
        QVERIFY(window.SpeakBtn->isEnabled());
        QVERIFY(!window.StopBtn->isEnabled());
        QVERIFY(!speechBusy(window));
        QCOMPARE(volumes, (QList<int>{0, 70}));
    }

    void stopEndsTheSpeech()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        TTSAppMain window(fakes.take());
        window.MainTxtBox->setPlainText(QStringLiteral("测试"));
        window.SpeakBtn_Click();
        fakes.voice->drivePlayState(MediaPlayer::Playing);
        window.StopBtn->click();
        QVERIFY(window.SpeakBtn->isEnabled());
        QVERIFY(!window.StopBtn->isEnabled());
        QCOMPARE(fakes.voice->playState(), int(MediaPlayer::Stopped));
    }

    void aVoiceThatCannotBeLoadedIsLoggedOnceAndSpeaksNothing()
    {
        TempProgramFolder folder;
        MessageLog log;
        log.load();
        installMessageLog(&log);
        FakeSpeechParts fakes;
        fakes.engine->failWith = QStringLiteral("找不到语音: cmn-latn-pinyin");
        TTSAppMain window(fakes.take());
        window.MainTxtBox->setPlainText(QStringLiteral("测试"));
        window.SpeakBtn_Click();
        window.SpeakBtn_Click();
        installMessageLog(nullptr);

        QCOMPARE(fakes.engine->texts.size(), 2);
        QVERIFY(fakes.voice->urls.isEmpty());
        QVERIFY(window.SpeakBtn->isEnabled());
        QVERIFY(!speechBusy(window));
        QCOMPARE(log.lines().size(), 1);
        QVERIFY(log.lines().at(0).contains(QStringLiteral("找不到语音: cmn-latn-pinyin")));
    }

    void speechIsBusyWhileStopIsEnabledOrTheAfterSpeechControlRuns()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        QVERIFY(!speechBusy(window));
        window.StopBtn->setEnabled(true);
        QVERIFY(speechBusy(window));
        window.StopBtn->setEnabled(false);
        window.tmrMscControl->start();
        QVERIFY(speechBusy(window));
    }

    void modeControlsStoreTheirChangesExceptWhileTheConsoleLoads()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("【CONTROL】.ini")));

        settingsLoading = true;
        window.OptPlayTTSmode[2]->setChecked(true);
        window.cboPlayMusicNum->setCurrentText(QStringLiteral("12"));
        QVERIFY(!folder.exists(QStringLiteral("【CONTROL】.ini")));

        settingsLoading = false;
        window.OptPlayTTSmode[1]->setChecked(true);
        window.cboPlayMusicNum->setCurrentText(QStringLiteral("7"));
        window.cboTimeCountplayTTS->setCurrentText(QStringLiteral("60"));
        window.chkChangeSongToSpeak->setChecked(true);
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("PlayTTSmode")), QStringLiteral("1"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("MusicNumControl")), QStringLiteral("7"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("intervalCountTTS")), QStringLiteral("60"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("ChangeSongToSpeak")), QStringLiteral("1"));
    }

    void combosRefuseTextsThatAreNotChoices()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        window.cboPlayMusicNum->setCurrentText(QStringLiteral("5"));
        window.cboPlayMusicNum->setCurrentText(QStringLiteral("61"));
        QCOMPARE(window.cboPlayMusicNum->currentText(), QStringLiteral("5"));
        window.cboTimeCountplayTTS->setCurrentText(QStringLiteral("9"));
        QCOMPARE(window.cboTimeCountplayTTS->count(), 9990);
        QCOMPARE(window.cboTimeCountplayTTS->itemText(9989), QStringLiteral("9999"));
    }

    void closingOnlyHides()
    {
        TempProgramFolder folder;
        TTSAppMain window;
        window.show();
        window.Form_Load({5});
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(window.tmr_TTS_RunDelay->isActive());
    }

    void backgroundMusicLoadReadsTheCountedList()
    {
        TempProgramFolder folder;
        folder.writeBytes(QStringLiteral("【BGMUSIC】.ini"), "[BGMUSIC]\r\nBGCOUNT=3\r\nBG0=/m/a.mp3\r\nBG2=/m/c.mp3\r\n");
        frmBGmusic picker;
        picker.Form_Load();
        QCOMPARE(picker.List1->count(), 3);
        QCOMPARE(picker.List1->item(0)->text(), QStringLiteral("/m/a.mp3"));
        QCOMPARE(picker.List1->item(1)->text(), QString());
        QCOMPARE(picker.List1->item(2)->text(), QStringLiteral("/m/c.mp3"));

        folder.writeBytes(QStringLiteral("【BGMUSIC】.ini"), "[BGMUSIC]\r\nBGCOUNT=x\r\nBG0=/m/a.mp3\r\n");
        picker.Form_Load();
        QCOMPARE(picker.List1->count(), 0);
    }
};

QTEST_MAIN(TTSAppMainTest)
#include "ttsappmain_test.moc"
