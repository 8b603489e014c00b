#pragma once
// SkeletonAnimator: the engine service that advances every enabled SkeletonAnimation once per
// frame, in the animation phase, in the order they were enabled.

#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class SkeletonAnimation;

class SkeletonAnimator : public Service {
public:
    explicit SkeletonAnimator(Engine& engine);

    static SkeletonAnimator& Get() { return Engine::Current().GetService<SkeletonAnimator>(); }

    void Add(SkeletonAnimation* figure);
    void Remove(SkeletonAnimation* figure);
    int figureCount() const { return count_; }

private:
    void Step();

    std::vector<SkeletonAnimation*> figures_;  // null where one left during a step
    int count_ = 0;
    bool holes_ = false;
};

}  // namespace platform
