#pragma once
// AudioDevice: the set of functions every audio backend implements (SDL_mixer, null).
// A device decodes whole clips and plays them on a fixed number of voices. It knows nothing
// of music, mute switches or fades: the Audio service composes those into plain volumes.
// Every call is made on the main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A voice as the device numbers it: slot and generation, so a stale number never touches a
// reused slot. 0 = none. (The Audio service hands out ids of its own over these.)
using DeviceVoice = uint32_t;
constexpr DeviceVoice kNoDeviceVoice = 0;

class AudioDevice {
public:
    // Voices a device mixes at once; a play request beyond that is dropped.
    static constexpr int kVoiceCount = 32;

    virtual ~AudioDevice() = default;
    virtual const char* Name() const = 0;

    // Decodes a whole file (WAV or OGG). Returns a clip number >= 0 and its length in seconds,
    // or -1 with `error` set when the bytes are not a sound this device can play.
    virtual int LoadClip(std::string_view bytes, double& lengthSeconds, std::string& error) = 0;

    // Starts a clip from its beginning; kNoDeviceVoice when the clip is unknown or no voice is
    // free.
    virtual DeviceVoice Play(int clip, float volume, bool loop) = 0;
    // Stopping is silent: a stopped voice is never reported as finished.
    virtual void Stop(DeviceVoice voice) = 0;
    virtual void SetVolume(DeviceVoice voice, float volume) = 0;  // 0..1
    virtual void SetPaused(DeviceVoice voice, bool paused) = 0;
    virtual bool IsPlaying(DeviceVoice voice) const = 0;  // paused voices count as playing

    // Appends the voices that played to their end since the last call (main thread).
    virtual void CollectFinished(std::vector<DeviceVoice>& finished) = 0;

    // Lets a decoded clip go (it must not be playing); its number then plays nothing. Returns
    // the bytes freed.
    virtual size_t UnloadClip(int clip) = 0;
};

}  // namespace platform
