/*
 * Plays clips on SDL_mixer channels and keeps a main-thread record of which channel belongs to
 * which voice. Open starts the mixer, learns the format it really got and puts the limiter at the
 * end of the mix; the destructor undoes this in an order that keeps the audio thread off freed
 * objects. Play claims a free channel and packs its index and generation into an id, which
 * ChannelOf checks on later calls. The end of a sound travels through an atomic flag to
 * CollectFinished, which frees the channel.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/audio/VoiceIds.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// Raised by SDL_mixer's audio thread (or inside Mix_HaltChannel) when a channel stops.
std::array<std::atomic<bool>, AudioDevice::kVoiceCount> channelFinished{};

// This can run on the audio thread, so it touches only the atomic flag and leaves the channel
// records to the main thread.
void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < AudioDevice::kVoiceCount)
        channelFinished[channel].store(true, std::memory_order_release);
}

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency per mixing buffer

// SDL_mixer's last step of every mixing buffer, on the audio thread.
void LimitOutput(void* limiter, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    static_cast<OutputLimiter*>(limiter)->Process(reinterpret_cast<float*>(stream),
                                                  bytes / static_cast<int>(sizeof(float) * 2));
}

// Maps 0..1 to the mixer's integer steps, 0 to 128: 0.5 gives 64, and values outside the range are
// clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // OGG support may be built in; a failure here is not fatal
    // Stereo floats whatever the hardware takes: SDL converts the limited mix to its format.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_F32SYS, 2, kChunkFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kVoiceCount);
    // The flags are global and outlive a device, so one raised under an earlier device must not
    // end a voice of this one.
    for (auto& flag : channelFinished)
        flag.store(false);
    Mix_ChannelFinished(OnChannelFinished);

    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The rate may differ from the one asked for. The limiter's timing and the clip lengths depend
    // on the real one, so this comes before both; if the query fails, the defaults in the header
    // stand.
    if (Mix_QuerySpec(&frequency, &format, &channels) && frequency > 0 && channels > 0) {
        device->frequency_ = frequency;
        device->bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    }
    device->limiter_ = std::make_unique<OutputLimiter>(device->frequency_, 2);
    // The audio thread may call this as soon as it is set, so the limiter has to exist first.
    Mix_SetPostMix(LimitOutput, device->limiter_.get());
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Unhooked first: the audio thread then no longer uses the limiter, and its counts are final
    // when they are logged below.
    Mix_SetPostMix(nullptr, nullptr);
    if (limiter_)
        Log::Debug(fmt::format(
            "[Audio] Mixed {:.1f} s of sound; {} samples reached full scale before the limiter, {} "
            "after it",
            static_cast<double>(limiter_->samplesOut()) / 2 / frequency_,
            limiter_->samplesOverFullScaleIn(), limiter_->samplesOverFullScaleOut()));
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    chunks_.clear();  // chunks go while the mixer still knows them
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioDevice::UnloadClip(int clip) {
    if (clip < 0 || clip >= static_cast<int>(chunks_.size()) || !chunks_[clip]) return 0;
    size_t bytes = chunks_[clip]->alen;
    // The emptied slot stays in the vector, so the indexes of other clips remain valid; a second
    // unload finds null and returns 0.
    chunks_[clip].reset();
    return bytes;
}

int SdlAudioDevice::LoadClip(std::string_view bytes, double& lengthSeconds, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL_mixer close `rw` itself, on failure too. At 44100 Hz and 8 bytes a
    // frame, a chunk of 352800 bytes comes out as 1 s.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = Mix_GetError();
        return -1;
    }
    // Chunks are converted to the device format, so the length follows from the byte count.
    lengthSeconds = static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_;
    chunks_.emplace_back(chunk);
    return static_cast<int>(chunks_.size()) - 1;
}

DeviceVoice SdlAudioDevice::Play(int clip, float volume, bool loop) {
    if (clip < 0 || clip >= static_cast<int>(chunks_.size()) || !chunks_[clip])
        return kNoDeviceVoice;
    for (int c = 0; c < kVoiceCount; ++c) {
        Channel& channel = channels_[c];
        if (channel.busy) continue;
        // Cleared before the sound starts; clearing it afterwards could wipe out the end notice of
        // a very short clip.
        channelFinished[c].store(false, std::memory_order_relaxed);
        Mix_Volume(c, MixerVolume(volume));
        Mix_Resume(c);  // a channel keeps its paused state from its last sound
        if (Mix_PlayChannel(c, chunks_[clip].get(), loop ? -1 : 0) < 0) return kNoDeviceVoice;
        // Claimed only once the sound has started, so a failed start leaves the channel free and
        // its generation unchanged.
        channel.busy = true;
        channel.generation = voice_ids::Next(channel.generation);
        return voice_ids::Make(c, channel.generation);
    }
    return kNoDeviceVoice;
}

void SdlAudioDevice::Stop(DeviceVoice voice) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);  // raises the finished flag on this thread; taken back just below
    channelFinished[c].store(false, std::memory_order_relaxed);
    channels_[c].busy = false;
}

void SdlAudioDevice::SetVolume(DeviceVoice voice, float volume) {
    const int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, MixerVolume(volume));
}

void SdlAudioDevice::SetPaused(DeviceVoice voice, bool paused) {
    const int c = ChannelOf(voice);
    if (c < 0) return;
    if (paused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void SdlAudioDevice::CollectFinished(std::vector<DeviceVoice>& finished) {
    for (int c = 0; c < kVoiceCount; ++c) {
        Channel& channel = channels_[c];
        // The exchange takes the flag as it reads it, so an end is reported once. Its acquire
        // pairs with the release store in OnChannelFinished.
        if (!channel.busy || !channelFinished[c].exchange(false, std::memory_order_acquire))
            continue;
        channel.busy = false;
        finished.push_back(voice_ids::Make(c, channel.generation));
    }
}

int SdlAudioDevice::ChannelOf(DeviceVoice voice) const {
    if (voice == kNoDeviceVoice) return -1;
    const int c = voice_ids::Slot(voice);
    if (c >= kVoiceCount) return -1;
    const Channel& channel = channels_[c];
    return channel.busy && channel.generation == voice_ids::Generation(voice) ? c : -1;
}

}  // namespace platform
