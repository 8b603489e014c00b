#pragma once
// Motion: one animation as the library writes it, in the right-facing frame of a figure.
// Bone values are relative to the set-up pose (degrees added, units added, scale multiplied);
// translations are written for a figure of size 1 and scaled with the figure on export.
// Timelines of bones or slots a figure lacks are left out on export, so one motion serves
// every figure of a body plan whatever optional parts it has.

#include <functional>
#include <string>
#include <vector>

#include "platform/system/Json.h"

namespace figuregen {

struct Ease {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Bezier;
    float c[4] = {0.42f, 0, 0.58f, 1};

    static Ease Linear() { return {Kind::Linear, {0, 0, 1, 1}}; }
    static Ease Stepped() { return {Kind::Stepped, {0, 0, 1, 1}}; }
    static Ease InOut() { return {}; }
    static Ease In() { return {Kind::Bezier, {0.42f, 0, 1, 1}}; }
    static Ease Out() { return {Kind::Bezier, {0, 0, 0.58f, 1}}; }
    // Fast start, long settle: blows and snaps.
    static Ease Snap() { return {Kind::Bezier, {0.1f, 0.8f, 0.3f, 1}}; }
    // Overshoots a little before settling.
    static Ease Back() { return {Kind::Bezier, {0.3f, 0, 0.5f, 1.4f}}; }
};

// Rotate keys use `x` (degrees); translate and scale keys use `x` and `y`.
struct MotionKey {
    float time = 0;
    float x = 0;
    float y = 0;
    Ease ease = Ease::InOut();
};

struct TintKey {
    float time = 0;
    std::string color;  // "rrggbbaa"
    Ease ease = Ease::Linear();
};

struct ShowKey {
    float time = 0;
    std::string attachment;  // empty hides
};

class Motion {
public:
    Motion(std::string name, float duration);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }

    Motion& Rotate(const std::string& bone, std::vector<MotionKey> keys);
    Motion& Move(const std::string& bone, std::vector<MotionKey> keys);
    Motion& Scale(const std::string& bone, std::vector<MotionKey> keys);
    Motion& Tint(const std::string& slot, std::vector<TintKey> keys);
    Motion& Show(const std::string& slot, std::vector<ShowKey> keys);
    Motion& Event(float time, const std::string& name);

    // A smooth back-and-forth over the whole motion: `cycles` full waves of `amplitude`
    // degrees, starting `quarterPhase` quarter waves in (0: rising from 0, 1: at the top, ...).
    Motion& Wave(const std::string& bone, float amplitude, int cycles = 1, int quarterPhase = 0);
    // The same for a translation along (dx, dy) per unit of amplitude.
    Motion& WaveMove(const std::string& bone, float dx, float dy, int cycles = 1,
                     int quarterPhase = 0);

    struct ExportOptions {
        std::function<bool(const std::string&)> hasBone, hasSlot;
        bool mirrored = false;  // the figure faces left: angles change sign
        float size = 1;         // translations are multiplied by it
    };
    platform::JsonValue ToJson(const ExportOptions& options) const;

    // The names of the events, in time order.
    std::vector<std::string> EventNames() const;

private:
    enum class Channel { Rotate, Move, Scale };
    struct BoneTimeline {
        std::string bone;
        Channel channel;
        std::vector<MotionKey> keys;
    };
    struct SlotTimeline {
        std::string slot;
        std::vector<TintKey> tint;
        std::vector<ShowKey> show;
    };
    struct EventKey {
        float time;
        std::string name;
    };

    std::vector<MotionKey> WaveKeys(float amplitude, int cycles, int quarterPhase) const;
    SlotTimeline& SlotLine(const std::string& slot);

    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<EventKey> events_;
};

}  // namespace figuregen
