#pragma once

class MusicLevel;
class PlayNowTarget;
class SpeechBusySigns;
class TaskClock;
class TaskClockTarget;
struct MediaTask;

// 立即播放: plays a task of the grid at once, whatever its start time. Its
// media (the preview list) go into the main play list and start, its
// pictures go to the picture show, its volume and play mode apply and the
// play window comes up. Sets no end time (a running task still ends at its
// own), makes no fade-in of its own and marks no row.
class PlayNow {
public:
    // Everything given must outlive this object.
    PlayNow(TaskClock &clock, TaskClockTarget &target, PlayNowTarget &playList, const SpeechBusySigns &speech,
            MusicLevel &music);

    // The steps of 立即播放 for the task of the grid's current row.
    void mnuPlayOne_Click(const MediaTask &task);

private:
    TaskClock &m_clock;
    TaskClockTarget &m_target;
    PlayNowTarget &m_playList;
    const SpeechBusySigns &m_speech;
    MusicLevel &m_music;
};
