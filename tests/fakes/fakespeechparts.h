#pragma once

#include "fakes/fakeplayer.h"
#include "fakes/fakespeechvoice.h"
#include "speech/ttsappmain.h"

// The speech window's voice and background player as fakes; the test keeps
// pointers to them after the window has taken them.
struct FakeSpeechParts {
    FakeSpeechVoice *voice = new FakeSpeechVoice;
    FakePlayer *background = new FakePlayer;

    TTSAppMain::SpeechParts take()
    {
        TTSAppMain::SpeechParts parts;
        parts.voice.reset(voice);
        parts.backgroundPlayer.reset(background);
        return parts;
    }
};
