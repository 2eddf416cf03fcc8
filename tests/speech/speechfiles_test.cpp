/*
 * Checks the buttons and menu entries that fill the text box from a file, put a wav path into it,
 * or write the speech to a wave file. The file dialogs are scripted: a test queues a path before
 * the click, and a click with nothing queued counts as cancelled. Saving has two halves, the click
 * that starts the voice and the waveWritten signal the test sends itself; the window is busy
 * between them.
 */
#include "fakes/fakespeechparts.h"
#include "fakes/fakespeechtargets.h"
#include "fakes/scripteddialogs.h"
#include "fakes/tempprogramfolder.h"
#include "fakes/widgetlookup.h"
#include "speech/speechfiles.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The window on fake parts with a known text in its box, so a text that was kept can be told from
// one that was replaced.
struct Console {
    TempProgramFolder folder;
    ScriptedDialogs boxes;
    FakeSpeechParts fakes;
    // Bound before take() gives the parts to the window, so the tests can still read the voice's
    // calls and send its signals.
    FakeSpeechVoice &voice = *fakes.voice;
    FakeSpeechTargets targets;
    TTSAppMain window{fakes.take(), targets.targets()};

    Console()
    {
        window.Form_Load({});
        widgetNamed<QPlainTextEdit>(window, "MainTxtBox")->setPlainText(QStringLiteral("原来的"));
    }
    QString debugLog() const { return widgetNamed<QPlainTextEdit>(window, "DebugTxtBox")->toPlainText(); }
};
} // namespace

class SpeechFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importKeepsTheTextOnCancelOrAnUnreadableFile()
    {
        Console c;
        // The file begins with the three bytes of a UTF-8 byte order mark. The import must drop
        // them, as the text expected below has only the four characters.
        c.folder.writeBytes(QStringLiteral("开业致辞.txt"), QByteArray("\xEF\xBB\xBF各位来宾"));
        widgetNamed<QPushButton>(c.window, "cmdImportTXT")->click(); // cancelled
        // This name is never written to the folder, so the dialog succeeds and the reading fails.
        c.boxes.answerFile(c.folder.file(QStringLiteral("gone.txt")));
        widgetNamed<QPushButton>(c.window, "cmdImportTXT")->click();
        // One check covers both the cancelled and the failed import, since either would have
        // changed the text.
        QCOMPARE(widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->toPlainText(), QStringLiteral("原来的"));
        c.boxes.answerFile(c.folder.file(QStringLiteral("开业致辞.txt")));
        widgetNamed<QPushButton>(c.window, "cmdImportTXT")->click();
        QCOMPARE(widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->toPlainText(), QStringLiteral("各位来宾"));
        QCOMPARE(c.boxes.asked.last().text, QStringLiteral("导入文本内容"));
        // Each dialog counts as busy while open and must give that back, also after a cancel or a
        // failed read.
        QVERIFY(!c.boxes.modalBusy().busy());
    }

    void openTextAndSpeakWaveFillTheBoxAndSpeakNothing()
    {
        Console c;
        // Markup is brought in as plain text, tags included.
        c.folder.writeBytes(QStringLiteral("稿.xml"), QByteArray("<rate speed=\"2\">好</rate>"));
        c.boxes.answerFile(c.folder.file(QStringLiteral("稿.xml")));
        widgetNamed<QAction>(c.window, "menuFileOpenText")->trigger();
        QCOMPARE(widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->toPlainText(),
                 QStringLiteral("<rate speed=\"2\">好</rate>"));
        c.boxes.answerFile(c.folder.file(QStringLiteral("gone.txt")));
        widgetNamed<QAction>(c.window, "menuFileOpenText")->trigger();
        QVERIFY(c.debugLog().contains(QStringLiteral("Open file: ")));

        // The button takes the chosen path itself as the text; this test makes no such file.
        c.boxes.answerFile(QStringLiteral("/sounds/bell.WAV"));
        widgetNamed<QPushButton>(c.window, "cmdOpenWavFile")->click();
        QCOMPARE(widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->toPlainText(),
                 QStringLiteral("/sounds/bell.WAV"));
        // Name filters can tell upper from lower case, as on Linux, so both spellings are listed.
        QVERIFY(c.boxes.lastSelectedFilter.contains(QStringLiteral("*.wav")));
        QVERIFY(c.boxes.lastSelectedFilter.contains(QStringLiteral("*.WAV")));
        QVERIFY(c.voice.texts.isEmpty());
        QVERIFY(c.debugLog().contains(QStringLiteral("Speak .wav file")));
    }

    void saveWritesTheChosenFormatWhileTheStationCountsItBusy()
    {
        Console c;
        widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->setPlainText(QStringLiteral("%Time 到了"));
        // The entry is found by its text, so the test does not depend on the order of the list.
        widgetNamed<QComboBox>(c.window, "FormatCB")
            ->setCurrentIndex(
                widgetNamed<QComboBox>(c.window, "FormatCB")->findText(QStringLiteral("SAFT8kHz8BitMono")));
        const QString path = c.folder.file(QStringLiteral("speech")); // no extension added
        c.boxes.answerFile(path);
        widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->click();
        // The call reads flags, format number and text: 11 is the window's default, 4 belongs to
        // the chosen format. %Time is not turned into a time as it is when speaking.
        QCOMPARE(c.voice.calls.last(), QStringLiteral("wave:11:4:%Time 到了")); // the text unchanged
        QVERIFY(speechBusy(c.window));
        QVERIFY(!widgetNamed<QPushButton>(c.window, "SpeakBtn")->isEnabled());
        // The button and the menu entry start the same save, so both are locked until the file is
        // done.
        QVERIFY(!widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->isEnabled());
        QVERIFY(!widgetNamed<QAction>(c.window, "menuFileSaveToWave")->isEnabled());
        // Success is told only when the voice reports the end, not when the writing starts.
        QVERIFY(c.boxes.messages().isEmpty());

        QCOMPARE(c.voice.wavePath, path);
        // An empty text in this signal means no error; any other text is the reason for the
        // failure.
        Q_EMIT c.voice.waveWritten(QString());
        QCOMPARE(c.boxes.messages(), QStringList{QStringLiteral("合成语音文件成功保存!")});
        QVERIFY(!speechBusy(c.window));
        QVERIFY(widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->isEnabled());
        QVERIFY(c.debugLog().contains(QStringLiteral("Save to .wav file")));
    }

    // A save can fail at two points, when the voice reports an error after starting and when it
    // does not start at all. Either way there must be one box and one log line.
    void aSaveThatFailsSaysSo()
    {
        Console c;
        // The writing fails.
        c.boxes.answerFile(c.folder.file(QStringLiteral("a.wav")));
        widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->click();
        Q_EMIT c.voice.waveWritten(QStringLiteral("磁盘已满"));
        // The voice cannot begin.
        c.voice.speakFailure = QStringLiteral("没有可用的语音");
        c.boxes.answerFile(c.folder.file(QStringLiteral("b.wav")));
        widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->click();
        // Cleared again, so the cancelled save below cannot be mistaken for one the voice refused.
        c.voice.speakFailure.clear();
        const QStringList messages = c.boxes.messages();
        QCOMPARE(messages.size(), 2);
        for (const QString &message : messages)
            QVERIFY2(message.startsWith(QStringLiteral("合成语音文件保存失败")), qPrintable(message));
        QCOMPARE(c.debugLog().count(QStringLiteral("Save to Wave file Error: ")), 2);
        // The second failure comes without a waveWritten signal, so the window has to give up its
        // busy state by itself.
        QVERIFY(!speechBusy(c.window));

        // Cancelling asks the voice for nothing.
        c.voice.calls.clear();
        widgetNamed<QPushButton>(c.window, "cmdToSaveFile")->click();
        QVERIFY(c.voice.calls.isEmpty());
    }

    void clearEmptiesTheBoxAndTheCount()
    {
        Console c;
        widgetNamed<QPushButton>(c.window, "cmdNone")->click();
        QVERIFY(widgetNamed<QPlainTextEdit>(c.window, "MainTxtBox")->toPlainText().isEmpty());
        // The label loses its number altogether and does not show 0.
        QCOMPARE(widgetNamed<QLabel>(c.window, "Label14")->text(), QStringLiteral("字数:"));
    }
};

QTEST_MAIN(SpeechFilesTest)
#include "speechfiles_test.moc"
