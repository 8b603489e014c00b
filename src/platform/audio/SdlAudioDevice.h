#pragma once
// SdlAudioDevice: SDL_mixer behind the AudioDevice functions. Clips are decoded chunks, voices
// are mixer channels. SDL_mixer reports a finished channel on its audio thread; that callback
// only raises a flag, and CollectFinished turns the flags into notices on the main thread.
// SDL_mixer is one global mixer, so at most one of these exists at a time.
//
// The mixer works in floating point, so voices add up without clipping, and the sum goes
// through an OutputLimiter before it reaches the sound card.

#include <array>
#include <memory>
#include <vector>

#include <SDL_mixer.h>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OutputLimiter.h"

namespace platform {

class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound hardware; null with `error` set when it cannot be opened.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;

    const char* Name() const override { return "sdl"; }
    int LoadClip(std::string_view bytes, double& lengthSeconds, std::string& error) override;
    DeviceVoice Play(int clip, float volume, bool loop) override;
    void Stop(DeviceVoice voice) override;
    void SetVolume(DeviceVoice voice, float volume) override;
    void SetPaused(DeviceVoice voice, bool paused) override;
    bool IsPlaying(DeviceVoice voice) const override { return ChannelOf(voice) >= 0; }
    void CollectFinished(std::vector<DeviceVoice>& finished) override;
    size_t UnloadClip(int clip) override;

    // The last stage of the mix, with its counts of what would have clipped.
    const OutputLimiter& limiter() const { return *limiter_; }

private:
    SdlAudioDevice() = default;
    // The channel a live voice plays on, or -1.
    int ChannelOf(DeviceVoice voice) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    struct Channel {
        uint32_t generation = 0;
        // Owned by the main thread: a channel is reused only after its finished flag was
        // taken, so a late flag is never pinned on the next sound of the channel.
        bool busy = false;
    };
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::array<Channel, kVoiceCount> channels_{};
    int bytesPerFrame_ = 8;
    int frequency_ = 44100;
    std::unique_ptr<OutputLimiter> limiter_;
};

}  // namespace platform
