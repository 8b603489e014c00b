#pragma once
// An animation of a figure: timelines of keys for bones (rotate, translate, scale) and slots
// (colour, attachment), and the events it raises along the way.
//
// Values are relative to the set-up pose: a rotate key adds degrees to the bone's set-up
// rotation, a translate key adds units to its set-up position, a scale key multiplies its
// set-up scale. Colour and attachment keys set the slot's value outright.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/skeleton/KeyCurve.h"

namespace platform {

class Skeleton;

// One key of a curve timeline. Rotate uses value[0]; translate and scale value[0..1] (x, y);
// colour value[0..3] (r, g, b, a). The curve shapes the way to the next key.
struct TimelineKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
    KeyCurve curve;
};

struct CurveTimeline {
    enum class Kind : uint8_t { Rotate, Translate, Scale, Color };
    Kind kind = Kind::Rotate;
    int target = 0;                 // bone index, or slot index for colour
    std::vector<TimelineKey> keys;  // by time
};

struct AttachmentKey {
    float time = 0;
    int name = -1;  // attachment name id; -1 hides the slot's attachment
};

struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;  // by time; always stepped
};

// An event key: raised when the playing time passes `time`.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Animation {
public:
    std::string name;
    float duration = 0;  // seconds; at least the time of the last key
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    std::vector<SkeletonEvent> events;  // by time

    // Poses `skeleton` at `time` (0..duration). Before a timeline's first key it changes
    // nothing; after its last key it holds the last value.
    void Apply(Skeleton& skeleton, float time) const;
    // Puts the slots this animation keys (colour, attachment) back to their set-up values,
    // so an animation that is replaced leaves nothing of itself behind.
    void ResetSlots(Skeleton& skeleton) const;
    // Indices [first, last) of the events with lo < time <= hi (lo <= time when includeLo).
    void EventsBetween(double lo, double hi, bool includeLo, size_t& first, size_t& last) const;
};

}  // namespace platform
