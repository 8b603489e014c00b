#pragma once
// SkeletonRagdoll: throws the figure of the SkeletonAnimation on the same object as a Ragdoll
// (added when the object has none) and draws it from the bodies until it goes back to
// animation.
//
// Begin() fills the ragdoll's description from the bones as they are posed now and builds the
// bodies; Throw() also pushes the root body. While the ragdoll runs the tracks keep playing
// (time, events, completions) but their pose is not applied: every bone is moved with the body
// it belongs to, in LateUpdate after the physics step. Remove() hands the figure back to its
// animation at once.
//
// The parts, in the figure's space:
//   - the root part is `rootBone` (empty: the first bone at least `minBoneLength` long, else
//     the first bone); with `jointedLimbs` every other bone at least `minBoneLength` long is
//     a part too, hinged to the part of its nearest parent bone at its own origin, free to
//     turn `jointLimit` degrees either way from the pose it starts in;
//   - a part's box runs along its bone from its origin to its length and is widened to hold
//     the pictures on the bone (their width across the bone, or `boneThickness` when none);
//   - without `jointedLimbs` the figure is one box around everything it draws;
//   - a bone that is no part (short ones, and those above the root part) moves with the part
//     of its nearest parent bone, or with the root part.

#include <string>
#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace platform {

class Ragdoll;
class SkeletonAnimation;
class Skeleton;

class SkeletonRagdoll : public Cloneable<SkeletonRagdoll> {
public:
    // Authored settings, read by Begin.
    bool jointedLimbs = true;
    std::string rootBone;
    float minBoneLength = 0.1f;  // units
    float boneThickness = 0.1f;  // units, across a bone that carries no picture
    float jointLimit = 60;       // degrees either way

    SkeletonRagdoll() = default;
    SkeletonRagdoll(const SkeletonRagdoll& other);

    SkeletonAnimation* animation() const { return figure_.Get(this); }
    // The bodies (onRest, rest thresholds, followRoot and the readings live there).
    Ragdoll* ragdoll() const { return ragdoll_.Get(this); }
    bool isActive() const;

    // Builds the bodies from the pose as it stands; false (logged) when the object has no
    // figure or cannot be thrown now. Calling it while active changes nothing.
    bool Begin();
    // Begin, then a push of mass x acceleration on the root body for one fixed step.
    bool Throw(Vector2 acceleration);
    // Back to animation: the bodies go and the animated pose is applied at once.
    void Remove();

    // The part a bone moves with (an index into the ragdoll's description), -1 before Begin.
    int PartOfBone(int bone) const;

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Describe(const Skeleton& skeleton);
    // Figure space -> world while thrown; the figure keeps the bodies' motion in its own space.
    void FollowBodies();

    ChildRef<SkeletonAnimation> figure_{""};
    ChildRef<Ragdoll> ragdoll_{""};
    std::vector<int> partOfBone_;    // per bone
    std::vector<Affine> startPose_;  // per bone: its world map (figure space -> world) at Begin
    bool following_ = false;         // the figure's bones come from the bodies
};

}  // namespace platform
