/*
 * Turns separate holds into one pause and one resume by acting only when the bit mask moves
 * between zero and non-zero.
 */
#include "services/ads/AdAudioPause.h"

#include "platform/audio/Audio.h"

AdAudioPause& AdAudioPause::Current() {
    return platform::Engine::Current().GetService<AdAudioPause>();
}

void AdAudioPause::Set(AdAudioHolder holder, bool held) {
    const int bit = static_cast<int>(holder);
    const bool wasHeld = held_ != 0;
    held_ = held ? (held_ | bit) : (held_ & ~bit);
    // Interstitial then Rewarded gives 1, then 3: no second pause.
    if (wasHeld == (held_ != 0)) return;
    auto& audio = platform::Engine::Current().GetService<platform::Audio>();
    if (held_ != 0)
        audio.PauseAll();
    else
        audio.ResumeAll();
}
