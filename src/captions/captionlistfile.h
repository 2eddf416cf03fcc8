#pragma once

#include <QList>
#include <QString>

// One caption of 【SCROLL】.ini, its values as stored.
struct CaptionItem {
    QString content;
    QString startTime; // "HH:mm:ss"
    QString endTime;   // "HH:mm:ss"
    QString swicth;    // "开" or "关"

    bool operator==(const CaptionItem &) const = default;
};

struct CaptionListRead {
    QList<CaptionItem> items;
    bool readable = true; // false when the file exists but could not be read
};

// The caption list file: sections "Scroll1" to "Scroll<n>" in list order
// with the keys content, startTime, endTime and swicth (spelled so).
namespace CaptionListFile {

// The sections "Scroll1" to "Scroll<count + 1>" (one gap in the numbering is
// bridged) in number order, every value whole; a section whose content is
// blank is no caption. Line breaks and tabs are dropped from the texts.
CaptionListRead read(const QString &path);

// Replaces the file at once by the items as sections 1 to n, each with its
// four keys in order. False (file as it was) when it could not be written.
bool write(const QString &path, const QList<CaptionItem> &items, QString *error = nullptr);

} // namespace CaptionListFile
