/*
 * Records a figure's draw items at intervals into a ring of poses and plays them back with falling
 * opacity. Step ages the stored poses, then overwrites the entry at next_ when a recording is due;
 * AppendDrawList starts reading from that same entry. Expired poses stay in the ring, marked as
 * not live, until they are overwritten.
 */
#include "platform/skeleton/SkeletonGhost.h"

#include <algorithm>

#include "platform/skeleton/Skeleton.h"

namespace platform {

SkeletonGhost::SkeletonGhost(const SkeletonGhost& other)
    : maxGhosts(other.maxGhosts),
      spawnInterval(other.spawnInterval),
      lifetime(other.lifetime),
      color(other.color),
      enabled_(other.enabled_) {}

SkeletonGhost& SkeletonGhost::operator=(const SkeletonGhost& other) {
    if (this == &other) return *this;
    maxGhosts = other.maxGhosts;
    spawnInterval = other.spawnInterval;
    lifetime = other.lifetime;
    color = other.color;
    SetEnabled(other.enabled_);
    Clear();
    return *this;
}

void SkeletonGhost::SetEnabled(bool on) {
    if (on && !enabled_) sinceLast_ = spawnInterval;  // the first pose is recorded at once
    enabled_ = on;
}

void SkeletonGhost::Step(const Skeleton& skeleton, const Affine& root, float delta) {
    // Ageing comes before the enabled check, so a trail left behind still fades after switching
    // off.
    for (Pose& pose : poses_) {
        if (!pose.live) continue;
        pose.age += delta;
        if (pose.age >= lifetime) pose.live = false;
    }
    if (!enabled_) return;
    sinceLast_ += delta;
    int capacity = std::max(maxGhosts, 0);
    if (sinceLast_ < spawnInterval || capacity == 0) return;
    // Time beyond the interval is dropped, so a long frame records one pose: 0.12 s at an interval
    // of 0.05 s gives one, not two.
    sinceLast_ = 0;
    if (static_cast<int>(poses_.size()) != capacity) {
        poses_.resize(capacity);
        // Shrinking from 6 to 4 with next_ at 5 brings it to 1, inside the new ring.
        next_ %= capacity;
    }
    Pose& pose = poses_[next_];
    next_ = (next_ + 1) % capacity;
    pose.items.clear();
    skeleton.AppendDrawList(root, Color::White(), true, pose.items);
    pose.age = 0;
    pose.live = lifetime > 0;
}

void SkeletonGhost::AppendDrawList(std::vector<SkeletonDrawItem>& out) const {
    int count = static_cast<int>(poses_.size());
    for (int k = 0; k < count; ++k) {
        const Pose& pose = poses_[(next_ + k) % count];
        if (!pose.live) continue;
        Color tint = color;
        // At age 0.1 of a 0.3 lifetime two thirds is left, so a starting alpha of 0.6 becomes 0.4.
        tint.a *= 1 - pose.age / lifetime;
        for (const SkeletonDrawItem& item : pose.items) {
            SkeletonDrawItem faded = item;
            faded.color = item.color * tint;
            out.push_back(faded);
        }
    }
}

int SkeletonGhost::ghostCount() const {
    return static_cast<int>(
        std::count_if(poses_.begin(), poses_.end(), [](const Pose& p) { return p.live; }));
}

void SkeletonGhost::Clear() {
    for (Pose& pose : poses_)
        pose.live = false;
    sinceLast_ = 0;
}

}  // namespace platform
