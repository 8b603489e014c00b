/*
 * Keeps a current track and, during a crossfade, an outgoing one, each a voice in Audio with a
 * volume ramp. Play, Stop and FadeTo bring running ramps up to now with Tick, then start new ones
 * from the level reached; Step, run by the audio frame step, ends tracks that have played out or
 * faded out. Callbacks are queued in pending_ and run by RunPending once the tracks are settled,
 * so they may call back into the player.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/audio/Audio.h"
#include "platform/time/Time.h"

namespace platform {

MusicPlayer::MusicPlayer(Audio& audio) : audio_(audio), lastTick_(Time::realtimeAsDouble()) {}

float MusicPlayer::Ramp::Value() const {
    // Also covers a duration of 0, which would otherwise divide by zero. From 0 to 0.5 over 2 s,
    // 0.5 s in, gives 0.125.
    if (done()) return to;
    return from + (to - from) * static_cast<float>(elapsed / duration);
}

void MusicPlayer::Play(const AudioClipPtr& clip, float volume, float fadeSeconds, bool loop,
                       std::function<void()> onFinished) {
    if (!clip) return;
    SetPausedState(false);  // playing means audible again
    Tick();
    volume = std::clamp(volume, 0.0f, 1.0f);
    fadeSeconds = std::max(fadeSeconds, 0.0f);
    if (clip == current_.clip && isPlaying()) {
        // Same track: keep its place; a stop on its way is taken back.
        current_.stopWhenSilent = false;
        // The callback of the cancelled stop is dropped and never runs. The voice keeps the loop
        // setting it started with.
        current_.onStopped = nullptr;
        current_.onFinished = std::move(onFinished);
        StartRamp(current_, volume, fadeSeconds);
        return;
    }
    // Only one track can be outgoing: starting C while A fades under B cuts A at once.
    StopTrack(outgoing_, true);
    if (isPlaying() && fadeSeconds > 0) {
        outgoing_ = std::move(current_);
        outgoing_.stopWhenSilent = true;
        StartRamp(outgoing_, 0, fadeSeconds);
    } else {
        StopTrack(current_, true);
    }
    // Moving from current_ can leave the old voice id in it, so it is reset before being filled.
    current_ = Track{};
    current_.clip = clip;
    current_.onFinished = std::move(onFinished);
    current_.ramp = Ramp{fadeSeconds > 0 ? 0.0f : volume, volume, fadeSeconds, 0};
    VoiceDef def;
    def.bus = AudioBus::Music;
    def.volume = current_.ramp.Value();
    def.loop = loop;
    current_.voice = audio_.Play(clip, std::move(def));
    if (current_.voice == kNoVoice) current_ = Track{};
    RunPending();
}

void MusicPlayer::Stop(float fadeSeconds, std::function<void()> onStopped) {
    Tick();
    if (!isPlaying() || fadeSeconds <= 0) {
        StopTrack(current_, true);
        StopTrack(outgoing_, true);
        if (onStopped) pending_.push_back(std::move(onStopped));
        RunPending();
        return;
    }
    if (onStopped) {
        // A second stop while the first fades: both callbacks run when it is silent.
        if (current_.onStopped) {
            onStopped = [first = std::move(current_.onStopped), second = std::move(onStopped)] {
                first();
                second();
            };
        }
        current_.onStopped = std::move(onStopped);
    }
    // Step does the stopping when the ramp is done; while paused the ramp holds, so onStopped
    // waits too.
    current_.stopWhenSilent = true;
    StartRamp(current_, 0, fadeSeconds);
}

void MusicPlayer::FadeTo(float volume, float seconds) {
    if (!isPlaying()) return;
    Tick();
    // Withdraws a stop in progress, so fading to 0 leaves the track playing silently.
    current_.stopWhenSilent = false;
    current_.onStopped = nullptr;
    StartRamp(current_, std::clamp(volume, 0.0f, 1.0f), std::max(seconds, 0.0f));
}

void MusicPlayer::Pause() {
    SetPausedState(true);
}

void MusicPlayer::Resume() {
    SetPausedState(false);
}

void MusicPlayer::SetPausedState(bool paused) {
    if (paused_ == paused) return;
    Tick();  // fades count up to now, then hold while paused
    paused_ = paused;
    audio_.SetPaused(current_.voice, paused);
    audio_.SetPaused(outgoing_.voice, paused);
}

bool MusicPlayer::isPlaying() const {
    return current_.voice != kNoVoice && audio_.IsPlaying(current_.voice);
}

float MusicPlayer::volume() const {
    return isPlaying() ? current_.ramp.Value() : 0.0f;
}

void MusicPlayer::Tick() {
    const double now = Time::realtimeAsDouble();
    const double seconds = now - lastTick_;
    // Moved on even when returning early, or the paused time would be added to the fade later.
    lastTick_ = now;
    if (paused_ || audio_.allPaused() || seconds <= 0) return;
    for (Track* t : {&current_, &outgoing_}) {
        if (t->voice == kNoVoice || t->ramp.done()) continue;
        t->ramp.elapsed += seconds;
        Apply(*t);
    }
}

void MusicPlayer::Step() {
    // A track whose voice is gone has played to its end (stops clear their track at once).
    if (current_.voice != kNoVoice && !audio_.IsPlaying(current_.voice)) {
        // Queued before StopTrack clears the track; if a fade-out was under way, its onStopped
        // follows.
        if (current_.onFinished) pending_.push_back(std::move(current_.onFinished));
        StopTrack(current_, true);
    }
    if (outgoing_.voice != kNoVoice && !audio_.IsPlaying(outgoing_.voice))
        StopTrack(outgoing_, true);
    Tick();
    for (Track* t : {&current_, &outgoing_})
        if (t->stopWhenSilent && t->ramp.done()) StopTrack(*t, true);
}

void MusicPlayer::StartRamp(Track& t, float to, double seconds) {
    // Value() is read from the old ramp first, so a 0 to 1 fade cut halfway goes on from 0.5
    // without a jump.
    t.ramp = Ramp{t.ramp.Value(), to, seconds, 0};
    Apply(t);
}

void MusicPlayer::StopTrack(Track& t, bool callBack) {
    audio_.Stop(t.voice);
    if (callBack && t.onStopped) pending_.push_back(std::move(t.onStopped));
    t = Track{};
}

void MusicPlayer::Apply(const Track& t) {
    audio_.SetVolume(t.voice, t.ramp.Value());
}

void MusicPlayer::DropTracks() {
    // The voices are already gone with their device; the music is silent, so say so.
    for (Track* t : {&current_, &outgoing_}) {
        if (t->onStopped) pending_.push_back(std::move(t->onStopped));
        *t = Track{};
    }
}

void MusicPlayer::RunPending() {
    if (pending_.empty()) return;
    // Callbacks may play or stop music themselves; run them from a list of their own.
    std::vector<std::function<void()>> run;
    // A callback that queues another would otherwise grow the vector being looped over.
    run.swap(pending_);
    for (auto& callback : run)
        callback();
}

}  // namespace platform
