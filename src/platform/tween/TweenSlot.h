#pragma once
// The pooled record behind every tween handle: timing, ease, the animated value and the
// callbacks of one tweener (a single value) or one sequence (a timeline of other slots).
// Slots are reused, so everything here is reset in place and keeps its storage.

#include <functional>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

namespace platform {

enum class TweenKind : uint8_t { Tweener, Sequence };

enum class TweenState : uint8_t {
    Free,        // in the pool
    Alive,       // running, waiting or paused
    Completing,  // its completion callbacks are running
    Dead,        // killed or completed; released after the update pass
};

// What a tweener writes. Transform properties are written directly; Custom goes through the
// getter and setter the caller gave.
enum class TweenProperty : uint8_t {
    None,  // a delayed call: time only
    Custom,
    Position,
    PositionX,
    PositionY,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalScale,
    Rotation,
    LocalRotation,
};

// Up to four float components: a float, Vector2, Vector3 or Color.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

inline TweenValue Pack(float f) {
    return {{f, 0, 0, 0}};
}
inline TweenValue Pack(Vector2 p) {
    return {{p.x, p.y, 0, 0}};
}
inline TweenValue Pack(Vector3 p) {
    return {{p.x, p.y, p.z, 0}};
}
inline TweenValue Pack(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
inline void Unpack(const TweenValue& t, float& out) {
    out = t.v[0];
}
inline void Unpack(const TweenValue& t, Vector2& out) {
    out = {t.v[0], t.v[1]};
}
inline void Unpack(const TweenValue& t, Vector3& out) {
    out = {t.v[0], t.v[1], t.v[2]};
}
inline void Unpack(const TweenValue& t, Color& out) {
    out = {t.v[0], t.v[1], t.v[2], t.v[3]};
}

template <class T>
struct ValueAccess {
    std::function<T()> get;  // may be empty when the start value is given
    std::function<void(T)> set;
};
using CustomAccess = std::variant<std::monostate, ValueAccess<float>, ValueAccess<Vector2>,
                                  ValueAccess<Vector3>, ValueAccess<Color>>;

// One entry of a sequence's timeline: a child slot or a callback at a time.
struct SequenceItem {
    float at = 0;        // seconds from the start of the sequence
    float span = 0;      // the child's own delay plus all its loops; 0 for a callback
    uint32_t child = 0;  // slot index; 0 for a callback
    std::function<void()> callback;
};

struct TweenSlot {
    uint32_t generation = 1;
    TweenState state = TweenState::Free;
    TweenKind kind = TweenKind::Tweener;

    // Timing. A tween advances from the frame after the one that created it.
    int createdFrame = 0;
    float delay = 0, delayElapsed = 0;
    float duration = 0;  // one loop
    int loops = 1;       // -1: forever
    LoopType loopType = LoopType::Restart;
    int loop = 0;        // the loop being played
    float position = 0;  // seconds into that loop
    bool playing = true;
    bool started = false;        // the delay is over and the start values are read
    bool completeFired = false;  // inside a sequence: reached its end (cleared on rewind)
    bool realTime = false;
    bool relative = false;
    bool startGiven = false;      // the start value was given, not read from the target
    bool valuesResolved = false;  // start and end are final (From resolves them early)
    bool targetLost = false;      // inside a sequence: its target is gone, it no longer plays
    uint32_t parent = 0;          // the sequence that owns this slot; 0 at top level
    int id = 0;

    Ease ease = kDefaultEase;
    bool useCurve = false;
    AnimationCurve curve;

    // Tweener value.
    TweenTarget target;
    TweenProperty property = TweenProperty::None;
    RotateMode rotateMode = RotateMode::Fast;
    bool alphaOnly = false;  // a Color access of which only alpha changes
    Transform* transform = nullptr;
    CustomAccess access;
    TweenValue start, end;

    // Sequence timeline, sorted by start time.
    std::vector<SequenceItem> items;
    float lastInsert = 0;        // where Join puts the next tween
    float timelineTime = 0;      // sequence time of the last render
    bool timelineFresh = false;  // the next render includes items at exactly timelineTime

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool Live() const { return state == TweenState::Alive || state == TweenState::Completing; }
    // Length inside a sequence: the delay and every loop (loops there are finite).
    float Span() const { return delay + duration * (loops < 1 ? 1 : loops); }
};

}  // namespace platform
