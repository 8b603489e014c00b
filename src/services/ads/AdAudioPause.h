#pragma once
// Keeps the game's music and sounds paused while a full-screen ad is on screen. Each kind of
// full-screen ad holds the pause on its own; sound comes back when the last one lets go, so an
// ad that reports its close twice, or one that closes while another opens, never resumes
// early or twice.

#include "platform/core/Engine.h"

enum class AdAudioHolder { Interstitial = 1, Rewarded = 2, AppOpen = 4 };

class AdAudioPause : public platform::Service {
public:
    explicit AdAudioPause(platform::Engine&) {}
    static AdAudioPause& Current();

    void Hold(AdAudioHolder holder) { Set(holder, true); }
    void Release(AdAudioHolder holder) { Set(holder, false); }
    bool IsHeld() const { return held_ != 0; }

private:
    void Set(AdAudioHolder holder, bool held);

    int held_ = 0;  // AdAudioHolder bits
};
