#pragma once

#include <QString>

#include <optional>

// A text file the operator picked to import into a speech text box (the
// speech console, the script editor, the speech task editor).
struct ImportedText {
    QString text;
    // The file's name without its folder and its last four characters (the
    // extension with its dot), for the script editor's topic box; empty when
    // the name is no longer than that, and the box then stays as it was.
    QString topic;

    // The file at path, read whole, in UTF-8 or the code page as
    // TextCodec::decodeImported tells. nullopt when path is empty (the dialog
    // was cancelled) or the file cannot be read: the caller keeps its text.
    static std::optional<ImportedText> read(const QString &path);
};
