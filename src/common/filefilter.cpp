/*
 * Translates pipe filters into the form Qt's file dialogs take. toQtFileFilter() splits the text
 * into description and pattern pairs, has qtPatterns() widen the patterns and plainDescription()
 * strip the old ones from the description, then joins the results.
 */
#include "common/filefilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList qtPatterns(const QString &pipePatterns)
{
    QStringList out;
    // Keeps the first of equal patterns, so the order given survives; the media filter, for one,
    // names *.mov twice.
    const auto add = [&](const QString &p) {
        if (!out.contains(p))
            out.append(p);
    };
    for (const QString &raw : pipePatterns.split(QLatin1Char(';'))) {
        const QString p = raw.trimmed();
        if (p.isEmpty())
            continue;
        if (p == QLatin1StringView("*.*") || p == QLatin1StringView("*")) {
            add(QStringLiteral("*"));
            continue;
        }
        // "*.VOB" yields "*.vob" and "*.VOB", the third add being a duplicate; a mixed "*.Mp4"
        // yields three.
        add(p.toLower());
        add(p.toUpper());
        add(p);
    }
    return out;
}

QString plainDescription(const QString &desc)
{
    // Matches only a bracket group at the very end: "ts Files (*.ts )" becomes "ts Files".
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(desc).remove(trailingPatterns).trimmed();
}

} // namespace

QtFileFilter toQtFileFilter(const QString &pipeFilter, int selectedPair)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Steps by pairs; the i + 1 bound keeps parts.at(i + 1) in range when the number of parts is
    // odd.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = qtPatterns(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        const QString desc = plainDescription(parts.at(i));
        const QString list = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        entries.append(desc.isEmpty() ? list : desc + QLatin1Char(' ') + list);
    }
    QtFileFilter result;
    result.filter = entries.join(QStringLiteral(";;"));
    // The number counts the entries kept, from 1. With one entry and the default 2, or with 0, the
    // first is taken; with no entries both fields stay empty.
    if (!entries.isEmpty())
        result.selectedFilter =
            (selectedPair >= 1 && selectedPair <= entries.size()) ? entries.at(selectedPair - 1) : entries.first();
    return result;
}

QString mediaFileFilter()
{
    // Some patterns carry a stray blank, such as "*.mp4 "; qtPatterns() trims it.
    return QStringLiteral(
        "All Files (*.*)|*.*|AV_Type Files|*.mp3;*.rmvb;*.rm;*.swf;*.mp4;*.midi;*.VOB;*.mov;*.dvd;*.mpeg;*.asf;*.wma;*.dat;"
        "*.wav;*.avi;*.mov;*.wmv;*.mid;*.rmi;*.ts;*.mkv;*.tp;*.cue;*.flac;*.ape|mp3 Files (*.mp3)|*.mp3|VOB Files "
        "(*.VOB)|*.VOB|RMVB Files (*.rmvb)|*.rmvb|RM Files (*.rm)|*.rm|Mp4 Files (*.mp4)|*.mp4 |SWF Files (*.swf)|*.swf|"
        "MIDI Files (*.midi)|*.midi|MOV Files (*.mov)|*.mov|DVD Files (*.dvd)|*.dvd|MPEG Files (*.mpeg)|*.mpeg|Asf Files "
        "(*.asf)|*.asf|Wma Files (*.wma)|*.wma|Video Files (*.dat)|*.dat|WAVE Files (*.wav)|*.wav|AVI Files "
        "(*.avi)|*.avi|Movie Files (*.mov)|*.mov|Media Files (*.wmv)|*.wmv|Mid Files (*.mid;*.rmi)|*.mid;*.rmi|ts Files "
        "(*.ts )|*.ts|mkv Files (*.mkv )|*.mkv|tp Files (*.tp )|*.tp|cue Files (*.cue )|*.cue|flac Files (*.flac "
        ")|*.flac|ape Files (*.ape )|*.ape");
}
