/*
 * Drives the after-speech control from two timers and, after each tick, sets them again from the
 * control's new state. Whoever changes that state from outside a tick must call controlChanged(),
 * or the timers stay as they were.
 */
#include "speech/afterspeechrunner.h"

#include "common/namedtimer.h"
#include "speech/afterspeechcontrol.h"

AfterSpeechRunner::AfterSpeechRunner(AfterSpeechControl &control, QObject *parent)
    : QObject(parent),
      m_control(control),
      tmrMscControl(namedTimer(QStringLiteral("tmrMscControl"), AfterSpeechControl::CheckIntervalMs, this)),
      tmrVolumeRamp(namedTimer(QStringLiteral("tmrVolumeRamp"), AfterSpeechControl::RampStepMs, this))
{
    connect(tmrMscControl, &QTimer::timeout, this, &AfterSpeechRunner::tmrMscControl_Timer);
    connect(tmrVolumeRamp, &QTimer::timeout, this, &AfterSpeechRunner::tmrVolumeRamp_Timer);
}

void AfterSpeechRunner::controlChanged()
{
    const auto run = [](QTimer *timer, bool on) {
        // start() on a running QTimer begins its interval anew, so an active timer is left alone
        // and frequent calls cannot postpone its tick.
        if (!on)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
    };
    run(tmrMscControl, m_control.checkTimerOn());
    run(tmrVolumeRamp, m_control.rampTimerOn());
}

void AfterSpeechRunner::tmrMscControl_Timer()
{
    m_control.tmrMscControl_Timer();
    // Comes before ticked(), so listeners find the timers already matching the state.
    controlChanged();
    Q_EMIT ticked();
}

void AfterSpeechRunner::tmrVolumeRamp_Timer()
{
    m_control.rampStep();
    controlChanged();
    Q_EMIT ticked();
}
