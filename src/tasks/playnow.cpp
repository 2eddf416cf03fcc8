/*
 * Starts a chosen task immediately by driving the same clock helpers and player target as a timed
 * start, but without setting the clock's end time. Volume and play mode go first, then the play
 * list, then the pictures.
 */
#include "tasks/playnow.h"

#include "common/speechbusysigns.h"
#include "common/musiclevel.h"
#include "platform/streamaddress.h"
#include "store/leadingnumber.h"
#include "tasks/mediatask.h"
#include "tasks/taskclock.h"
#include "tasks/playnowtarget.h"
#include "tasks/taskclocktarget.h"

#include <algorithm>

PlayNow::PlayNow(TaskClock &clock, TaskClockTarget &target, PlayNowTarget &playList, const SpeechBusySigns &speech,
                 MusicLevel &music)
    : m_clock(clock),
      m_target(target),
      m_playList(playList),
      m_speech(speech),
      m_music(music)
{
}

void PlayNow::mnuPlayOne_Click(const MediaTask &task)
{
    m_clock.playingTaskName(task.name);
    // A stored 150 is brought down to 100.
    const int volume = std::clamp(leadingInt(task.type), 0, 100);
    // Under a speech the speech service restores this volume when it ends.
    if (speechBusy(m_speech))
        m_music.restoreAfterSpeech(volume);
    else
        m_target.setVolume(volume);
    m_clock.subPlayMode(task.recurrence);
    // Emptied first, so that play starts among this task's media alone.
    m_target.emptyPlayList();
    m_playList.appendPreviewList();
    if (m_playList.playListCount() > 0)
        m_target.playFirstOrRandom();
    m_target.setTaskPictures({});
    m_clock.getPicIni(task.name);
    m_target.startTaskPictureShow();
    // Comes after getPicIni, so the count is that of this task's pictures. Audio with pictures
    // hides the video area; an entry that is not audio leaves it as it is.
    if (isAudioItem(m_playList.selectedEntry()))
        m_playList.showVideoArea(m_target.pictureCount() == 0);
    m_target.showPlayWindowAndOverlay();
}
