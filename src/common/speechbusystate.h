#pragma once

#include "common/speechbusysigns.h"

// The one speech-busy state of the station. A speech cycle is busy from its
// first speaking (prompt tone included) through its repeats, a hand-over's
// gap and the main volume's ramp; the background player counts too, since
// the hourly chime plays there outside any cycle. The speech window sets the
// signs; the task clock, the picture show, play-now, the hourly time and the
// speech schedulers read them, through speechBusy() or busy().
class SpeechBusyState final : public SpeechBusySigns {
public:
    void setSpeaking(bool on) { m_speaking = on; }
    void setCycleOpen(bool on) { m_cycleOpen = on; }
    void setBackgroundPlaying(bool on) { m_background = on; }
    // A cycle handed over to a due row and waits for that row's speech:
    // only the timed dispatcher may start a speech then.
    void setHandOverPending(bool on) { m_handOver = on; }

    bool stopEnabled() const override { return m_speaking; }
    bool afterSpeechTimerActive() const override { return m_cycleOpen; }
    bool backgroundPlaying() const override { return m_background; }
    bool handOverPending() const { return m_handOver; }

    bool busy() const { return speechBusy(*this); }
    // Whether the timed dispatcher may start a row's speech now.
    bool openForHandOver() const { return !busy() || (m_handOver && !m_speaking && !m_background); }

private:
    bool m_speaking = false;
    bool m_cycleOpen = false;
    bool m_background = false;
    bool m_handOver = false;
};
