/*
 * Holds the fakes' methods that do more than record their own name: they also update the
 * remembered state, join lists into one line or merge settings.
 */
#include "tasktargetfakes.h"

QStringList RecordingTaskTarget::callsFrom(const QString &prefix) const
{
    // The match is by prefix and the matching call is included; no match gives an empty list. The
    // prefix showPlayWindow also finds showPlayWindowAndOverlay.
    for (qsizetype i = 0; i < calls.size(); ++i)
        if (calls.at(i).startsWith(prefix))
            return calls.mid(i);
    return {};
}

void RecordingTaskTarget::showPlayWindow()
{
    playWindowShown = true;
    record(QStringLiteral("showPlayWindow"));
}

void RecordingTaskTarget::showPlayWindowAndOverlay()
{
    playWindowShown = true;
    record(QStringLiteral("showPlayWindowAndOverlay"));
}

void RecordingTaskTarget::hidePlayWindowAndOverlay()
{
    playWindowShown = false;
    record(QStringLiteral("hidePlayWindowAndOverlay"));
}

void RecordingTaskTarget::appendToPlayList(const QStringList &entries)
{
    record(QStringLiteral("appendToPlayList"), entries.join(QLatin1Char('|')));
}

// Both numbers are recorded, so a test sees whether the music level already held its target when
// the fade began.
void RecordingTaskTarget::startFadeIn(int target)
{
    // The fade-in reads its target from the music level.
    record(QStringLiteral("startFadeIn"), QStringLiteral("%1/%2").arg(target).arg(music.fadeTarget()));
}

void RecordingTaskTarget::setTaskPictures(const QStringList &list)
{
    pictures = int(list.size());
    record(QStringLiteral("setTaskPictures"), list.join(QLatin1Char('|')));
}

void RecordingTaskTarget::setPictureShowSaveEnabled(bool enabled)
{
    record(QStringLiteral("setPictureShowSaveEnabled"), enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

void RecordingTaskTarget::startPictureShow()
{
    // Both kinds of start share one call name and differ in the argument, music or pictures.
    record(QStringLiteral("startPictureShow"), QStringLiteral("music"));
}

void RecordingTaskTarget::startTaskPictureShow()
{
    // The picture show leaves the play list alone.
    record(QStringLiteral("startPictureShow"), QStringLiteral("pictures"));
}

DayGateSettings FakeTaskOptions::dayGateSettings() const
{
    // The period and picture show held in gate are overwritten, so setting them there has no
    // effect.
    DayGateSettings s = gate;
    s.period = period;
    s.pictureShow = pictureShow;
    return s;
}
