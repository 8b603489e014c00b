/*
 * Poses a skeleton from timelines of keys and finds the events in a span of time. Apply writes
 * only what a timeline has reached, so AnimationState first resets the bones and calls ResetSlots
 * for animations that have ended. The searches are binary and need keys and events sorted by time.
 */
#include "platform/skeleton/Animation.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace platform {

namespace {

// Index of the last key at or before `time`; -1 when time is before the first key.
template <class Key>
int KeyAt(const std::vector<Key>& keys, float time) {
    // With keys at 0, 0.5 and 1, a time of 0.5 finds the key at 1 and so gives index 1. Of several
    // keys at the same time the last one counts.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& key) { return t < key.time; });
    return static_cast<int>(it - keys.begin()) - 1;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& bones = skeleton.bones();
    std::vector<Slot>& slots = skeleton.slots();
    for (const CurveTimeline& timeline : curves) {
        const std::vector<TimelineKey>& keys = timeline.keys;
        int i = KeyAt(keys, time);
        if (i < 0) continue;
        float v[4];
        const TimelineKey& from = keys[i];
        if (i + 1 >= static_cast<int>(keys.size())) {
            std::copy(from.value, from.value + 4, v);
        } else {
            const TimelineKey& to = keys[i + 1];
            float span = to.time - from.time;
            // Between a key of 10 at 1 s and one of 20 at 3 s, a time of 1.5 s is a fraction of
            // 0.25; if the curve returns that unchanged, the value is 12.5.
            float f = span > 0 ? from.curve.Evaluate((time - from.time) / span) : 1;
            for (int k = 0; k < 4; ++k)
                v[k] = from.value[k] + (to.value[k] - from.value[k]) * f;
        }
        switch (timeline.kind) {
            case CurveTimeline::Kind::Rotate: {
                Bone& bone = bones[timeline.target];
                // Worked out from the set-up value and not the current one, so posing twice does
                // not add up. When two animations key the same bone, the one applied last wins.
                bone.rotation = bone.data->rotation + v[0];
                break;
            }
            case CurveTimeline::Kind::Translate: {
                Bone& bone = bones[timeline.target];
                bone.x = bone.data->x + v[0];
                bone.y = bone.data->y + v[1];
                break;
            }
            case CurveTimeline::Kind::Scale: {
                Bone& bone = bones[timeline.target];
                bone.scaleX = bone.data->scaleX * v[0];
                bone.scaleY = bone.data->scaleY * v[1];
                break;
            }
            case CurveTimeline::Kind::Color:
                slots[timeline.target].color = {v[0], v[1], v[2], v[3]};
                break;
        }
    }
    for (const AttachmentTimeline& timeline : attachments) {
        int i = KeyAt(timeline.keys, time);
        if (i >= 0) skeleton.SetSlotAttachment(timeline.slot, timeline.keys[i].name);
    }
}

void Animation::ResetSlots(Skeleton& skeleton) const {
    std::vector<Slot>& slots = skeleton.slots();
    // Bone timelines are passed over here: AnimationState::Apply resets all bones each time, but
    // slots only through this method.
    for (const CurveTimeline& timeline : curves)
        if (timeline.kind == CurveTimeline::Kind::Color)
            slots[timeline.target].color = slots[timeline.target].data->color;
    for (const AttachmentTimeline& timeline : attachments)
        skeleton.SetSlotAttachment(timeline.slot, slots[timeline.slot].data->attachment);
}

void Animation::EventsBetween(double lo, double hi, bool includeLo, size_t& first,
                              size_t& last) const {
    auto begin = events.begin();
    // With events at 0, 0.5 and 1, the span 0 to 0.5 gives just index 1, or 0 and 1 when includeLo
    // is set. Leaving out the lower end lets spans that meet share a boundary without raising its
    // event twice.
    auto from = includeLo
                    ? std::lower_bound(begin, events.end(), lo,
                                       [](const SkeletonEvent& e, double t) { return e.time < t; })
                    : std::upper_bound(begin, events.end(), lo,
                                       [](double t, const SkeletonEvent& e) { return t < e.time; });
    auto to = std::upper_bound(begin, events.end(), hi,
                               [](double t, const SkeletonEvent& e) { return t < e.time; });
    first = static_cast<size_t>(from - begin);
    // If hi lies before lo the range comes out empty instead of reversed.
    last = std::max(first, static_cast<size_t>(to - begin));
}

}  // namespace platform
