/*
 * Turns play, stop, volume and pause requests into calls on one device, which is opened on first
 * need. Each sound in play is a Voice record that links the id given to callers with the device's
 * own number. A clip's device number counts only while its serial equals deviceSerial_, so Play
 * goes through EnsureDecoded first. Step retires finished voices, moves the music on and then runs
 * the callbacks, in that order.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioFileProbe.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"

namespace platform {

Audio::Audio(Engine& engine) : music_(*this) {
    voices_.reserve(AudioDevice::kVoiceCount);
    finished_.reserve(AudioDevice::kVoiceCount);
    callbacks_.reserve(AudioDevice::kVoiceCount);
    // After LateUpdate, so fades and volumes set this frame reach the device in this frame.
    engine.AddStep(Phase::LateUpdate, [this] { Step(); });
    AppLifecycle& lifecycle = engine.GetService<AppLifecycle>();
    lifecycleHooks_[0] = lifecycle.AddBackgroundListener([this](bool background) {
        if (background) {
            // Only a pause made here is undone on return: if everything was already paused, the
            // flag stays false and coming back leaves it paused.
            pausedForBackground_ = !allPaused_;
            PauseAll();
        } else if (pausedForBackground_) {
            pausedForBackground_ = false;
            ResumeAll();
        }
    });
    if (lifecycle.inBackground()) {  // first wanted while the app is away
        pausedForBackground_ = true;
        PauseAll();
    }
    lifecycleHooks_[1] =
        lifecycle.AddReleaser("decoded sounds", [this] { return ReleaseDecoded(); });
}

Audio::~Audio() {
    // Both hooks capture this, so they must be gone before the object is.
    for (AppLifecycle::Hook hook : lifecycleHooks_)
        AppLifecycle::Remove(hook);
}

ReleasedMemory Audio::ReleaseDecoded() {
    ReleasedMemory freed;
    if (!device_) return freed;
    for (auto& [path, clip] : clips_) {
        // Passes over clips with no number on this device: those decoded for an earlier one and
        // those that failed to decode.
        if (clip->deviceSerial_ != deviceSerial_ || clip->deviceClip_ < 0) continue;
        const int number = clip->deviceClip_;
        // A paused voice still holds its clip, because it stays in voices_.
        if (std::any_of(voices_.begin(), voices_.end(),
                        [number](const Voice& v) { return v.deviceClip == number; }))
            continue;
        freed.bytes += device_->UnloadClip(number);
        ++freed.items;
        // The serial has to be cleared along with the number; with the number alone at -1,
        // EnsureDecoded would take the clip for a failed one and refuse to play it.
        clip->deviceClip_ = -1;
        clip->deviceSerial_ = -1;  // decoded again on the next play
    }
    return freed;
}

// ---- device ----

void Audio::UseBackend(AudioBackend backend) {
    if (backend == backend_) return;
    backend_ = backend;
    if (device_) ReplaceDevice(nullptr);  // the new one opens on first use
}

AudioDevice& Audio::Device() {
    if (!device_) OpenDevice();
    return *device_;
}

NullAudioDevice* Audio::nullDevice() {
    // Asking opens the device if none is open yet, because its type is known only then.
    return dynamic_cast<NullAudioDevice*>(&Device());
}

void Audio::OpenDevice() {
    std::unique_ptr<AudioDevice> device;
    if (backend_ == AudioBackend::Sdl) {
        std::string error;
        device = SdlAudioDevice::Open(error);
        if (!device)
            Log::Warning(
                fmt::format("[Audio] Cannot open the sound device ({}); playing silently", error));
    }
    // backend_ keeps its value when the null device steps in, so asking for SDL again does not
    // reopen anything.
    if (!device) device = std::make_unique<NullAudioDevice>();
    ReplaceDevice(std::move(device));
}

void Audio::ReplaceDevice(std::unique_ptr<AudioDevice> device) {
    // Voices die with their device, silently; clips are decoded again on their next play.
    music_.DropTracks();
    voices_.clear();
    device_ = std::move(device);
    // Raised for a null replacement too, which makes the numbers stored in clips stale at once.
    ++deviceSerial_;
    // Comes last, when voices, device and serial agree again.
    music_.RunPending();
}

// ---- clips ----

AudioClipPtr Audio::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    // A path that failed once stays null for the life of the service, even after a change of
    // device.
    if (missingClips_.contains(path)) return nullptr;
    std::optional<Asset> asset = Assets::Load(path);
    std::string error;
    AudioClipPtr clip;
    if (!asset) {
        error = "no such file";
    } else {
        // The constructor is private to AudioClip and its friend Audio, so make_shared could not
        // reach it.
        clip.reset(new AudioClip(path, asset->file));
        if (!Decode(*clip, asset->text, error)) clip = nullptr;
    }
    if (!clip) {
        Log::Error(fmt::format("[Audio] Cannot load sound \"{}\": {}", path, error));
        missingClips_.insert(path);
        return nullptr;
    }
    clips_.emplace(path, clip);
    return clip;
}

// On failure the clip is left untouched, and the caller decides how to mark it.
bool Audio::Decode(AudioClip& clip, const std::string& bytes, std::string& error) {
    AudioDevice& device = Device();
    // A file that lies about its sizes would have the decoder allocate what it claims.
    if (!AudioFileProbe::CheckSizes(bytes, error)) return false;
    double length = 0;
    const int number = device.LoadClip(bytes, length, error);
    if (number < 0) return false;
    clip.length_ = length;
    clip.deviceClip_ = number;
    clip.deviceSerial_ = deviceSerial_;
    return true;
}

bool Audio::EnsureDecoded(AudioClip& clip) {
    Device();
    // A clip decoded on the first device holds serial 1; a backend change makes the current one 2
    // and opening the next device makes it 3, so the clip is decoded afresh.
    if (clip.deviceSerial_ == deviceSerial_) return clip.deviceClip_ >= 0;
    // Loaded for an earlier device: decode it again for this one.
    std::optional<std::string> bytes = Assets::ReadText(clip.file_);
    std::string error = "no such file";
    if (bytes && Decode(clip, *bytes, error)) return true;
    // Number -1 with the current serial marks a failure on this device only; the next device gets
    // a new try.
    clip.deviceClip_ = -1;
    clip.deviceSerial_ = deviceSerial_;  // logged once, then silent
    Log::Error(fmt::format("[Audio] Cannot load sound \"{}\": {}", clip.path_, error));
    return false;
}

// ---- voices ----

VoiceId Audio::Play(const AudioClipPtr& clip, VoiceDef def) {
    if (!clip || !EnsureDecoded(*clip)) return kNoVoice;
    Voice v;
    v.bus = def.bus;
    v.volume = std::clamp(def.volume, 0.0f, 1.0f);
    v.muted = def.muted;
    v.onFinished = std::move(def.onFinished);
    v.deviceClip = clip->deviceClip_;
    // The volume already includes the mutes, so a muted voice starts at 0 but still takes up a
    // device voice.
    v.deviceVoice = device_->Play(clip->deviceClip_, VolumeOf(v), def.loop);
    if (v.deviceVoice == kNoDeviceVoice) return kNoVoice;  // every voice busy: dropped
    // Only the device is told; v.paused stays false, so ResumeAll lets this voice run.
    if (allPaused_) device_->SetPaused(v.deviceVoice, true);
    // Callers hold this id rather than a position in voices_, because Remove reorders the list.
    v.id = nextVoice_++;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Audio::Stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    device_->Stop(it->deviceVoice);
    // The onFinished callback goes with the record and is not run.
    Remove(it);
}

void Audio::SetVolume(VoiceId voice, float volume) {
    Voice* v = Find(voice);
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (!v || v->volume == volume) return;
    v->volume = volume;
    // For a muted voice this sends 0 again: setting 0.5 is only stored, and is heard once the mute
    // is lifted.
    device_->SetVolume(v->deviceVoice, VolumeOf(*v));
}

void Audio::SetMuted(VoiceId voice, bool muted) {
    Voice* v = Find(voice);
    if (!v || v->muted == muted) return;
    v->muted = muted;
    device_->SetVolume(v->deviceVoice, VolumeOf(*v));
}

void Audio::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    // The voice's own pause and the global one add up: unpausing during PauseAll is only recorded,
    // and ResumeAll carries it out.
    device_->SetPaused(v->deviceVoice, paused || allPaused_);
}

bool Audio::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

float Audio::EffectiveVolume(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? VolumeOf(*v) : 0.0f;
}

DeviceVoice Audio::DeviceVoiceOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->deviceVoice : kNoDeviceVoice;
}

VoiceId Audio::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    // Skipped rather than started at 0, so a silent effect takes no voice and unmuting does not
    // bring in its tail.
    if (IsBusMuted(AudioBus::Sound)) return kNoVoice;
    VoiceDef def;
    def.volume = volumeScale;
    return Play(clip, std::move(def));
}

// ---- switches ----

void Audio::SetBusMuted(AudioBus bus, bool muted) {
    bool& flag = busMuted_[static_cast<int>(bus)];
    if (flag == muted) return;
    flag = muted;
    for (const Voice& v : voices_)
        if (v.bus == bus) device_->SetVolume(v.deviceVoice, VolumeOf(v));
}

void Audio::PauseAll() {
    if (allPaused_) return;
    music_.Tick();  // music fades count up to now, then hold
    allPaused_ = true;
    for (const Voice& v : voices_)
        device_->SetPaused(v.deviceVoice, true);
}

void Audio::ResumeAll() {
    if (!allPaused_) return;
    // Ticked before the flag changes, as in PauseAll, so the music player sees the old state up to
    // this moment.
    music_.Tick();
    allPaused_ = false;
    for (const Voice& v : voices_)
        device_->SetPaused(v.deviceVoice, v.paused);
}

// ---- frame ----

void Audio::Step() {
    if (!device_) return;  // nothing has played yet
    // CollectFinished appends, so the last frame's entries have to go first.
    finished_.clear();
    device_->CollectFinished(finished_);
    for (DeviceVoice done : finished_) {
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [done](const Voice& v) { return v.deviceVoice == done; });
        if (it == voices_.end()) continue;
        // Moved out before Remove, which overwrites or pops the record.
        if (it->onFinished) callbacks_.push_back(std::move(it->onFinished));
        Remove(it);
    }
    music_.Step();
    // Callbacks may play and stop sounds; they run once the voice list is settled.
    for (size_t i = 0; i < callbacks_.size(); ++i)
        callbacks_[i]();
    callbacks_.clear();
    music_.RunPending();
}

// Fills the gap with the last voice instead of shifting the rest: removing A from A, B, C leaves
// C, B. Order is not kept, and iterators or pointers into voices_ must not be used afterwards. The
// test avoids moving the last voice onto itself.
void Audio::Remove(std::vector<Voice>::iterator it) {
    if (it != voices_.end() - 1) *it = std::move(voices_.back());
    voices_.pop_back();
}

Audio::Voice* Audio::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const Audio::Voice* Audio::Find(VoiceId id) const {
    if (id == kNoVoice) return nullptr;
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

float Audio::VolumeOf(const Voice& v) const {
    // The stored volume is not changed by a mute: 0.8 on a muted bus plays at 0 and returns to 0.8
    // afterwards.
    return v.muted || IsBusMuted(v.bus) ? 0.0f : v.volume;
}

}  // namespace platform
