#include "common/filefilter.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList qtPatterns(const QString &pipePatterns)
{
    QStringList out;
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
        add(p.toLower());
        add(p.toUpper());
        add(p);
    }
    return out;
}

QString plainDescription(const QString &desc)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    return QString(desc).remove(trailingPatterns).trimmed();
}

} // namespace

QtFileFilter toQtFileFilter(const QString &pipeFilter, int selectedPair)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList entries;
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
    if (!entries.isEmpty())
        result.selectedFilter = (selectedPair >= 1 && selectedPair <= entries.size()) ? entries.at(selectedPair - 1)
                                                                                       : entries.first();
    return result;
}
