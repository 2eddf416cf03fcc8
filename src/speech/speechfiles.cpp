/*
 * Moves text and audio between the speech window and files: text files are read into the box, a
 * wave file's path can be put there, and the box's text can be synthesised to a file. Saving is
 * the one action that outlasts its call: menuFileSaveToWave_Click starts it and sets m_saving, and
 * the voice's waveWritten signal ends it. A failure at either point goes through saveFailed.
 */
#include "speech/speechfiles.h"

#include "common/modalbusyscope.h"
#include "platform/dialogservice.h"
#include "platform/speechaudioformat.h"
#include "platform/speechvoice.h"
#include "speech/ttsappmain.h"
#include "store/messagelog.h"

namespace {
// Both letter cases: the file system tells them apart, the operator does not.
const QString waveFilter = QStringLiteral("Wave Files (*.wav *.WAV)");
const QString waveFilters = QStringLiteral("All Files (*);;") + waveFilter;
const QString textFilter = QStringLiteral("Text, XML Files (*.txt *.xml *.TXT *.XML)");
const QString importFilter = QStringLiteral("txt Files (*.txt *.TXT)");
constexpr int defaultFormat = 19; // SAFT16kHz16BitStereo
} // namespace

SpeechFiles::SpeechFiles(TTSAppMain &window, QObject *parent)
    : QObject(parent),
      m_window(window)
{
    // The window may have no voice; then nothing is connected, and saving is refused for the same
    // reason.
    if (window.Voice)
        connect(window.Voice, &SpeechVoice::waveWritten, this, &SpeechFiles::waveWritten);
}

std::optional<ImportedText> SpeechFiles::importTextFile()
{
    // Lives until the return, so it covers both the dialog and the reading of the file.
    ModalBusyScope busy;
    return ImportedText::read(dialogs().openFile(QStringLiteral("导入文本内容"), importFilter, importFilter));
}

void SpeechFiles::cmdImportTXT_Click()
{
    // Without a result the box keeps its text.
    if (const std::optional<ImportedText> imported = importTextFile())
        m_window.setSpeechText(imported->text);
}

void SpeechFiles::cmdNone_Click()
{
    m_window.setSpeechText(QString());
    m_window.showWordCount(QStringLiteral("字数:"));
}

void SpeechFiles::menuFileOpenText_Click()
{
    const QString path = dialogs().openFile(QStringLiteral("Open a Text File"),
                                            QStringLiteral("All Files (*);;") + textFilter, textFilter);
    // An empty path ends quietly, while a chosen file that cannot be read leaves a debug line.
    if (path.isEmpty())
        return;
    if (const std::optional<ImportedText> imported = ImportedText::read(path))
        m_window.setSpeechText(imported->text);
    else
        m_window.addDebugText(QStringLiteral("Open file: "), QStringLiteral("无法读取 ") + path);
}

void SpeechFiles::menuFileSpeakWave_Click()
{
    const QString path = dialogs().openFile(QStringLiteral("Speak a Wave File"), waveFilters, waveFilter);
    if (!path.isEmpty()) {
        m_window.addDebugText(QStringLiteral("Speak .wav file"), QString());
        // Only the path goes into the box; nothing is spoken yet. The speak-now sequence later
        // takes a text ending in ".wav" as a file to play.
        m_window.setSpeechText(path);
    }
    m_window.updateSpeakControls(false, m_window.isPaused());
}

void SpeechFiles::menuFileSaveToWave_Click()
{
    // One save at a time, and none while a speech is busy.
    if (m_saving || !m_window.Voice || speechBusy(m_window))
        return;
    const QString path = dialogs().saveFile(QStringLiteral("Save to a Wave File"), waveFilters, waveFilter);
    if (path.isEmpty())
        return;
    const int chosen = m_window.outputFormat();
    // A chosen format that speechAudioFormat does not know is replaced by the default.
    const int format = speechAudioFormat(chosen) ? chosen : defaultFormat;
    m_window.addDebugText(QStringLiteral("Save to .wav file"), QString());
    QString error;
    if (!m_window.Voice->synthesizeWave(m_window.speechText(), m_window.speakFlags(), format, path, &error)) {
        saveFailed(error);
        return;
    }
    // Set only once the synthesis has started; after a refused start it stays false and the
    // controls need no update.
    m_saving = true;
    m_window.updateSpeakControls(m_window.isSpeaking(), m_window.isPaused());
}

void SpeechFiles::waveWritten(const QString &error)
{
    // A report that arrives with no save under way is ignored.
    if (!m_saving)
        return;
    // Ends the save before a dialog opens, so the flag and the controls are already up to date
    // while the message shows.
    endSave();
    if (!error.isEmpty()) {
        saveFailed(error);
        return;
    }
    dialogs().showMessage(QStringLiteral("合成语音文件成功保存!"), QStringLiteral("文件保存"));
}

void SpeechFiles::endSave()
{
    m_saving = false;
    m_window.updateSpeakControls(m_window.isSpeaking(), m_window.isPaused());
}

void SpeechFiles::saveFailed(const QString &why)
{
    // Both written records are made before the dialog, so they do not wait for the operator's
    // answer.
    m_window.addDebugText(QStringLiteral("Save to Wave file Error: "), why);
    logLine(QStringLiteral("合成语音文件保存失败: ") + why);
    dialogs().showMessage(QStringLiteral("合成语音文件保存失败: ") + why, QStringLiteral("文件保存"));
}
