/*
 * Checks the speech window as a whole: start values, voice choice, voice events, flags, mode
 * settings, task grids, dragging and closing. Some tests pass in a fake voice and player, others
 * only the targets, which record what the window asks of the rest of the program. Form_Load fills
 * the controls and arms the timer that later loads the lists; after that the tests send the
 * voice's signals or call the slots directly and read the widgets by their object names.
 */
#include "fakes/fakeplayer.h"
#include "fakes/fakespeechparts.h"
#include "fakes/fakespeechtargets.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speech/afterspeechcontrol.h"
#include "speech/ttsappmain.h"
#include "store/class1.h"
#include "store/messagelog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

// Keep the order of the locals: the folder first, then the fakes and targets, then the window.
// They are destroyed in reverse, so the window goes while what it refers to is still alive.
class TTSAppMainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    void loadArmsTheListLoadTwoSecondsAfterTheStartDelay()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        // The value is the start delay in seconds: 7 and the fixed 2 make the 9000 ms checked
        // below.
        window.Form_Load({7});
        QVERIFY(widgetNamed<QTimer>(window, "tmr_TTS_RunDelay")->isActive());
        // Single shot, so the lists are loaded once and not every nine seconds.
        QVERIFY(widgetNamed<QTimer>(window, "tmr_TTS_RunDelay")->isSingleShot());
        QCOMPARE(widgetNamed<QTimer>(window, "tmr_TTS_RunDelay")->interval(), 9000);
        QCOMPARE(widgetNamed<QComboBox>(window, "cboTimeCountplayTTS")->currentText(), QStringLiteral("300"));
        // The control after a speech has nothing to watch until something is spoken, so loading
        // must not start it.
        QVERIFY(!widgetNamed<QTimer>(window, "tmrMscControl")->isActive());
    }

    void listLoadHidesTheWindowAndEndsBehindTheSplash()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        // The window is shown first, so that its hiding can be seen.
        window.show();
        window.tmr_TTS_RunDelay_Timer();
        QVERIFY(!window.isVisible());
        // The list is compared in order: the splash must be up before the loading begins and go
        // only when it is over.
        QCOMPARE(targets.calls, (QStringList{QStringLiteral("show splash"), QStringLiteral("load lists"),
                                             QStringLiteral("hide splash")}));
    }

    void loadSetsTheConsoleDefaultsAndLabels()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        // Emptied before the window takes the voice, to reach the case without any sound output: a
        // fixed entry in a disabled box and one line in the log.
        fakes.voice->outputList.clear();
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        // In order: the delay in seconds, whether speech is on, whether working hours apply, their
        // end, and the present time.
        window.Form_Load({0, true, false, QTime(), QDateTime(QDate(2026, 12, 19), QTime(9, 0))});
        QCOMPARE(widgetNamed<QTimer>(window, "tmr_TTS_RunDelay")->interval(), 2000);
        // The size is given in twips, 15 to a pixel. The division drops the rest, which gives 1016
        // by 677.
        QCOMPARE(window.size(), QSize(15250 / 15, 10160 / 15));
        QCOMPARE(widgetNamed<QLabel>(window, "Label15")->text(), QStringLiteral("（待播任务：0条）"));
        // 11 is 8 + 2 + 1, the flags that stand without any box being changed.
        QCOMPARE(window.speakFlags(), 11);
        QCOMPARE(widgetNamed<QComboBox>(window, "VoiceCB")->currentText(), QStringLiteral("VW Hui"));
        // The names are joined with a bar before each one, the first included.
        QCOMPARE(window.voiceNames().installed(),
                 QStringLiteral("|VW Hui|VW Lily|VW Liang|ScanSoft Sin-Ji_Full_22kHz"));
        QCOMPARE(widgetNamed<QComboBox>(window, "cboVoice")->count(), 4);
        QCOMPARE(widgetNamed<QComboBox>(window, "cboVoice")->currentText(), QStringLiteral("中文柔和女声"));
        QCOMPARE(widgetNamed<QComboBox>(window, "FormatCB")->count(), 36);
        QCOMPARE(widgetNamed<QComboBox>(window, "FormatCB")->currentText(), QStringLiteral("SAFT16kHz16BitStereo"));
        // The number 19 travels as the item's data, so a format is known by it and not by its row.
        QCOMPARE(widgetNamed<QComboBox>(window, "FormatCB")->currentData().toInt(), 19);
        QCOMPARE(widgetNamed<QComboBox>(window, "AudioOutputCB")->currentText(),
                 QStringLiteral("No audio ouput object available"));
        QVERIFY(!widgetNamed<QComboBox>(window, "AudioOutputCB")->isEnabled());
        // Counted over the whole log: the missing output is reported once, not again by a later
        // step of the loading.
        QCOMPARE(widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")
                     ->toPlainText()
                     .count(QStringLiteral("Set audio output error: ")),
                 1);
        QCOMPARE(widgetNamed<QComboBox>(window, "cboM_mscVlm")->currentText(), QStringLiteral("0"));
        QCOMPARE(widgetNamed<QLabel>(window, "lblTTS_Rate")->text(), QStringLiteral("0"));
        QCOMPARE(widgetNamed<QDateEdit>(window, "DTFindMax")->date(), QDate(2026, 12, 19));
        QVERIFY(widgetNamed<QPushButton>(window, "SpeakBtn")->isEnabled() &&
                !widgetNamed<QPushButton>(window, "StopBtn")->isEnabled() &&
                !widgetNamed<QPushButton>(window, "PauseBtn")->isEnabled());
        QVERIFY(widgetNamed<QAction>(window, "menuFileSaveToWave")->isEnabled());
        QCOMPARE(widgetNamed<QPushButton>(window, "SpeakBtn")->toolTip(), QStringLiteral("立即朗读当前内容"));

        // What the label says at 9:00. With hours ending at 8:00 the window is outside them, but
        // only if they apply; with an end at 18:00 it is inside. Speech switched off has its own
        // text.
        struct Case {
            bool tts, workTime;
            QTime end;
            const char *label;
        } cases[] = {{false, false, QTime(), "未开启播音功能"},
                     {true, true, QTime(8, 0), "不在工作时段内"},
                     {true, false, QTime(8, 0), "（待播任务：0条）"},
                     {true, true, QTime(18, 0), "（待播任务：0条）"}};
        // Each case gets a new window with its own parts, since take() gives them away. A delay of
        // 60 leads to 62000 ms.
        for (const Case &c : cases) {
            FakeSpeechParts more;
            TTSAppMain other(more.take(), targets.targets());
            other.Form_Load({60, c.tts, c.workTime, c.end, QDateTime(QDate(2026, 12, 19), QTime(9, 0))});
            QCOMPARE(widgetNamed<QLabel>(other, "Label15")->text(), QString::fromUtf8(c.label));
            QCOMPARE(widgetNamed<QTimer>(other, "tmr_TTS_RunDelay")->interval(), 62000);
        }
    }

    void defaultVoiceFollowsThePriorityAndCantoneseMapsBack()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        // The preferred voice stands last on purpose: taking the first entry would choose the
        // Cantonese one.
        fakes.voice->voiceList = {QStringLiteral("ScanSoft Sin-Ji_Full_22kHz"), QStringLiteral("VW Liang"),
                                  QStringLiteral("VW Lily")};
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        window.Form_Load({});
        QCOMPARE(widgetNamed<QComboBox>(window, "VoiceCB")->currentText(), QStringLiteral("VW Lily"));
        QCOMPARE(fakes.voice->voiceIndex(), 2);
        QCOMPARE(widgetNamed<QComboBox>(window, "cboVoice")->count(), 3);
        // The friendly names have an order of their own. VW Lily is voice 2 but its name is in row
        // 0, so a row in one box is no index into the other.
        QCOMPARE(widgetNamed<QComboBox>(window, "cboVoice")->itemText(0), QStringLiteral("中文激励女声"));
        QCOMPARE(widgetNamed<QComboBox>(window, "cboVoice")->currentText(), QStringLiteral("中文激励女声"));
        widgetNamed<QComboBox>(window, "cboVoice")->setCurrentText(QStringLiteral("粤语女声Sin-Ji"));
        QCOMPARE(window.voiceNames().voiceNameMap(widgetNamed<QComboBox>(window, "cboVoice"),
                                                  widgetNamed<QComboBox>(window, "VoiceCB"), 0),
                 QStringLiteral("粤语女声Sin-Ji"));
        // The choice by friendly name has reached the voice: index 0 is where the Sin-Ji voice
        // stands in this list.
        QCOMPARE(fakes.voice->voiceIndex(), 0);
    }

    void voiceEventsDriveTheConsole()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        window.Form_Load({});
        widgetNamed<QCheckBox>(window, "chkShowEvents")->setChecked(true);
        // Emptied after the events are switched on, so that the lines counted below start at the
        // first event.
        widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->clear();
        widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(QStringLiteral("你好世界"));
        FakeSpeechVoice &voice = *fakes.voice;

        Q_EMIT voice.StartStream(1, 0);
        QVERIFY(window.isSpeaking() && widgetNamed<QPushButton>(window, "StopBtn")->isEnabled() &&
                widgetNamed<QPushButton>(window, "SkipBtn")->isEnabled());
        // The text must not be exchanged while it is spoken, as the word positions refer to it.
        QVERIFY(!widgetNamed<QAction>(window, "menuFileOpenText")->isEnabled() &&
                !widgetNamed<QPushButton>(window, "cmdNone")->isEnabled());
        // Position 2 and length 2 select the third and fourth of the four characters.
        Q_EMIT voice.Word(1, 44, 2, 2);
        QCOMPARE(widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->textCursor().selectedText(),
                 QStringLiteral("世界"));
        // Position 3 and length 5 would end at 8, past the four characters. The old selection
        // stays and the log gets a line about it.
        Q_EMIT voice.Word(1, 88, 3, 5); // past the text: the speech goes on
        QCOMPARE(widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->textCursor().selectedText(),
                 QStringLiteral("世界"));
        Q_EMIT voice.Viseme(1, 90, 40, 3, 0, 0);
        QCOMPARE(widgetNamed<QProgressBar>(window, "PrBrVlmShow")->value(), 1);
        // At the end the whole text is selected, so the last word does not stay marked.
        Q_EMIT voice.EndStream(1, 100);
        QCOMPARE(widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->textCursor().selectedText(),
                 QStringLiteral("你好世界"));
        QVERIFY(!window.isSpeaking() && widgetNamed<QPushButton>(window, "SpeakBtn")->isEnabled());

        // value() gives an empty text for a line that is not there, so a short log fails the
        // comparison and does not stop the program.
        const QStringList lines = widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")
                                      ->toPlainText()
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("  Event: StartStream, StreamNum=1, StreamPos=0"));
        QCOMPARE(lines.value(1), QStringLiteral("  Event: Word, StreamNum=1, StreamPos=44, Pos=2, Length=2"));
        // The word past the text takes two lines, the failure being the second, which is why the
        // viseme is found at 4.
        QVERIFY(lines.value(3).startsWith(QStringLiteral("Failed to high light words.")));
        QCOMPARE(lines.value(4), QStringLiteral("  Event: Viseme, StreamNum=1, StreamPos=90, Duration=40, "
                                                "VisemeType=3, Feature=0, VisemeId=0"));
        QCOMPARE(lines.value(5), QStringLiteral("  Event: EndStream, StreamNum=1, StreamPos=100"));

        // With IsFilename ticked nothing is selected.
        widgetNamed<QCheckBox>(window, "chkSpFlagIsFilename")->setChecked(true);
        // The tick adds 4 to the usual 11.
        QCOMPARE(window.speakFlags(), 15);
        // This drops the selection left by the first stream, so one found afterwards could only
        // come from the new EndStream. A path is not spoken word by word, and there is nothing in
        // it to mark.
        widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->moveCursor(QTextCursor::Start);
        Q_EMIT voice.EndStream(2, 0);
        QVERIFY(widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->textCursor().selectedText().isEmpty());
    }

    void flagsEventLogAndTheHiddenOperations()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        window.Form_Load({});
        // The first argument says set or clear: 8 with bit 64 set is 72, and clearing it gives 8
        // back.
        QCOMPARE(TTSAppMain::setFlagBit(1, 8, 64), 72);
        QCOMPARE(TTSAppMain::setFlagBit(0, 72, 64), 8);
        // Unticking does not just drop the 8, it puts 16 in its place: 11 - 8 + 16 = 19.
        widgetNamed<QCheckBox>(window, "chkSpFlagIsXML")->setChecked(false);
        QCOMPARE(window.speakFlags(), 19);
        widgetNamed<QCheckBox>(window, "chkSpFlagIsXML")->setChecked(true);
        QCOMPARE(window.speakFlags(), 11);

        // A log of this length is cut by 10240 characters when a line is added. The new line
        // counts 5, four letters and a line break, so 53766 remain.
        widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->setPlainText(QString(64001, QLatin1Char('x')));
        window.addDebugText(QStringLiteral("Skip"), QString());
        QCOMPARE(widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->toPlainText().size(), 64001 - 10240 + 5);

        // Puts the window into its speaking and not paused state without a voice event, so that
        // pausing has something to act on.
        window.updateSpeakControls(true, false);
        window.PauseBtn_Click();
        QVERIFY(window.isPaused());
        QCOMPARE(widgetNamed<QPushButton>(window, "PauseBtn")->text(), QStringLiteral("Resume"));
        // Skipping is locked while the voice is paused.
        QVERIFY(!widgetNamed<QPushButton>(window, "SkipBtn")->isEnabled());
        window.PauseBtn_Click();
        QVERIFY(!window.isPaused());
        QVERIFY(fakes.voice->calls.contains(QStringLiteral("pause")));
        QVERIFY(fakes.voice->calls.contains(QStringLiteral("resume")));

        // A text that is no number must end in a log line, whereas the 2 below goes on to the
        // voice.
        widgetNamed<QLineEdit>(window, "SkipTxtBox")->setText(QStringLiteral("x"));
        window.SkipBtn_Click();
        QVERIFY(
            widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->toPlainText().contains(QStringLiteral("Skip Error: ")));
        widgetNamed<QLineEdit>(window, "SkipTxtBox")->setText(QStringLiteral("2"));
        window.SkipBtn_Click();
        QCOMPARE(fakes.voice->calls.last(), QStringLiteral("skip:2"));

        widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(QStringLiteral("x"));
        // Ticked only so that the reset has a flag to take back; the 11 checked below shows that
        // it did.
        widgetNamed<QCheckBox>(window, "chkSpFlagNLPSpeakPunc")->setChecked(true);
        window.ResetBtn_Click();
        QCOMPARE(widgetNamed<QSlider>(window, "VolumeSldr")->value(), 80);
        // The reset goes to -4, not to the 0 shown after loading. Slider, label and voice are each
        // checked, since they could drift apart.
        QCOMPARE(widgetNamed<QSlider>(window, "RateSldr")->value(), -4);
        QCOMPARE(widgetNamed<QLabel>(window, "lblTTS_Rate")->text(), QStringLiteral("-4"));
        QCOMPARE(fakes.voice->rate(), -4);
        QCOMPARE(fakes.voice->volume(), 80);
        QCOMPARE(window.speakFlags(), 11);
        QVERIFY(widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->toPlainText().isEmpty());
        // The log is empty as well, so the reset clears it after its other steps or they write
        // nothing to it.
        QVERIFY(widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->toPlainText().isEmpty());
    }

    void aVoiceThatCannotBeMadeEndsTheStationAfterItsBox()
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        // Built by hand, with a player but no voice, to reach the start that fails. The parts have
        // to be moved in, as the player is held by a unique_ptr.
        TTSAppMain::SpeechParts parts;
        parts.voiceError = QStringLiteral("语音引擎无法启动");
        parts.backgroundPlayer = std::make_unique<FakePlayer>();
        FakeSpeechTargets targets;
        TTSAppMain window(std::move(parts), targets.targets());
        window.Form_Load({});
        QCOMPARE(boxes.messages(),
                 QStringList{QStringLiteral("Error in initialization: \n\n语音引擎无法启动\n\nShutting down.")});
        // The window asks the program to end and does not end it itself; the exact list shows that
        // nothing else was asked.
        QCOMPARE(targets.calls, QStringList{QStringLiteral("end program")});
        window.SpeakBtn_Click(SpeakNow::Caller::Operator); // no voice: nothing happens
    }

    void quitAsksTheStationsExitQuestionAndTheEditorButtonExplains()
    {
        TempProgramFolder folder;
        ScriptedDialogs boxes;
        FakeSpeechParts fakes;
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        // Leaving is only passed on as a question, because the decision belongs to the station.
        window.menuFileExit_Click();
        QCOMPARE(targets.calls, QStringList{QStringLiteral("ask to quit")}); // and nothing ended unasked
        widgetNamed<QPushButton>(window, "cmdCHvoiceEditer")->click();
        QCOMPARE(boxes.messages(), QStringList{QStringLiteral("该库没有发音编辑器")});
    }

    void aLeftButtonDragsTheWindowAndAnyReleaseEndsIt()
    {
        TempProgramFolder folder;
        FakeSpeechParts fakes;
        FakeSpeechTargets targets;
        TTSAppMain window(fakes.take(), targets.targets());
        // A known place before the first press, so that the positions below can be worked out.
        window.move(100, 100);
        window.show();
        // Only the left button may start a drag, so this move leaves the window where it is.
        QTest::mousePress(&window, Qt::RightButton, {}, QPoint(300, 20));
        QTest::mouseMove(&window, QPoint(340, 50));
        QCOMPARE(window.pos(), QPoint(100, 100));
        QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(340, 50));

        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(300, 20));
        // Built by hand to state that the left button is held. From (300, 20) to (340, 50) is 40
        // right and 30 down, so the window goes from (100, 100) to (140, 130).
        QMouseEvent moved(QEvent::MouseMove, QPointF(340, 50), window.mapToGlobal(QPointF(340, 50)), Qt::NoButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(&window, &moved);
        QCOMPARE(window.pos(), QPoint(140, 130));
        // The release of another button ends the drag too; the next move would otherwise shift the
        // window again.
        QTest::mouseRelease(&window, Qt::MiddleButton, {}, QPoint(0, 0));
        const QPoint after = window.pos();
        QMouseEvent again(QEvent::MouseMove, QPointF(0, 0), window.mapToGlobal(QPointF(0, 0)), Qt::NoButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(&window, &again);
        QCOMPARE(window.pos(), after);
    }

    // Two separate things make the window busy, a speaking voice and an open cycle. Each is tried
    // while the other is off.
    void speechIsBusyWhileTheVoiceSpeaksOrACycleIsUnderWay()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        QVERIFY(!speechBusy(window));
        window.updateSpeakControls(true, false);
        QVERIFY(speechBusy(window));
        QVERIFY(widgetNamed<QPushButton>(window, "StopBtn")->isEnabled());
        window.updateSpeakControls(false, false);
        QVERIFY(!speechBusy(window));
        // The first call changes the cycle's state, the second lets the window follow: the
        // control's timer runs and the speak button is locked although the voice is silent.
        window.afterSpeech().speechStarted();
        window.afterSpeechChanged();
        QVERIFY(speechBusy(window));
        QVERIFY(widgetNamed<QTimer>(window, "tmrMscControl")->isActive());
        QVERIFY(!widgetNamed<QPushButton>(window, "SpeakBtn")->isEnabled());
    }

    void modeControlsStoreTheOperatorsChoicesOnly()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        Class1 ini;
        ini.SpecifyIni(folder.file(QStringLiteral("【CONTROL】.ini")));

        // A choice the operator makes: a click, or an entry picked from a list.
        const auto choose = [](QComboBox *box, const QString &text) {
            box->setCurrentText(text);
            // setCurrentText does not send activated, which Qt keeps for choices made by the user,
            // so the signal is sent by hand.
            Q_EMIT box->activated(box->currentIndex());
        };
        // While loading, even real clicks store nothing, and the settings file is not so much as
        // created.
        targets.settingsLoad.setLoading(true);
        widgetNamed<QRadioButton>(window, "OptPlayTTSmode_2")->click();
        choose(widgetNamed<QComboBox>(window, "cboPlayMusicNum"), QStringLiteral("12"));
        QVERIFY(!folder.exists(QStringLiteral("【CONTROL】.ini")));

        // Values set in code are no choice.
        targets.settingsLoad.setLoading(false);
        // setChecked sends no clicked signal. Were values set by the program stored as well, a
        // change in code would overwrite the operator's choice.
        widgetNamed<QRadioButton>(window, "OptPlayTTSmode_2")->setChecked(true);
        widgetNamed<QComboBox>(window, "cboPlayMusicNum")->setCurrentText(QStringLiteral("12"));
        widgetNamed<QCheckBox>(window, "chkChangeSongToSpeak")->setChecked(true);
        QVERIFY(!folder.exists(QStringLiteral("【CONTROL】.ini")));

        widgetNamed<QRadioButton>(window, "OptPlayTTSmode_1")->click();
        choose(widgetNamed<QComboBox>(window, "cboPlayMusicNum"), QStringLiteral("7"));
        choose(widgetNamed<QComboBox>(window, "cboTimeCountplayTTS"), QStringLiteral("60"));
        // The box is still ticked from above. It is cleared first, so that the click ticks it and
        // 1 is stored.
        widgetNamed<QCheckBox>(window, "chkChangeSongToSpeak")->setChecked(false);
        widgetNamed<QCheckBox>(window, "chkChangeSongToSpeak")->click();
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("PlayTTSmode")), QStringLiteral("1"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("MusicNumControl")), QStringLiteral("7"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("intervalCountTTS")), QStringLiteral("60"));
        QCOMPARE(ini.ReadString(QStringLiteral("TTS_SET"), QStringLiteral("ChangeSongToSpeak")), QStringLiteral("1"));
    }

    void combosRefuseTextsThatAreNotChoices()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        widgetNamed<QComboBox>(window, "cboPlayMusicNum")->setCurrentText(QStringLiteral("5"));
        // In a box that cannot be edited, setCurrentText ignores a text that is not in the list,
        // so the 5 stays.
        widgetNamed<QComboBox>(window, "cboPlayMusicNum")->setCurrentText(QStringLiteral("61"));
        QCOMPARE(widgetNamed<QComboBox>(window, "cboPlayMusicNum")->currentText(), QStringLiteral("5"));
        widgetNamed<QComboBox>(window, "cboTimeCountplayTTS")->setCurrentText(QStringLiteral("9"));
        // The list runs from 10 to 9999, which makes 9990 entries, the last at index 9989. The 9
        // tried above lies just below it.
        QCOMPARE(widgetNamed<QComboBox>(window, "cboTimeCountplayTTS")->count(), 9990);
        QCOMPARE(widgetNamed<QComboBox>(window, "cboTimeCountplayTTS")->itemText(9989), QStringLiteral("9999"));
    }

    // The speech task lists' models and the script list in the window's grids:
    // columns as wide as their twips and never narrower than their titles, a
    // column of 0 twips hidden; the grid's clicks ask for the task commands.
    void taskGridsShowTheListsModelsAndAskForCommands()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        // The views do not own their models. Both models go before the window here, and a Qt view
        // lets go of a model that is destroyed.
        QStandardItemModel tasks(2, 3);
        tasks.setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("名称"), QStringLiteral("开始时间")});
        QStandardItemModel waiting(3, 3);
        waiting.setHorizontalHeaderLabels({QStringLiteral("序号"), QStringLiteral("时间"), QStringLiteral("主题")});
        // At 15 twips to a pixel, 1200 becomes 80 and 2850 becomes 190. The 15 would be a single
        // pixel, so the title decides that width, and the 0 hides its column.
        window.showSpeechModels(tasks, {480, 0, 1200}, waiting, {480, 15, 2850});
        auto *grid = widgetNamed<QTableView>(window, "TTS_HFGD_M");
        auto *list = widgetNamed<QTableView>(window, "HF_WaitList");
        QCOMPARE(grid->model(), &tasks);
        QVERIFY(grid->isColumnHidden(1) && !grid->isColumnHidden(2));
        QCOMPARE(grid->columnWidth(2), 80);
        QCOMPARE(list->columnWidth(2), 190);
        QVERIFY(list->columnWidth(1) > 1); // its title's width
        QVERIFY(list->verticalHeader()->isHidden());
        auto *scripts = widgetNamed<QTableView>(window, "HFGd_Presentation");
        // The script grid gets no model from the test; its hidden columns are set by the window
        // itself.
        QVERIFY(scripts->isColumnHidden(2) && scripts->isColumnHidden(4) && !scripts->isColumnHidden(1));

        grid->setCurrentIndex(tasks.index(1, 0));
        QCOMPARE(window.currentTaskRow(), 1);
        // Locks the grid along with the delete button, so the row cannot be changed meanwhile.
        window.enableTaskDelete(false);
        QVERIFY(!grid->isEnabled() && !widgetNamed<QPushButton>(window, "cmdTTSTask_1")->isEnabled());
        window.selectWaitingRow(2, false);
        QCOMPARE(list->currentIndex().row(), 2);
        window.showMaxRowsTip(QStringLiteral("不能超出3000条"), true);
        QCOMPARE(widgetNamed<QLabel>(window, "lblMaxRowsTips")->text(), QStringLiteral("不能超出3000条"));

        QSignalSpy commands(&window, &TTSAppMain::speechTaskCommand);
        QSignalSpy sorts(&window, &TTSAppMain::sortTasksByStart);
        QSignalSpy plays(&window, &TTSAppMain::playSelectedTask);
        // Only a click on the start time, column 2, asks for sorting. The click on column 1 must
        // add nothing, hence a count of 1.
        Q_EMIT grid->horizontalHeader()->sectionClicked(2);
        Q_EMIT grid->horizontalHeader()->sectionClicked(1);
        QCOMPARE(sorts.count(), 1);
        widgetNamed<QAction>(window, "menuDelTask")->trigger();
        widgetNamed<QAction>(window, "menuPlayTask")->trigger();
        QCOMPARE(commands.count(), 1);
        // The command's number is the signal's first argument, and deleting is 1. Playing has a
        // signal of its own and does not add to the commands.
        QCOMPARE(commands.first().first().toInt(), 1);
        QCOMPARE(plays.count(), 1);
    }

    void closingOnlyHides()
    {
        TempProgramFolder folder;
        FakeSpeechTargets targets;
        TTSAppMain window(targets.targets());
        window.show();
        window.Form_Load({5});
        // close() returns false when the close event is refused: the window is hidden but lives
        // on.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        // The waiting list load must survive the closing, or the lists would not be loaded at all.
        QVERIFY(widgetNamed<QTimer>(window, "tmr_TTS_RunDelay")->isActive());
    }
};

QTEST_MAIN(TTSAppMainTest)
#include "ttsappmain_test.moc"
