/*
 * Wraps the skeleton figure on the same object: starting animations, fading, draw order and
 * events. Most calls go through Figure(), which treats an invalid figure like a missing one, so
 * they fall back to a default or do nothing. Events take two paths: a callback given to SetAnim
 * belongs to that one entry, while a single listener on the figure's state, added in Awake and
 * removed in OnDestroy, relays events to the subscribers whatever is playing.
 */
#include "level/SpineBase.h"

#include <algorithm>

#include "level/Draws.h"

#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/tween/Tweens.h"

// The listener id is left at 0 on purpose: with the source's id, Subscribe would return early and
// the copy's own figure would never be relayed.
SpineBase::SpineBase(const SpineBase& other)
    : Cloneable(other), idleAnimNames(other.idleAnimNames) {}

platform::SkeletonAnimation* SpineBase::Figure() const {
    auto* figure = GetComponent<platform::SkeletonAnimation>();
    return figure && figure->valid() ? figure : nullptr;
}

float SpineBase::SetAnim(int track, std::string_view name, bool loop, Callback callback,
                         EventCallback eventCallback, float timeScale) {
    platform::SkeletonAnimation* figure = Figure();
    if (!figure) {
        // Runs before SetAnim returns, so a caller must be ready for its callback to come during
        // the call itself.
        if (callback) callback();
        return 0;
    }
    trackEntry = figure->SetAnimation(track, name, loop);
    trackEntry.SetTimeScale(timeScale);
    if (callback)
        trackEntry.SetComplete(
            [callback = std::move(callback)](platform::TrackEntry) { callback(); });
    if (eventCallback)
        trackEntry.SetEvent(
            [eventCallback = std::move(eventCallback)](
                platform::TrackEntry, const platform::SkeletonEvent& e) { eventCallback(e.name); });
    return trackEntry.animationDuration();
}

float SpineBase::DOAnimIdle(int track, bool loop, Callback callback) {
    return SetAnim(track, DrawName(idleAnimNames), loop, std::move(callback));
}

float SpineBase::SetTimeAnim(int track, std::string_view name, bool loop) {
    platform::SkeletonAnimation* figure = Figure();
    if (!figure) return 0;
    SetAnim(track, name, loop);
    return figure->state().GetCurrent(0).trackTime();
}

void SpineBase::Fade(bool appear, float timeFade, Callback callback) {
    // Stops an earlier fade first, so two tweens never write the opacity in turn. The new fade
    // then starts from fully hidden or fully shown, even if the old one was halfway.
    tween.Kill();
    float from = appear ? 0.f : 1.f;
    SetOpacity(from);
    platform::Ref<SpineBase> self(this);
    tween = platform::Tweens::Float(this, from, 1 - from, timeFade, [self](float alpha) {
                if (self) self->SetOpacity(alpha);
            }).OnComplete([callback = std::move(callback)]() {
        if (callback) callback();
    });
}

void SpineBase::SetOrder(int order) {
    if (auto* renderer = GetComponent<platform::SkeletonRenderer>()) renderer->sortingOrder = order;
}

float SpineBase::Opacity() const {
    platform::SkeletonAnimation* figure = Figure();
    return figure ? figure->opacity() : 1.f;
}

void SpineBase::SetOpacity(float alpha) {
    if (platform::SkeletonAnimation* figure = Figure()) figure->SetOpacity(alpha);
}

// ---- the relay of the figure's events ----

void SpineBase::Awake() {
    Subscribe();
}

void SpineBase::Subscribe() {
    platform::SkeletonAnimation* figure = Figure();
    // The id check keeps it to one listener; a second would deliver each event twice.
    if (!figure || figureListener) return;
    platform::Ref<SpineBase> self(this);
    platform::AnimationListener listener;
    listener.event = [self](platform::TrackEntry entry, const platform::SkeletonEvent& e) {
        if (SpineBase* s = self.Get()) s->Relay(entry, e);
    };
    figureListener = figure->state().AddListener(std::move(listener));
}

void SpineBase::Relay(platform::TrackEntry entry, const platform::SkeletonEvent& e) {
    // By index over the subscribers present now: one may add or remove another meanwhile.
    size_t count = animationEvent.size();
    for (size_t i = 0; i < count && i < animationEvent.size(); ++i) {
        // Held as a copy, because a subscriber may remove itself while it runs, which would
        // destroy the function being called.
        EventListener listener = animationEvent[i].second;
        if (listener) listener(entry, e);
    }
}

int SpineBase::AddAnimationEvent(EventListener listener) {
    // Ids count up and are not reused, so a stale id cannot remove a later subscriber.
    int id = nextEventId++;
    animationEvent.emplace_back(id, std::move(listener));
    return id;
}

void SpineBase::RemoveAnimationEvent(int id) {
    std::erase_if(animationEvent, [id](const auto& entry) { return entry.first == id; });
}

void SpineBase::OnDisable() {
    tween.Kill();
}

void SpineBase::OnDestroy() {
    if (!figureListener) return;
    // Asks for the component directly instead of Figure(), so the listener is also taken off a
    // figure that is no longer valid.
    if (auto* figure = GetComponent<platform::SkeletonAnimation>())
        figure->state().RemoveListener(figureListener);
    figureListener = 0;
}
