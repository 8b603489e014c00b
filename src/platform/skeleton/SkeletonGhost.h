#pragma once
// SkeletonGhost: the ghost trail of a figure. While on, it records the figure's drawn parts
// (world transforms and colours) every `spawnInterval` seconds, keeps the last `maxGhosts`
// poses and fades each out over `lifetime`. Switched off, the ghosts left fade out as usual.
// A renderer draws AppendDrawList() behind the figure.

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonDrawItem.h"

namespace platform {

class Skeleton;

class SkeletonGhost {
public:
    // Authored settings.
    int maxGhosts = 6;
    float spawnInterval = 0.05f;  // seconds between recorded poses
    float lifetime = 0.3f;        // seconds from full to no opacity
    Color color{1, 1, 1, 0.6f};   // tint of a fresh ghost; its alpha is the starting opacity

    SkeletonGhost() = default;
    // Copies the settings and the switch, not the recorded poses.
    SkeletonGhost(const SkeletonGhost& other);
    SkeletonGhost& operator=(const SkeletonGhost& other);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Ages the poses by `delta` seconds and, while on, records the figure when one is due.
    // `root` maps figure space to the world.
    void Step(const Skeleton& skeleton, const Affine& root, float delta);
    // The live poses, oldest first, each faded by its age.
    void AppendDrawList(std::vector<SkeletonDrawItem>& out) const;
    int ghostCount() const;
    void Clear();

private:
    struct Pose {
        std::vector<SkeletonDrawItem> items;  // keeps its storage when reused
        float age = 0;
        bool live = false;
    };
    std::vector<Pose> poses_;  // a ring; `next_` is the one to write next (the oldest)
    int next_ = 0;
    float sinceLast_ = 0;
    bool enabled_ = false;
};

}  // namespace platform
