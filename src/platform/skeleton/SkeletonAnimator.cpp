/*
 * Advances registered figures in list order and lets them come or go while that loop runs. A
 * figure stores its own list position, so a repeated Add is ignored and Remove needs no search.
 * Remove just blanks the entry, since erasing it would shift figures under the loop; Step closes
 * the gaps once the loop is over.
 */
#include "platform/skeleton/SkeletonAnimator.h"

#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

namespace platform {

SkeletonAnimator::SkeletonAnimator(Engine& engine) {
    engine.AddStep(Phase::Animation, [this] { Step(); });
}

void SkeletonAnimator::Add(SkeletonAnimation* figure) {
    if (figure->animatorSlot_ >= 0) return;
    figure->animatorSlot_ = static_cast<int>(figures_.size());
    figures_.push_back(figure);
    ++count_;
}

void SkeletonAnimator::Remove(SkeletonAnimation* figure) {
    int slot = figure->animatorSlot_;
    if (slot < 0) return;
    figure->animatorSlot_ = -1;
    figures_[slot] = nullptr;
    holes_ = true;
    --count_;
}

void SkeletonAnimator::Step() {
    float delta = Time::deltaTime();
    // Figures enabled by a callback during the step wait for the next frame.
    size_t n = figures_.size();
    for (size_t i = 0; i < n; ++i) {
        SkeletonAnimation* figure = figures_[i];
        if (!figure || figure->IsDestroying() || figure->gameObject()->IsDestroying()) continue;
        figure->Advance(delta);
    }
    if (!holes_) return;
    size_t out = 0;
    for (SkeletonAnimation* figure : figures_) {
        if (!figure) continue;
        // Entries move down in order: [A, null, B] becomes [A, B], and B's stored slot changes
        // from 2 to 1.
        figure->animatorSlot_ = static_cast<int>(out);
        figures_[out++] = figure;
    }
    figures_.resize(out);
    holes_ = false;
}

}  // namespace platform
