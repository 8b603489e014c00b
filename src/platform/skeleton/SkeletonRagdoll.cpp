/*
 * Hands an animated figure over to physics bodies and back. Begin has Describe turn the current
 * pose into a list of parts and record which part each bone rides on, then starts the bodies and
 * stores every bone's world map. From then on LateUpdate lays each part's motion over those stored
 * maps and writes the result into the skeleton's bones, until Remove releases the figure. The part
 * indices and start maps belong to one Begin and fit only the skeleton they were made from.
 */
#include "platform/skeleton/SkeletonRagdoll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/system/Log.h"

namespace platform {

namespace {

// What a bone's pictures cover in its own space: x along the bone, y across it.
struct Extent {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // Until the first point arrives the zeros above mean nothing, so that point sets all four
    // edges. Points at x 2 and 3 therefore give 2 to 3, not 0 to 3.
    bool any = false;
    void Add(Vector2 p) {
        if (!any) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
            any = true;
            return;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
};

// The walk starts at the bone's parent, so a bone is not its own ancestor. A negative parent marks
// a root and ends it.
bool IsAncestor(const Skeleton& skeleton, int ancestor, int bone) {
    for (int b = skeleton.bones()[bone].parent; b >= 0; b = skeleton.bones()[b].parent)
        if (b == ancestor) return true;
    return false;
}

// Degrees from the x axis, from -180 to 180: (0, 1) gives 90.
float AngleOf(Vector2 v) {
    return std::atan2(v.y, v.x) * Mathf::Rad2Deg;
}

}  // namespace

// A copy keeps the settings; it finds its own figure and bodies and starts animated.
SkeletonRagdoll::SkeletonRagdoll(const SkeletonRagdoll& other)
    : Cloneable(other),
      jointedLimbs(other.jointedLimbs),
      rootBone(other.rootBone),
      minBoneLength(other.minBoneLength),
      boneThickness(other.boneThickness),
      jointLimit(other.jointLimit) {}

void SkeletonRagdoll::Awake() {
    if (!GetComponent<Ragdoll>()) gameObject()->AddComponent<Ragdoll>();
}

// Both halves must hold: this component drives the bones and the bodies still run. A Ragdoll
// started by other code does not count.
bool SkeletonRagdoll::isActive() const {
    Ragdoll* r = ragdoll();
    return following_ && r && r->isActive();
}

int SkeletonRagdoll::PartOfBone(int bone) const {
    if (bone < 0 || bone >= static_cast<int>(partOfBone_.size())) return -1;
    return partOfBone_[bone];
}

bool SkeletonRagdoll::Begin() {
    if (isActive()) return true;
    SkeletonAnimation* figure = animation();
    // A named figure that failed to load said so once already; it is simply not thrown.
    if (figure && !figure->valid() && !figure->skeletonName.empty()) return false;
    if (!figure || !figure->valid()) {
        Log::Warning(
            fmt::format("[Skeleton] '{}' has no figure to throw as a ragdoll", gameObject()->name));
        return false;
    }
    const Skeleton& skeleton = figure->skeleton();
    // The parts are made of bones; the file reader refuses such a figure, but one can be built.
    if (skeleton.bones().empty()) {
        Log::Warning(
            fmt::format("[Skeleton] '{}' has no bones to throw as a ragdoll", gameObject()->name));
        return false;
    }
    if (!ragdoll()) gameObject()->AddComponent<Ragdoll>();
    Ragdoll* bodies = ragdoll();
    if (!bodies) return false;

    // The description must be complete before the bodies start, since they are built from it. If
    // they do not start, the figure is not switched to an external pose.
    Describe(skeleton);
    if (!bodies->Begin()) return false;

    // Each bone's world map now, so the bodies' motion since can be laid over it.
    Affine figureToWorld = figure->FigureToWorld();
    startPose_.resize(skeleton.bones().size());
    for (size_t i = 0; i < startPose_.size(); ++i)
        startPose_[i] = figureToWorld * skeleton.bones()[i].world;
    following_ = true;
    figure->SetExternalPose(true);
    return true;
}

bool SkeletonRagdoll::Throw(Vector2 acceleration) {
    // Begin also gives true for a figure already thrown, so a second Throw pushes the same bodies
    // again instead of rebuilding them.
    if (!Begin()) return false;
    ragdoll()->AddAccelerationPush(acceleration);
    return true;
}

// The bodies go even when this component was not following them, but the figure is released only
// if it had been taken over.
void SkeletonRagdoll::Remove() {
    if (Ragdoll* bodies = ragdoll()) bodies->Remove();
    if (!following_) return;
    following_ = false;
    if (SkeletonAnimation* figure = animation()) figure->SetExternalPose(false);
}

void SkeletonRagdoll::OnDisable() {
    Remove();
}

void SkeletonRagdoll::LateUpdate() {
    if (!following_) return;
    Ragdoll* bodies = ragdoll();
    if (!bodies || !bodies->isActive()) {
        Remove();  // the bodies went some other way: the figure animates again
        return;
    }
    FollowBodies();
}

void SkeletonRagdoll::FollowBodies() {
    SkeletonAnimation* figure = animation();
    if (!figure) return;
    Ragdoll& bodies = *ragdoll();
    Skeleton& skeleton = figure->skeleton();
    std::vector<Bone>& bones = skeleton.bones();
    if (bones.size() != startPose_.size()) return;  // another figure was loaded meanwhile
    Affine worldToFigure = figure->FigureToWorld().Inverse();
    // Read right to left: the bone's world map at Begin, its part's world motion since, then back
    // into figure space. Bones on one part keep their spacing, because they all get the same
    // motion.
    for (size_t i = 0; i < bones.size(); ++i)
        bones[i].world = worldToFigure * (bodies.PartMotion(partOfBone_[i]) * startPose_[i]);
}

void SkeletonRagdoll::Describe(const Skeleton& skeleton) {
    const std::vector<Bone>& bones = skeleton.bones();
    const int boneCount = static_cast<int>(bones.size());
    SkeletonAnimation* figure = animation();
    const Affine placement = figure->placement();  // figure space -> the object's space
    RagdollDescription& description = ragdoll()->description;
    description.parts.clear();
    // Part 0 is the root part, or the only one, so the single-box branch needs no further mapping.
    partOfBone_.assign(boneCount, 0);

    if (!jointedLimbs) {
        // One box around every drawn part.
        std::vector<SkeletonDrawItem> drawn;
        skeleton.AppendDrawList(placement, Color::White(), false, drawn);
        Extent all;
        for (const SkeletonDrawItem& item : drawn)
            for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}})
                all.Add(item.transform.Apply(Vector3(corner)));
        RagdollPart whole;
        whole.name = boneCount ? bones[0].name() : "root";
        // With nothing drawn, the part keeps RagdollPart's own default size and position.
        // Otherwise corners from x -0.2 to 0.6 give a width of 0.8 centred at 0.2.
        if (all.any) {
            whole.size = {std::max(all.x1 - all.x0, boneThickness),
                          std::max(all.y1 - all.y0, boneThickness)};
            whole.position = {(all.x0 + all.x1) * 0.5f, (all.y0 + all.y1) * 0.5f};
        }
        description.parts.push_back(whole);
        return;
    }

    int root = rootBone.empty() ? -1 : skeleton.data().FindBoneIndex(rootBone);
    if (!rootBone.empty() && root < 0)
        Log::Warning(fmt::format("[Skeleton] '{}' has no bone '{}' for the ragdoll's root",
                                 gameObject()->name, rootBone));
    // Runs only when no root was named or the named one was not found.
    for (int i = 0; i < boneCount && root < 0; ++i)
        if (bones[i].data->length >= minBoneLength) root = i;
    if (root < 0) root = 0;

    // What the pictures on each bone cover, in the bone's own space.
    std::vector<Extent> extents(boneCount);
    for (const Slot& slot : skeleton.slots()) {
        // Pictures that are fully transparent at this moment do not widen a box.
        if (!slot.attachment || slot.color.a <= 0) continue;
        const Affine& offset = slot.attachment->offset;
        for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}})
            extents[slot.data->bone].Add(offset.Apply(Vector3(corner)));
    }

    auto makePart = [&](int bone, int parentPart) {
        const Bone& b = bones[bone];
        float length = std::max(b.data->length, 0.f);
        const Extent& e = extents[bone];
        // Along the bone the box covers at least origin to tip, and pictures can only lengthen it:
        // length 0.5 with a picture from -0.1 to 0.4 spans -0.1 to 0.5. Across the bone the
        // pictures alone set the width.
        float x0 = e.any ? std::min(e.x0, 0.f) : 0, x1 = e.any ? std::max(e.x1, length) : length;
        float y0 = e.any ? e.y0 : -boneThickness * 0.5f, y1 = e.any ? e.y1 : boneThickness * 0.5f;
        // Grown equally at both ends, so the centre stays put: with a thickness of 0.1, a span of
        // 0 to 0.04 becomes -0.03 to 0.07.
        if (x1 - x0 < boneThickness) {
            float grow = (boneThickness - (x1 - x0)) * 0.5f;
            x0 -= grow;
            x1 += grow;
        }
        const Affine toObject = placement * b.world;
        // The mapped unit axes carry the scale of bone and placement, so their lengths turn
        // bone-space sizes into the object's units: a span of 0.5 at scale 2 becomes 1.
        Vector2 along = toObject.ApplyVector({1, 0});
        Vector2 across = toObject.ApplyVector({0, 1});
        RagdollPart part;
        part.name = b.name();
        part.size = {(x1 - x0) * along.Magnitude(), (y1 - y0) * across.Magnitude()};
        part.position = toObject.Apply(Vector3{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0});
        part.rotation = AngleOf(along);
        part.anchor = toObject.Apply(Vector3{});
        part.lowerAngle = -jointLimit;
        part.upperAngle = jointLimit;
        if (parentPart >= 0) part.parent = description.parts[parentPart].name;
        return part;
    };

    // The root goes in first because the loop below and the table's default both take it to be
    // part 0.
    description.parts.push_back(makePart(root, -1));
    // Relies on parents being listed before their children, since a child reads its parent's entry
    // in partOfBone_. If an upper bone is part 1 and a short bone hangs from it, the short one
    // also gets 1, and a long bone below that is hinged to part 1.
    for (int i = 0; i < boneCount; ++i) {
        if (i == root) continue;
        int parent = bones[i].parent;
        // Bones above the root part, and other roots, ride on the root part.
        int parentPart = parent < 0 || IsAncestor(skeleton, i, root) ? 0 : partOfBone_[parent];
        if (IsAncestor(skeleton, i, root) || bones[i].data->length < minBoneLength) {
            partOfBone_[i] = parentPart;
            continue;
        }
        partOfBone_[i] = static_cast<int>(description.parts.size());
        description.parts.push_back(makePart(i, parentPart));
    }
}

}  // namespace platform
