/*
 * Lets callers read and steer one playing entry without owning it. Every call looks the entry up
 * again through Target, so once the entry or its whole state is gone, reads give neutral values
 * (-1, 0, false or an empty name) and writes do nothing.
 */
#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/AnimationState.h"

namespace platform {

namespace {
// Gives animationName something lasting to refer to when there is no entry.
const std::string kNoName;
}  // namespace

// Null when the state is gone or no longer holds this entry. The result is used within one call
// and not kept.
TrackEntryState* TrackEntry::Target() const {
    // The state's handle proves it alive before the pointer is followed.
    if (!HandleTable::Alive(stateHandle_)) return nullptr;
    return state_->Find(*this);
}

bool TrackEntry::IsValid() const {
    return Target() != nullptr;
}

int TrackEntry::trackIndex() const {
    auto* e = Target();
    if (!e) return -1;
    return e->track;
}

const std::string& TrackEntry::animationName() const {
    auto* e = Target();
    if (!e) return kNoName;
    return e->animation->name;
}

float TrackEntry::animationDuration() const {
    auto* e = Target();
    if (!e) return 0.f;
    return e->animation->duration;
}

bool TrackEntry::loop() const {
    auto* e = Target();
    if (!e) return false;
    return e->loop;
}

void TrackEntry::SetLoop(bool loop) {
    auto* e = Target();
    if (!e) return;
    e->loop = loop;
}

float TrackEntry::timeScale() const {
    auto* e = Target();
    if (!e) return 0.f;
    return e->timeScale;
}

void TrackEntry::SetTimeScale(float scale) {
    auto* e = Target();
    if (!e) return;
    // Negative speeds become 0, so an entry can be paused but not run backwards.
    e->timeScale = std::max(scale, 0.f);
}

float TrackEntry::trackTime() const {
    auto* e = Target();
    if (!e) return 0.f;
    return static_cast<float>(e->trackTime);
}

void TrackEntry::SetTrackTime(float seconds) {
    auto* e = Target();
    if (!e) return;
    e->trackTime = std::max(seconds, 0.f);
    // A one-shot moved back before its end will complete again when it gets there.
    if (e->trackTime < e->animation->duration) e->completed = false;
}

float TrackEntry::animationTime() const {
    auto* e = Target();
    if (!e) return 0.f;
    double duration = e->animation->duration;
    // With a duration of 2, a track time of 5 gives 1 when looping and holds at 2 otherwise. The
    // check on the duration keeps fmod from dividing by zero.
    if (e->loop && duration > 0) return static_cast<float>(std::fmod(e->trackTime, duration));
    return static_cast<float>(std::min(e->trackTime, duration));
}

float TrackEntry::delay() const {
    auto* e = Target();
    if (!e) return 0.f;
    return e->delay;
}

// Track time is not wrapped, so a loop counts as complete from the end of its first pass onwards.
bool TrackEntry::IsComplete() const {
    auto* e = Target();
    if (!e) return false;
    return e->trackTime >= e->animation->duration;
}

void TrackEntry::SetComplete(Callback callback) {
    auto* e = Target();
    if (!e) return;
    // An empty callback clears the one set before.
    e->onComplete = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

void TrackEntry::SetEvent(EventCallback callback) {
    auto* e = Target();
    if (!e) return;
    e->onEvent = callback ? std::make_shared<EventCallback>(std::move(callback)) : nullptr;
}

void TrackEntry::SetEnd(Callback callback) {
    auto* e = Target();
    if (!e) return;
    e->onEnd = callback ? std::make_shared<Callback>(std::move(callback)) : nullptr;
}

}  // namespace platform
