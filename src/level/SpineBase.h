#pragma once
// SpineBase: plays a piece's figure animations and tells the caller when they end. It sits on
// the piece's "display" object beside its SkeletonAnimation. A missing figure (or none at all)
// calls back at once, so play never waits on art. Every event of the figure is also relayed to
// the AnimationEvent subscribers (an enemy's blow sound listens there).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/skeleton/TrackEntry.h"
#include "ui/common/RunningTween.h"

namespace platform {
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace platform

class SpineBase : public platform::Cloneable<SpineBase> {
public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const std::string& eventName)>;
    using EventListener = std::function<void(platform::TrackEntry, const platform::SkeletonEvent&)>;

    // ---- authored ----
    std::vector<std::string> idleAnimNames{"idle"};

    SpineBase() = default;
    // A copy keeps the authored names; its figure, entry, fade and subscribers are its own.
    SpineBase(const SpineBase& other);

    // Plays `name` on `track` (replacing what plays there) and returns its length in seconds
    // of animation time. `callback` at each completion (every loop of a looping animation),
    // `eventCallback` at each event key of this entry; both may be empty. Without a figure the
    // callback runs at once and 0 is returned.
    float SetAnim(int track, std::string_view name, bool loop, Callback callback = nullptr,
                  EventCallback eventCallback = nullptr, float timeScale = 1);
    // One of idleAnimNames, drawn uniformly, at time scale 1.
    virtual float DOAnimIdle(int track, bool loop, Callback callback = nullptr);
    // Plays without callbacks at time scale 1; returns the time of what plays on track 0.
    float SetTimeAnim(int track, std::string_view name, bool loop);
    // Fades the whole figure in (0 -> 1) or out (1 -> 0) over `timeFade` seconds.
    void Fade(bool appear, float timeFade, Callback callback = nullptr);
    void SetOrder(int order);

    // Subscribers of every animation event of the figure; Add returns the id for Remove.
    int AddAnimationEvent(EventListener listener);
    void RemoveAnimationEvent(int id);

    // The entry last started by SetAnim (invalid once it ended).
    platform::TrackEntry CurrentEntry() const { return trackEntry; }
    // Opacity of the whole figure (1 without a figure).
    float Opacity() const;
    void SetOpacity(float alpha);
    // The figure, or null when the object has none or it failed to load.
    platform::SkeletonAnimation* Figure() const;
    platform::SkeletonAnimation* Anim() const { return Figure(); }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Relay(platform::TrackEntry entry, const platform::SkeletonEvent& e);

    platform::TrackEntry trackEntry;
    Vesko::Engine::UI::RunningTween tween;
    std::vector<std::pair<int, EventListener>> animationEvent;
    int nextEventId = 1;
    int figureListener = 0;  // id of the relay on the figure's state, 0 when none
};
