/*
 * Stateless rules: the caller passes the selected row, the entry count and the mode, and gets back
 * a row or a step to carry out itself. Rows count from 0, and -1 stands for no row, both going in
 * and coming out. The short names are made entry by entry in the same order, so a row number means
 * the same entry in both lists.
 */
#include "playback/playlistrules.h"

#include "platform/mediaplayer.h"

#include <QtGlobal>

#include <cmath>

namespace PlayListRules {

QString playModeCaption(PlayMode mode)
{
    switch (mode) {
    case PlayMode::Sequential: return QStringLiteral("顺序");
    case PlayMode::Loop: return QStringLiteral("循环");
    case PlayMode::Random: break;
    }
    return QStringLiteral("随机");
}

PlayMode nextPlayMode(PlayMode mode)
{
    switch (mode) {
    case PlayMode::Loop: return PlayMode::Random;
    case PlayMode::Random: return PlayMode::Sequential;
    case PlayMode::Sequential: break;
    }
    return PlayMode::Loop;
}

ItemStep nextItemStep(int playState, PlayMode mode, int selected, int count)
{
    if (playState != MediaPlayer::Ready && playState != MediaPlayer::Stopped)
        return {ItemStep::Wait};
    // Decided before count is looked at, so an empty list also gives PlayRandom; randomIndex
    // answers -1 for it.
    if (mode == PlayMode::Random)
        return {ItemStep::PlayRandom};
    // With nothing selected in an empty list, -1 + 1 >= 0 holds, so the empty case is caught in
    // here.
    if (selected + 1 >= count) {
        if (count == 0)
            return {ItemStep::Nothing};
        if (mode == PlayMode::Sequential)
            return {ItemStep::StopList};
        return {ItemStep::Play, 0};
    }
    return {ItemStep::Play, selected < 0 ? 0 : selected + 1};
}

int jumpIndex(int selected, int count, int intModeAdd, int intModeReduce)
{
    if (count <= 0)
        return -1;
    const int last = count - 1;
    if (selected < last) {
        // With 5 entries and row 2 selected, next gives 2 + 1 - 0 = 3 and previous 2 + 1 - 2 = 1.
        const int index = selected + intModeAdd - intModeReduce;
        // Previous from the first entry (or with nothing selected) wraps to the last.
        return index < 0 ? last : index;
    }
    if (intModeReduce > intModeAdd) {
        // A single entry gives -1 here and so stays on row 0.
        const int index = last - 1;
        return index < 0 ? last : index;
    }
    return 0;
}

int randomIndex(double r, int count)
{
    if (count <= 0)
        return -1;
    return qBound(0, static_cast<int>(std::floor(r * count)), count - 1);
}

QString shortName(const QString &entry)
{
    // Without a slash both searches give -1, and the whole entry is kept.
    const qsizetype cut = qMax(entry.lastIndexOf(QLatin1Char('/')), entry.lastIndexOf(QLatin1Char('\\')));
    return entry.mid(cut + 1);
}

QStringList shortNames(const QStringList &entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const QString &entry : entries)
        names.append(shortName(entry));
    return names;
}

bool shortListInStep(const QStringList &full, const QStringList &shortList)
{
    return shortNames(full) == shortList;
}

} // namespace PlayListRules
