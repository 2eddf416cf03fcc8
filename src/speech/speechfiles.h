#pragma once

#include "common/importedtext.h"

#include <QObject>
#include <QString>

#include <optional>

class TTSAppMain;

// The speech window's file operations: importing a text file into a speech
// text box, Open Text File, Speak Wave File and Save To Wave File. Saving
// synthesises on the engine's thread and writes on a thread of its own; the
// window keeps running meanwhile and the save counts as speech work. A
// failed save goes to the message log.
class SpeechFiles : public QObject {
    Q_OBJECT
public:
    explicit SpeechFiles(TTSAppMain &window, QObject *parent = nullptr);

    // A text file the operator picks, with the topic its name gives; nullopt
    // on cancel or when it cannot be read, and the caller keeps its text.
    static std::optional<ImportedText> importTextFile();

    void cmdImportTXT_Click();
    void cmdNone_Click();
    void menuFileOpenText_Click();
    void menuFileSpeakWave_Click();
    void menuFileSaveToWave_Click();

    bool saving() const { return m_saving; }

private:
    void waveWritten(const QString &error);
    void saveFailed(const QString &why);
    void endSave();

    TTSAppMain &m_window;
    bool m_saving = false;
};
