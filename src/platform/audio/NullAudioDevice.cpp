/*
 * Simulates playback on the real-time clock without making a sound. A clip is reduced to its
 * length in seconds, and a voice to its last start time plus the seconds played before it, so
 * nothing has to be stepped. Positions are worked out when asked for, and a voice that does not
 * loop stays busy past its end until CollectFinished frees its slot and reports its id.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioFileProbe.h"
#include "platform/audio/VoiceIds.h"
#include "platform/time/Time.h"

namespace platform {

namespace {
// Frame steps add up in binary fractions: a clip of 0.25 s ends on the 15th step of 1/60 s.
constexpr double kEndTolerance = 1e-6;
}  // namespace

int NullAudioDevice::LoadClip(std::string_view bytes, double& lengthSeconds, std::string& error) {
    std::optional<double> length = AudioFileProbe::Length(bytes, error);
    if (!length) return -1;
    lengthSeconds = *length;
    clipLengths_.push_back(*length);
    return static_cast<int>(clipLengths_.size()) - 1;
}

// The entry is kept and marked with -1, so the indexes of other clips stay valid and Play refuses
// this one. A voice on it that does not loop counts as ended at the next CollectFinished, since
// its time played is always past -1.
size_t NullAudioDevice::UnloadClip(int clip) {
    if (clip >= 0 && clip < static_cast<int>(clipLengths_.size())) clipLengths_[clip] = -1;
    return 0;  // nothing decoded here
}

DeviceVoice NullAudioDevice::Play(int clip, float volume, bool loop) {
    if (clip < 0 || clip >= static_cast<int>(clipLengths_.size()) || clipLengths_[clip] < 0)
        return kNoDeviceVoice;
    auto free =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.busy; });
    if (free == voices_.end()) return kNoDeviceVoice;
    Voice& v = *free;
    // A new generation makes ids of the slot's earlier voices stale: slot 0 gives 256 (1 << 8) for
    // its first voice and 512 for its second.
    v.generation = voice_ids::Next(v.generation);
    v.busy = true;
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    v.paused = false;
    v.playedBefore = 0;
    v.resumedAt = Time::realtimeAsDouble();
    return voice_ids::Make(static_cast<int>(free - voices_.begin()), v.generation);
}

void NullAudioDevice::Stop(DeviceVoice voice) {
    if (Voice* v = Find(voice)) v->busy = false;
}

void NullAudioDevice::SetVolume(DeviceVoice voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioDevice::SetPaused(DeviceVoice voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    if (paused)
        v->playedBefore = Played(*v);
    else
        v->resumedAt = Time::realtimeAsDouble();
    // Set last, because Played above must still see the voice as running to count the time since
    // resumedAt.
    v->paused = paused;
}

void NullAudioDevice::CollectFinished(std::vector<DeviceVoice>& finished) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (!v.busy || v.loop) continue;
        if (Played(v) + kEndTolerance < clipLengths_[v.clip]) continue;
        v.busy = false;
        finished.push_back(voice_ids::Make(static_cast<int>(i), v.generation));
    }
}

std::optional<NullAudioDevice::VoiceState> NullAudioDevice::Inspect(DeviceVoice voice) const {
    const Voice* v = Find(voice);
    if (!v) return std::nullopt;
    const double length = clipLengths_[v->clip];
    double position = Played(*v);
    // With a 2 s clip 5 s after its start, a looping voice is at 1 s, and one not yet collected is
    // held at 2 s.
    position = v->loop && length > 0 ? std::fmod(position, length) : std::min(position, length);
    return VoiceState{v->clip, position, v->volume, v->loop, v->paused};
}

std::vector<NullAudioDevice::VoiceState> NullAudioDevice::Voices() const {
    std::vector<VoiceState> out;
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].busy)
            out.push_back(*Inspect(voice_ids::Make(static_cast<int>(i), voices_[i].generation)));
    return out;
}

int NullAudioDevice::busyVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.busy; }));
}

const NullAudioDevice::Voice* NullAudioDevice::Find(DeviceVoice id) const {
    if (id == kNoDeviceVoice) return nullptr;
    const int slot = voice_ids::Slot(id);
    if (slot >= kVoiceCount) return nullptr;
    const Voice& v = voices_[slot];
    return v.busy && v.generation == voice_ids::Generation(id) ? &v : nullptr;
}

// A voice started at 10 s, paused at 12 s and resumed at 20 s has played 2 + (21 - 20) = 3 s at
// time 21 s.
double NullAudioDevice::Played(const Voice& v) const {
    return v.paused ? v.playedBefore : v.playedBefore + (Time::realtimeAsDouble() - v.resumedAt);
}

}  // namespace platform
