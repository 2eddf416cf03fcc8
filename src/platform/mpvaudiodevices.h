#pragma once

#include "platform/espeakvoice.h"

#include <QList>

// The audio devices mpv can play to, from its audio-device-list, in mpv's
// order ("auto" first). Only "auto" means the machine has no device.
QList<EspeakVoice::AudioOutput> mpvAudioDevices();
