/*
 * Plays one main clip and overlapping one-shots for a component, keeping only voice ids while the
 * Audio service holds the voices. Settings are stored here and passed on to voices already
 * sounding; the next Play or PlayOneShot takes them from the fields. Ids may outlive their voices,
 * and the service ignores ids it no longer knows.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace platform {

Audio& AudioSource::Service() {
    return Engine::Current().GetService<Audio>();
}

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    if (playback_.voice == kNoVoice && playback_.oneShots.empty()) return;
    Audio& audio = Service();
    // The id may be kNoVoice when only one-shots sound, and the service then does nothing. Each
    // one-shot keeps its own scale: 0.5 here with 0.8 there gives 0.4.
    audio.SetVolume(playback_.voice, volume_);
    for (const OneShot& shot : playback_.oneShots)
        audio.SetVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (playback_.voice == kNoVoice && playback_.oneShots.empty()) return;
    Audio& audio = Service();
    audio.SetMuted(playback_.voice, mute_);
    for (const OneShot& shot : playback_.oneShots)
        audio.SetMuted(shot.voice, mute_);
}

void AudioSource::Play() {
    Audio& audio = Service();
    // Comes before the clip check, so Play without a clip still silences the old one; one-shots go
    // on.
    audio.Stop(playback_.voice);
    playback_.voice = kNoVoice;
    playback_.paused = false;
    if (!clip) return;
    VoiceDef def;
    def.bus = bus;
    def.volume = volume_;
    def.loop = loop;
    def.muted = mute_;
    playback_.voice = audio.Play(clip, std::move(def));
}

void AudioSource::Stop() {
    if (playback_.voice == kNoVoice && playback_.oneShots.empty()) return;
    Audio& audio = Service();
    audio.Stop(playback_.voice);
    for (const OneShot& shot : playback_.oneShots)
        audio.Stop(shot.voice);
    playback_.voice = kNoVoice;
    playback_.paused = false;
    playback_.oneShots.clear();
}

void AudioSource::Pause() {
    if (playback_.voice == kNoVoice || playback_.paused) return;
    playback_.paused = true;
    Service().SetPaused(playback_.voice, true);
}

void AudioSource::UnPause() {
    if (!playback_.paused) return;
    playback_.paused = false;
    Service().SetPaused(playback_.voice, false);
}

bool AudioSource::isPlaying() const {
    // The id stays set after the clip has ended, so the service has to be asked too.
    return playback_.voice != kNoVoice && !playback_.paused && Service().IsPlaying(playback_.voice);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    Audio& audio = Service();
    if (audio.IsBusMuted(bus)) return;
    // Nothing else prunes ended ids, so without this the list would grow until Stop.
    ForgetEndedOneShots(audio);
    volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    VoiceDef def;
    def.bus = bus;
    def.volume = volume_ * volumeScale;
    def.muted = mute_;
    VoiceId voice = audio.Play(oneShotClip, std::move(def));
    if (voice != kNoVoice) playback_.oneShots.push_back({voice, volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ForgetEndedOneShots(Audio& audio) {
    std::erase_if(playback_.oneShots,
                  [&audio](const OneShot& shot) { return !audio.IsPlaying(shot.voice); });
}

}  // namespace platform
