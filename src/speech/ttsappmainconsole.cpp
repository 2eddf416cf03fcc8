// The speech window's hidden console: the speak flags, the event log, the
// pause, skip and reset operations, and the output formats and devices.
#include "speech/ttsappmain.h"

#include "common/comboselect.h"
#include "platform/speechaudioformat.h"
#include "platform/speechvoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextCursor>

// Any nonzero boxValue sets the bit and zero clears it, with the other bits left as they were.
// With flags 11 and bit 2, a zero gives 9, and a one then gives 11 again.
int TTSAppMain::setFlagBit(int boxValue, int flags, int bit)
{
    return boxValue != 0 ? (flags | bit) : (flags & ~bit);
}

// The bit is worked out from the box's present state rather than flipped, so a repeated call does
// no harm.
void TTSAppMain::flagBox_Click(QCheckBox *box, int bit)
{
    m_speakFlags = setFlagBit(box->isChecked() ? 1 : 0, m_speakFlags, bit);
}

// Bits 8 and 16 are kept as a pair: after this runs exactly one of them is set. Unticking the box
// turns 11 into 19, and ticking it again gives 11 back.
void TTSAppMain::chkSpFlagIsXML_Click()
{
    if (chkSpFlagIsXML->isChecked())
        m_speakFlags = (m_speakFlags & ~16) | 8;
    else
        m_speakFlags = (m_speakFlags & ~8) | 16;
}

void TTSAppMain::addDebugText(const QString &message, const QString &detail)
{
    QString text = DebugTxtBox->toPlainText();
    // The log is cut in blocks of 10240 characters, so a full log is not rewritten for each new
    // line. The cut goes by characters, so the first line left may be a partial one.
    if (text.size() > 64000) {
        text.remove(0, 10240);
        DebugTxtBox->setPlainText(text);
    }
    // Fetched after a possible setPlainText, which replaces the document's text and would leave an
    // earlier cursor in the wrong place.
    QTextCursor end = DebugTxtBox->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(message + detail + QLatin1Char('\n'));
    DebugTxtBox->setTextCursor(end);
}

void TTSAppMain::logVoiceEvent(const QStringList &fields)
{
    if (chkShowEvents->isChecked())
        addDebugText(QStringLiteral("  Event: ") + fields.join(QStringLiteral(", ")), QString());
}

void TTSAppMain::selectSpokenText(int start, int length)
{
    if (chkSpFlagIsFilename->isChecked())
        return;
    const int size = int(MainTxtBox->toPlainText().size());
    // A range may end exactly at the end of the text: start 5 with length 3 fits a text of 8
    // characters. Beyond that, QTextCursor would refuse the position and a wrong stretch would be
    // marked.
    if (start < 0 || length < 0 || start + length > size) {
        addDebugText(QStringLiteral(
                         "Failed to high light words. This may be caused by too many charaters in the main text box."),
                     QString());
        return;
    }
    QTextCursor cursor = MainTxtBox->textCursor();
    // The first call moves the anchor and the position together. The second keeps the anchor, so
    // the stretch between them becomes the selection.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    MainTxtBox->setTextCursor(cursor);
}

void TTSAppMain::PauseBtn_Click()
{
    bool nowPaused = m_paused;
    // The caption chooses the action, so it must stay one of the two words that
    // updateSpeakControls writes. With another caption the paused state passes through unchanged.
    if (PauseBtn->text() == QLatin1String("Pause")) {
        addDebugText(QStringLiteral("Pause"), QString());
        if (Voice)
            Voice->pause();
        nowPaused = true;
    } else if (PauseBtn->text() == QLatin1String("Resume")) {
        addDebugText(QStringLiteral("Resume"), QString());
        if (Voice)
            Voice->resume();
        nowPaused = false;
    }
    updateSpeakControls(m_speaking, nowPaused);
}

void TTSAppMain::SkipBtn_Click()
{
    addDebugText(QStringLiteral("Skip"), QString());
    bool ok = false;
    // toShort takes -32768 to 32767. Empty text, words and numbers outside that range clear ok and
    // are logged with the not-a-number message.
    const int count = SkipTxtBox->text().trimmed().toShort(&ok);
    QString error = ok ? QString() : QStringLiteral("\"%1\" 不是数字").arg(SkipTxtBox->text());
    // A negative result from skipSentences counts as failure. Without a voice the error text stays
    // empty, and the log shows the bare prefix.
    if (ok && (!Voice || Voice->skipSentences(count, &error) < 0))
        ok = false;
    if (!ok)
        addDebugText(QStringLiteral("Skip Error: "), error);
}

void TTSAppMain::ResetBtn_Click()
{
    if (AudioOutputCB->count() > 0) {
        // Going through -1 makes currentIndexChanged fire even when entry 0 was already chosen.
        // AudioOutputCB_Click ignores the -1 and acts on the 0.
        AudioOutputCB->setCurrentIndex(-1);
        AudioOutputCB->setCurrentIndex(0);
    }
    // Comes after the list's signals, so -1 is the last output the voice is given, while the list
    // shows its first entry.
    if (Voice)
        Voice->setAudioOutput(-1, nullptr);
    if (VoiceCB->count() > 0)
        VoiceCB->setCurrentIndex(0);
    selectText(FormatCB, QStringLiteral("SAFT16kHz16BitStereo"));
    MainTxtBox->clear();
    VolumeSldr->setValue(80);
    // The slider reports a change only when its value differs, so the voice is told directly in
    // case the slider already stood at 80. The rate below is handled the same way.
    if (Voice)
        Voice->setVolume(VolumeSldr->value());
    RateSldr->setValue(-4);
    if (Voice)
        Voice->setRate(RateSldr->value());
    // 11 is 1 + 2 + 8, the bits of the three boxes ticked below. It is set outright because a box
    // already in the wanted state sends no toggled signal.
    m_speakFlags = 11;
    chkSpFlagAync->setChecked(true);
    chkSpFlagPurgeBeforeSpeak->setChecked(true);
    chkSpFlagIsXML->setChecked(true);
    chkSpFlagIsFilename->setChecked(false);
    chkSpFlagNLPSpeakPunc->setChecked(false);
    chkSpFlagPersistXML->setChecked(false);
    DebugTxtBox->clear();
    SkipTxtBox->setText(QStringLiteral("0"));
    // m_paused has to be tested before updateSpeakControls, which clears it.
    if (m_paused && Voice)
        Voice->resume();
    updateSpeakControls(false, false);
}

void TTSAppMain::addFormatItem(const QString &name, int code)
{
    FormatCB->addItem(name, code);
}

void TTSAppMain::fillFormatList()
{
    const QSignalBlocker quiet(FormatCB); // listing is not choosing
    for (const SpeechAudioFormat &format : speechAudioFormats())
        addFormatItem(format.name, format.code);
    // Adding the first item to an empty combo box selects it, so the choice is taken back while
    // signals are still blocked.
    FormatCB->setCurrentIndex(-1);
}

void TTSAppMain::FormatCB_Click()
{
    // Live speech plays in the engine's own format (the player converts for
    // the device); the chosen format is what WAV files are written in.
    const int code = FormatCB->currentData().toInt();
    // With no entry chosen the code reads as 0, so the index is tested first and an empty choice
    // is not reported as an unknown format.
    if (FormatCB->currentIndex() >= 0 && !speechAudioFormat(code))
        addDebugText(QStringLiteral("Set format error: "), QStringLiteral("未知的格式 %1").arg(code));
}

void TTSAppMain::AudioOutputCB_Click()
{
    if (!Voice || AudioOutputCB->currentIndex() < 0)
        return;
    QString error;
    // The row in the list serves as the device's index. When the list is disabled the voice is not
    // asked, error stays empty and the fixed text is logged.
    if (!AudioOutputCB->isEnabled() || !Voice->setAudioOutput(AudioOutputCB->currentIndex(), &error)) {
        addDebugText(QStringLiteral("Set audio output error: "),
                     error.isEmpty() ? QStringLiteral("没有可用的音频输出") : error);
        return;
    }
    FormatCB_Click();
}
