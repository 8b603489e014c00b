#pragma once
// TweenEngine: the engine service that owns every tween. Tweens live in pooled slots and
// advance once per frame in Phase::Tweens, from the frame after the one that created them;
// slots killed meanwhile are swept after the pass. Handles and factories call in here.

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenPool.h"

namespace platform {

enum class TweenCallback { Start, Update, StepComplete, Complete, Kill };

class TweenEngine : public Service {
public:
    explicit TweenEngine(Engine& engine);
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The running engine's service, created on first use; null (with a log line) without one.
    static TweenEngine* Instance();
    // The service a handle belongs to, while it exists.
    static TweenEngine* Owner(const TweenId& id);

    // New slots for the factories, to be filled through Slot().
    TweenId CreateTweener(float duration);
    TweenId CreateSequence();
    // The slot of a handle while it is the same tween (any state but free).
    TweenSlot* Slot(const TweenId& id);

    // Handle operations; each is a no-op for a stale id.
    bool IsActive(const TweenId& id);
    bool IsPlaying(const TweenId& id);
    void Kill(const TweenId& id, bool complete);
    void Complete(const TweenId& id);
    void SetPlaying(const TweenId& id, bool playing);
    float Elapsed(const TweenId& id);
    float Duration(const TweenId& id);
    void SetEase(const TweenId& id, Ease ease);
    void SetEase(const TweenId& id, const AnimationCurve& curve);
    void SetDelay(const TweenId& id, float seconds);
    void SetLoops(const TweenId& id, int loops, LoopType type);
    void SetRealTime(const TweenId& id, bool realTime);
    void SetRelative(const TweenId& id, bool relative);
    void From(const TweenId& id);
    void SetId(const TweenId& id, int tag);
    void SetTarget(const TweenId& id, const TweenTarget& target);
    void SetCallback(const TweenId& id, TweenCallback which, std::function<void()> callback);

    // Sequence building; refused (with a log line) once the sequence has started.
    enum class Place { Append, Join, Insert };
    void Add(const TweenId& sequence, Place place, float at, const TweenId& child);
    void AddCallback(const TweenId& sequence, float at, bool append,
                     std::function<void()> callback);
    void AddInterval(const TweenId& sequence, float seconds, bool prepend);

    // Top-level tweens of a target, of an id tag, or all; returns how many were killed.
    int Kill(const TweenTarget& target, bool complete);
    int KillById(int tag, bool complete);
    int KillAll(bool complete);
    void SetCapacity(int tweeners, int sequences);
    // Top-level tweens and sequences alive (a sequence counts once).
    int ActiveCount() const;

private:
    TweenId Create(TweenKind kind, float duration);
    // A live top-level slot; logs and returns null for one inside a sequence.
    TweenSlot* Controllable(const TweenId& id, const char* what);
    TweenSlot* EditableSequence(const TweenId& id);
    template <class Match>
    int KillWhere(bool complete, Match match);
    void Step();
    void Sweep();

    TweenPool pool_;
    TweenPlayer player_{pool_};
    std::vector<uint32_t> active_;  // top-level slots in creation order
    uint32_t serial_;

    static inline TweenEngine* current_ = nullptr;
    static inline uint32_t nextSerial_ = 1;
};

}  // namespace platform
