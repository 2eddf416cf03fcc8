#include "speech/afterspeechcontrol.h"

#include "common/speechbusystate.h"
#include "common/musiclevel.h"
#include "common/songssincespeech.h"
#include "speech/afterspeechtarget.h"

AfterSpeechControl::AfterSpeechControl(AfterSpeechTarget &target, SpeechBusyState &busy, MusicLevel &musicLevel,
                                       SongsSinceSpeech &songs)
    : m_target(target),
      m_busy(busy),
      m_musicLevel(musicLevel),
      m_songs(songs)
{
}

void AfterSpeechControl::speechStarted()
{
    // A new text (a first speaking or a hand-over's row) counts its
    // repeats from the start; a repeat has counted itself already.
    if (m_state != State::Speaking)
        m_spoken = 0;
    enter(State::Speaking);
}

void AfterSpeechControl::tmrMscControl_Timer()
{
    switch (m_state) {
    case State::Speaking:
        if (m_target.speaking())
            return;
        if (m_spoken + 1 < m_repeatTotal) {
            ++m_spoken;
            m_repeatDone = m_spoken;
            m_target.speakAgain();
            return;
        }
        speechOver();
        return;
    case State::HandOver:
        // The row closed or was dropped before its speech began: nothing
        // follows, so the music comes back.
        if (!m_target.dueRowOpen())
            restore();
        return;
    case State::Idle:
    case State::Ramp: return;
    }
}

void AfterSpeechControl::speechOver()
{
    m_target.endBackground();
    if (m_target.dueRowOpen()) {
        // The next speech continues the cycle: no volume saved, no tone.
        m_repeatDone = 1;
        m_target.clearSpeechStatus();
        enter(State::HandOver);
        return;
    }
    restore();
}

void AfterSpeechControl::restore()
{
    if (m_target.changeSongAfterSpeech()) {
        m_songs.moveOnFirst();
        m_target.stopMainPlayer();
    }
    m_repeatDone = 0;
    m_spoken = 0;
    m_level = m_target.backgroundVolume();
    if (m_level < m_musicLevel.afterSpeech())
        enter(State::Ramp);
    else
        finishRamp();
}

void AfterSpeechControl::rampStep()
{
    if (m_state != State::Ramp)
        return;
    if (m_level < m_musicLevel.afterSpeech()) {
        ++m_level;
        m_target.setMainVolume(m_level);
    }
    if (m_level >= m_musicLevel.afterSpeech())
        finishRamp();
}

void AfterSpeechControl::finishRamp()
{
    m_target.setMainVolume(m_musicLevel.afterSpeech());
    m_target.setVolumeSlider(m_musicLevel.afterSpeech());
    m_target.clearSpeechStatus();
    enter(State::Idle);
}

void AfterSpeechControl::enter(State state)
{
    m_state = state;
    m_busy.setCycleOpen(state != State::Idle);
    m_busy.setHandOverPending(state == State::HandOver);
}
