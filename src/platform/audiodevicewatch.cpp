#include "platform/audiodevicewatch.h"

AudioDeviceWatch &AudioDeviceWatch::station()
{
    static AudioDeviceWatch watch;
    return watch;
}

void AudioDeviceWatch::outputOpened(bool present)
{
    if (m_known && present == m_present)
        return;
    // Sound at the start is the normal case and not worth a line.
    const bool report = m_known || !present;
    m_known = true;
    m_present = present;
    if (report)
        Q_EMIT changed(present);
}
