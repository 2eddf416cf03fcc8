#include "tasks/playnow.h"

#include "common/speechbusysigns.h"
#include "common/stationglobals.h"
#include "platform/streamaddress.h"
#include "store/leadingnumber.h"
#include "tasks/mediatask.h"
#include "tasks/taskclock.h"
#include "tasks/taskclocktarget.h"

#include <algorithm>

PlayNow::PlayNow(TaskClock &clock, TaskClockTarget &target, const SpeechBusySigns &speech, Hooks hooks)
    : m_clock(clock), m_target(target), m_speech(speech), m_hooks(std::move(hooks))
{
}

void PlayNow::mnuPlayOne_Click(const MediaTask &task)
{
    m_clock.playingTaskName(task.name);
    playNowMark = true;
    const int volume = std::clamp(leadingInt(task.type), 0, 100);
    // Under a speech the speech service restores this volume when it ends.
    if (speechBusy(m_speech))
        savedMusicVolume = volume;
    else
        m_target.setVolume(volume);
    m_clock.subPlayMode(task.recurrence);
    m_target.emptyPlayList();
    if (m_hooks.appendPreviewList)
        m_hooks.appendPreviewList();
    if (m_hooks.playListCount && m_hooks.playListCount() > 0)
        m_target.playFirstOrRandom();
    m_target.setTaskPictures({});
    m_clock.getPicIni(task.name);
    m_target.startTaskPictureShow();
    const QString entry = m_hooks.selectedEntry ? m_hooks.selectedEntry() : QString();
    if (isAudioItem(entry) && m_hooks.showVideoArea)
        m_hooks.showVideoArea(m_target.pictureCount() == 0);
    m_target.showPlayWindowAndOverlay();
}
