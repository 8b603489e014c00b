#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/core/Object.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "platform/skeleton/SkeletonLibrary.h"

namespace platform {

// Placement, external pose and animatorSlot_ start at their defaults, so a copy never counts as
// registered through the original's slot.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Cloneable(other),
      skeletonName(other.skeletonName),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      initialLoop(other.initialLoop),
      ghost(other.ghost) {}

// The engine always disables a component before destroying it; this covers a figure freed
// some other way, so the animator never keeps a dangling pointer.
SkeletonAnimation::~SkeletonAnimation() {
    if (animatorSlot_ >= 0 && Engine::HasCurrent()) SkeletonAnimator::Get().Remove(this);
}

void SkeletonAnimation::EnsureLoaded() {
    if (loaded_ && loadedName_ == skeletonName) return;
    loaded_ = true;
    loadedName_ = skeletonName;
    poseDue_ = false;  // a figure loaded afresh stands in its set-up pose
    data_ = skeletonName.empty() ? nullptr : SkeletonLibrary::Get().Load(skeletonName);
    // A named figure that failed to load shows where it stands; it stays invalid, so its users
    // treat it as missing (animations end at once, no ragdoll).
    skeleton_ = std::make_unique<Skeleton>(
        data_ || skeletonName.empty() ? data_ : SkeletonData::Placeholder());
    state_ = std::make_unique<AnimationState>(data_);
    if (!data_) return;
    if (!initialSkin.empty()) skeleton_->SetSkin(initialSkin);
    if (!initialAnimation.empty()) state_->SetAnimation(0, initialAnimation, initialLoop);
}

bool SkeletonAnimation::valid() {
    EnsureLoaded();
    return data_ != nullptr;
}

Skeleton& SkeletonAnimation::skeleton() {
    EnsureLoaded();
    PoseIfDue();
    return *skeleton_;
}

AnimationState& SkeletonAnimation::state() {
    EnsureLoaded();
    return *state_;
}

void SkeletonAnimation::Awake() {
    EnsureLoaded();
}

void SkeletonAnimation::OnEnable() {
    SkeletonAnimator::Get().Add(this);
}

void SkeletonAnimation::OnDisable() {
    SkeletonAnimator::Get().Remove(this);
}

void SkeletonAnimation::Advance(float delta) {
    EnsureLoaded();
    state_->Update(delta);
    if (!externalPose_) poseDue_ = true;
    if (ghost.enabled() || ghost.ghostCount() > 0) {
        PoseIfDue();
        ghost.Step(*skeleton_, FigureToWorld(), delta);
    }
}

void SkeletonAnimation::PoseIfDue() {
    if (!poseDue_ || externalPose_) return;
    poseDue_ = false;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

Affine SkeletonAnimation::FigureToWorld() const {
    return transform().LocalToWorld() * placement_;
}

void SkeletonAnimation::SetExternalPose(bool on) {
    if (on == externalPose_) return;
    EnsureLoaded();
    if (on) PoseIfDue();  // whoever takes the bones over starts from the pose due now
    externalPose_ = on;
    poseDue_ = false;
    if (on) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonAnimation::BuildDrawList(std::vector<SkeletonDrawItem>& out) {
    BuildDrawList(FigureToWorld(), out);
}

void SkeletonAnimation::BuildDrawList(const Affine& figureToSpace,
                                      std::vector<SkeletonDrawItem>& out) {
    out.clear();
    EnsureLoaded();
    PoseIfDue();
    ghost.AppendDrawList(out);
    skeleton_->AppendDrawList(figureToSpace, Color::White(), false, out);
}

}  // namespace platform
