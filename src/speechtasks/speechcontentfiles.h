#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The speech content files: for each task the file of its name plus ".ini"
// in the program folder, holding the words to speak or the path of a .wav
// file. A name is found with letter case ignored, as the Windows forerunner
// may have left the file; the folder is listed once per object, so one
// object serves one load.
class SpeechContentFiles {
public:
    explicit SpeechContentFiles(QString folder);
    // The program folder's content files.
    static SpeechContentFiles station();

    // The whole text of the task's content file, CR LF included; empty when
    // the file is missing or cannot be read. nullopt when the name fails the
    // name test: no path is built from it.
    std::optional<QString> readINIcnt(const QString &strNameTask);

    // The file of the name in the folder (found with case ignored, else the
    // exact name); nullopt when the name fails the name test.
    std::optional<QString> pathOf(const QString &strNameTask);

private:
    QString m_folder;
    std::optional<QHash<QString, QString>> m_byFoldedName; // lower-case name -> name in the folder
};
