#pragma once
// SkeletonAnimation: the component that puts a skeletal figure on an object. It loads the
// figure named `skeletonName` (assets "skeletons/<name>.json"), holds its Skeleton and
// AnimationState, and is advanced once per frame in the animation phase by the
// SkeletonAnimator service (Time::deltaTime() x the state's and entries' time scales).
//
// A figure that fails to load draws as a placeholder (the missing-picture checker, a unit
// square on the object's origin) and counts as invalid: animations set on it end at once
// (their completion still arrives), so nothing waits on it forever.
//
// BuildDrawList() gives what a renderer draws for the current pose: the ghost trail first,
// then the figure's parts back to front. SkeletonRenderer draws it in the world and
// SkeletonGraphic on a canvas; SkeletonRagdoll throws the figure as physical bodies.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonDrawItem.h"
#include "platform/skeleton/SkeletonGhost.h"

namespace platform {

class SkeletonAnimation : public Cloneable<SkeletonAnimation> {
public:
    // Authored fields, read when the figure is first needed (Awake at the latest). Naming
    // another figure later loads that one afresh: set-up pose, nothing playing.
    std::string skeletonName;
    std::string initialSkin;       // empty: the default skin alone
    std::string initialAnimation;  // played on track 0 when set
    bool initialLoop = true;
    SkeletonGhost ghost;

    SkeletonAnimation() = default;
    // A copy keeps the authored fields; it loads its own figure and starts from the set-up pose.
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // False while the figure could not be loaded.
    bool valid();
    Skeleton& skeleton();
    AnimationState& state();

    TrackEntry SetAnimation(int track, std::string_view animationName, bool loop) {
        return state().SetAnimation(track, animationName, loop);
    }
    TrackEntry AddAnimation(int track, std::string_view animationName, bool loop, float delay = 0) {
        return state().AddAnimation(track, animationName, loop, delay);
    }
    // Opacity of the whole figure (the skeleton colour's alpha).
    float opacity() { return skeleton().color.a; }
    void SetOpacity(float alpha) { skeleton().color.a = alpha; }

    // One frame: tracks advance by `delta` seconds, callbacks run, the pose and the ghost
    // trail follow. The animator calls it; tests may too. The pose itself is worked out when
    // the figure is next read (skeleton(), BuildDrawList()), so a figure nobody draws or
    // reads costs only its clock.
    void Advance(float delta);

    // Clears `out` and fills it with the parts to draw now, in world space.
    void BuildDrawList(std::vector<SkeletonDrawItem>& out);
    // The same with the figure placed by `figureToSpace` (the ghost poses stay where they were
    // recorded), for a drawer whose space differs a little from the object's world transform.
    void BuildDrawList(const Affine& figureToSpace, std::vector<SkeletonDrawItem>& out);

    // Where the figure sits in its object's local space; identity by default (the figure's
    // origin at the object's, one figure unit per object unit). A screen graphic sets it to
    // size the figure to its rectangle.
    const Affine& placement() const { return placement_; }
    void SetPlacement(const Affine& placement) { placement_ = placement; }
    // Figure space -> world: the object's transform after the placement.
    Affine FigureToWorld() const;

    // While on, Advance still plays the tracks (time, events, completions) but leaves the bones
    // alone: something else (a ragdoll) sets their world transforms. Turned off, the figure
    // takes its animated pose again at once.
    bool externalPose() const { return externalPose_; }
    void SetExternalPose(bool on);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonAnimator;
    void EnsureLoaded();
    // Poses the bones for the tracks as they stand, when a frame has moved them since.
    void PoseIfDue();

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    std::string loadedName_;
    bool loaded_ = false;
    int animatorSlot_ = -1;  // place in the animator's list while enabled
    Affine placement_;
    bool externalPose_ = false;
    bool poseDue_ = false;  // the tracks moved since the bones were last posed
};

}  // namespace platform
