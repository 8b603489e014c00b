#pragma once
// What a voice of the Audio service is: its id and how it plays.

#include <cstdint>
#include <functional>

#include "platform/audio/AudioBus.h"

namespace platform {

// A voice handed out by the service; never reused, so a kept id cannot reach a later sound.
using VoiceId = uint64_t;
constexpr VoiceId kNoVoice = 0;

// How to play a clip (defaults: a sound effect at full volume, once).
struct VoiceDef {
    AudioBus bus = AudioBus::Sound;
    float volume = 1;  // 0..1, before the mute switches
    bool loop = false;
    bool muted = false;
    // Runs on the main thread, from the audio step, when the clip has played to its end.
    // Never for a voice that was stopped.
    std::function<void()> onFinished;
};

}  // namespace platform
