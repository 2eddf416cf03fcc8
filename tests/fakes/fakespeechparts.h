#pragma once

#include "fakes/fakeplayer.h"
#include "fakes/fakespeechengine.h"
#include "speech/ttsappmain.h"

// The speech window's voice and players as fakes; the test keeps pointers to
// them after the window has taken them.
struct FakeSpeechParts {
    FakeSpeechEngine *engine = new FakeSpeechEngine;
    FakePlayer *voice = new FakePlayer;
    FakePlayer *background = new FakePlayer;

    TTSAppMain::SpeechParts take()
    {
        TTSAppMain::SpeechParts parts;
        parts.engine.reset(engine);
        parts.voicePlayer.reset(voice);
        parts.backgroundPlayer.reset(background);
        return parts;
    }
};
