#pragma once

#include <QObject>

class AfterSpeechControl;
class QTimer;

// Runs the after-speech control on its two timers: tmrMscControl (every
// CheckIntervalMs) while the control checks the speaking, tmrVolumeRamp
// (every RampStepMs) while the main volume rises back. After each tick it
// says the control changed.
class AfterSpeechRunner : public QObject {
    Q_OBJECT
public:
    // The control must outlive the runner.
    AfterSpeechRunner(AfterSpeechControl &control, QObject *parent);

    // Starts and stops the timers as the control's state asks; a running
    // timer keeps its beat.
    void controlChanged();

    // The Timer events of tmrMscControl and tmrVolumeRamp.
    void tmrMscControl_Timer();
    void tmrVolumeRamp_Timer();

Q_SIGNALS:
    void ticked();

private:
    AfterSpeechControl &m_control;
    QTimer *tmrMscControl;
    QTimer *tmrVolumeRamp;
};
