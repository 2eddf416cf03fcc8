/*
 * Turns a caption list into numbered INI sections and back. Both directions take their section
 * names from one helper, so the numbering agrees. Writing builds a new document in memory and
 * reaches the disk in its last step, so a refused value leaves the old file alone.
 */
#include "captions/captionlistfile.h"

#include "captions/captiontext.h"
#include "store/inidocument.h"

namespace {
QString sectionName(qsizetype number)
{
    return QStringLiteral("Scroll") + QString::number(number);
}
} // namespace

namespace CaptionListFile {

CaptionListRead read(const QString &path)
{
    const std::optional<IniDocument> doc = IniDocument::load(path);
    if (!doc)
        return {{}, false};
    CaptionListRead list;
    const qsizetype count = doc->sectionNames().size();
    // With Scroll1 and Scroll3 the count is 2, and going on to 3 finds both.
    for (qsizetype k = 1; k <= count + 1; ++k) {
        const QString section = sectionName(k);
        const auto value = [&](const QString &key) { return doc->value(section, key).value_or(QString()); };
        const QString content = CaptionText::oneLine(value(QStringLiteral("content")));
        // Skips the section and goes on, since later numbers may hold captions.
        if (content.trimmed().isEmpty())
            continue;
        list.items.append({content, value(QStringLiteral("startTime")), value(QStringLiteral("endTime")),
                           value(QStringLiteral("swicth"))});
    }
    return list;
}

bool write(const QString &path, const QList<CaptionItem> &items, QString *error)
{
    IniDocument doc;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString section = sectionName(i + 1);
        const CaptionItem &item = items[i];
        const bool stored = doc.setValue(section, QStringLiteral("content"), CaptionText::oneLine(item.content)) &&
                            doc.setValue(section, QStringLiteral("startTime"), item.startTime) &&
                            doc.setValue(section, QStringLiteral("endTime"), item.endTime) &&
                            doc.setValue(section, QStringLiteral("swicth"), item.swicth);
        // The chain stops at the first refused value, and the error names the section.
        if (!stored) {
            if (error)
                *error = section + QStringLiteral("含有无法保存的字符");
            return false;
        }
    }
    return doc.save(path, error);
}

} // namespace CaptionListFile
