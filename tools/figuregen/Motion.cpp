/*
 * Collects keyed timelines for bones, slots and events, and writes them out as one JSON animation.
 * The builder calls store keys and return the motion so that they can be chained; Wave and
 * WaveMove generate keys and pass them to Rotate and Move. ToJson leaves the stored keys untouched
 * and applies size, mirroring and filtering while writing, so one motion can be exported for
 * several figures. Bone and slot keys are written in the order given, so callers list them by
 * time; only events are sorted here.
 */
#include "Motion.h"

#include <algorithm>
#include <cmath>

#include "JsonNumber.h"

namespace figuregen {

using platform::JsonValue;

namespace {

JsonValue CurveJson(const Ease& ease) {
    switch (ease.kind) {
        case Ease::Kind::Linear:
            return "linear";
        case Ease::Kind::Stepped:
            return "stepped";
        case Ease::Kind::Bezier:
            break;
    }
    JsonValue curve = JsonValue::array();
    for (float c : ease.c)
        curve.push_back(JsonNumber(c));
    return curve;
}

}  // namespace

Motion::Motion(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

// Adds a timeline without looking for an earlier one. If a bone gets two on the same channel, as
// with Wave followed by Rotate, ToJson writes both to the same place and the later one wins.
Motion& Motion::Rotate(const std::string& bone, std::vector<MotionKey> keys) {
    bones_.push_back({bone, Channel::Rotate, std::move(keys)});
    return *this;
}

Motion& Motion::Move(const std::string& bone, std::vector<MotionKey> keys) {
    bones_.push_back({bone, Channel::Move, std::move(keys)});
    return *this;
}

Motion& Motion::Scale(const std::string& bone, std::vector<MotionKey> keys) {
    bones_.push_back({bone, Channel::Scale, std::move(keys)});
    return *this;
}

// Finds the slot's line or makes one, so that Tint and Show on one slot share an entry. The
// reference lasts only until `slots_` grows, so use it at once.
Motion::SlotTimeline& Motion::SlotLine(const std::string& slot) {
    for (SlotTimeline& line : slots_)
        if (line.slot == slot) return line;
    slots_.push_back({slot, {}, {}});
    return slots_.back();
}

Motion& Motion::Tint(const std::string& slot, std::vector<TintKey> keys) {
    SlotLine(slot).tint = std::move(keys);
    return *this;
}

Motion& Motion::Show(const std::string& slot, std::vector<ShowKey> keys) {
    SlotLine(slot).show = std::move(keys);
    return *this;
}

Motion& Motion::Event(float time, const std::string& name) {
    events_.push_back({time, name});
    // Stable, so events at the same time stay in the order they were added.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    return *this;
}

std::vector<MotionKey> Motion::WaveKeys(float amplitude, int cycles, int quarterPhase) const {
    // Keys at every quarter wave: leaving a zero the way speeds down into the peak (Out),
    // leaving a peak it speeds up into the zero (In), which is close to a sine.
    static constexpr float kShape[4] = {0, 1, 0, -1};
    std::vector<MotionKey> keys;
    // Whole waves make the last key equal the first, so the motion loops without a jump. With
    // duration 1.4, amplitude 5, one cycle and phase 0 the keys are 0 at time 0, 5 at 0.35, 0 at
    // 0.7, -5 at 1.05 and 0 at 1.4. Cycles below 1 count as 1.
    int quarters = std::max(1, cycles) * 4;
    for (int k = 0; k <= quarters; ++k) {
        // `quarterPhase` must not be negative: the remainder could be too, and would index before
        // the table.
        float value = amplitude * kShape[(k + quarterPhase) % 4];
        Ease ease = value == 0 ? Ease::Out() : Ease::In();
        keys.push_back({duration_ * k / quarters, value, 0, ease});
    }
    return keys;
}

Motion& Motion::Wave(const std::string& bone, float amplitude, int cycles, int quarterPhase) {
    return Rotate(bone, WaveKeys(amplitude, cycles, quarterPhase));
}

Motion& Motion::WaveMove(const std::string& bone, float dx, float dy, int cycles,
                         int quarterPhase) {
    // Unit amplitude gives keys of 0, 1 or -1, which then scale dx and dy together, so the bone
    // travels along a straight line through its rest position.
    std::vector<MotionKey> keys = WaveKeys(1, cycles, quarterPhase);
    for (MotionKey& key : keys) {
        float amount = key.x;
        key.x = dx * amount;
        key.y = dy * amount;
    }
    return Move(bone, std::move(keys));
}

JsonValue Motion::ToJson(const ExportOptions& options) const {
    JsonValue animation = JsonValue::object();
    animation["duration"] = JsonNumber(duration_);
    float sign = options.mirrored ? -1.f : 1.f;

    JsonValue bones = JsonValue::object();
    for (const BoneTimeline& line : bones_) {
        // An unset predicate keeps every bone.
        if (options.hasBone && !options.hasBone(line.bone)) continue;
        JsonValue keys = JsonValue::array();
        for (size_t i = 0; i < line.keys.size(); ++i) {
            const MotionKey& key = line.keys[i];
            JsonValue k = JsonValue::object();
            // Keys past the end are pulled back to the duration, not dropped.
            k["time"] = JsonNumber(std::min(key.time, duration_));
            switch (line.channel) {
                case Channel::Rotate:
                    k["angle"] = JsonNumber(sign * key.x);
                    break;
                case Channel::Move:
                    // A move is in the parent bone's frame; mirroring reflects that frame
                    // too, which comes out as the move's y changing sign.
                    k["x"] = JsonNumber(key.x * options.size);
                    k["y"] = JsonNumber(sign * key.y * options.size);
                    break;
                case Channel::Scale:
                    k["x"] = JsonNumber(key.x);
                    k["y"] = JsonNumber(key.y);
                    break;
            }
            // A curve shapes the way to the next key, so the last key gets none; a linear key is
            // written without a `curve` entry.
            if (i + 1 < line.keys.size() && key.ease.kind != Ease::Kind::Linear)
                k["curve"] = CurveJson(key.ease);
            keys.push_back(std::move(k));
        }
        static constexpr const char* kChannel[] = {"rotate", "translate", "scale"};
        // The names follow the order of Channel; reordering either one alone would export keys
        // under the wrong channel.
        bones[line.bone][kChannel[static_cast<int>(line.channel)]] = std::move(keys);
    }
    if (!bones.empty()) animation["bones"] = std::move(bones);

    JsonValue slots = JsonValue::object();
    for (const SlotTimeline& line : slots_) {
        if (options.hasSlot && !options.hasSlot(line.slot)) continue;
        JsonValue slot = JsonValue::object();
        if (!line.show.empty()) {
            JsonValue keys = JsonValue::array();
            for (const ShowKey& key : line.show) {
                JsonValue k = JsonValue::object();
                k["time"] = JsonNumber(std::min(key.time, duration_));
                k["name"] = key.attachment.empty() ? JsonValue(nullptr) : JsonValue(key.attachment);
                keys.push_back(std::move(k));
            }
            slot["attachment"] = std::move(keys);
        }
        if (!line.tint.empty()) {
            JsonValue keys = JsonValue::array();
            for (size_t i = 0; i < line.tint.size(); ++i) {
                const TintKey& key = line.tint[i];
                JsonValue k = JsonValue::object();
                k["time"] = JsonNumber(std::min(key.time, duration_));
                k["color"] = key.color;
                if (i + 1 < line.tint.size() && key.ease.kind != Ease::Kind::Linear)
                    k["curve"] = CurveJson(key.ease);
                keys.push_back(std::move(k));
            }
            slot["color"] = std::move(keys);
        }
        slots[line.slot] = std::move(slot);
    }
    if (!slots.empty()) animation["slots"] = std::move(slots);

    if (!events_.empty()) {
        JsonValue events = JsonValue::array();
        for (const EventKey& event : events_) {
            JsonValue e = JsonValue::object();
            e["time"] = JsonNumber(std::min(event.time, duration_));
            e["name"] = event.name;
            events.push_back(std::move(e));
        }
        animation["events"] = std::move(events);
    }
    return animation;
}

std::vector<std::string> Motion::EventNames() const {
    std::vector<std::string> names;
    for (const EventKey& event : events_)
        names.push_back(event.name);
    return names;
}

}  // namespace figuregen
