#pragma once
// Skeleton: one posed figure made from shared SkeletonData. Holds the bones' current local
// pose and their world transforms (in the figure's own space), the slots' colours and
// attachments, the draw order and the skin.
//
// Final colour of a part = skeleton colour x slot colour x attachment colour.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Rect.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDrawItem.h"

namespace platform {

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    // Local pose, relative to the parent bone.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Bone space -> figure space, from the last UpdateWorldTransform().
    Affine world;

    const std::string& name() const { return data->name; }
    Vector2 WorldPosition() const { return {world.tx, world.ty}; }
    float WorldRotation() const;  // degrees
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    int attachmentName = -1;  // name id; -1 when the slot shows nothing
    // What that name resolves to in the current skin (or the default skin); null draws nothing.
    const RegionAttachment* attachment = nullptr;

    const std::string& name() const { return data->name; }
};

class Skeleton {
public:
    // Null data makes an empty figure.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone* FindBone(std::string_view name);
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Slot* FindSlot(std::string_view name);
    // Slot indices, back to front.
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    // Tint of the whole figure; its alpha is the figure's opacity.
    Color color;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Colours, attachments and draw order back to the set-up values.
    void SetSlotsToSetupPose();
    // World transforms of every bone from the local poses.
    void UpdateWorldTransform();

    // Wears the named skin ("" or "default": the default skin alone). Attachments shown now
    // are looked up again by name in the new skin. False, with a log line, for an unknown name.
    bool SetSkin(std::string_view skinName);
    // Wears a new skin named "Skin" made of the named skins added in order (a later one wins
    // where both have the same slot and name). Unknown names are logged and left out.
    void SetSkins(const std::vector<std::string>& skinNames);
    // Null for the default skin alone.
    const Skin* skin() const { return skin_; }

    // The attachment of this name for the slot: current skin first, then the default skin.
    const RegionAttachment* GetAttachment(int slotIndex, int nameId) const;
    // Shows the named attachment in the named slot ("" hides it). False, logged, when the slot
    // or the attachment is unknown.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);
    // By ids, for timelines; does nothing when the slot already shows that name.
    void SetSlotAttachment(int slotIndex, int nameId);

    // Appends the drawn parts, back to front: `root` maps figure space to the world, `tint`
    // multiplies every colour. Parts without an attachment or fully transparent are left out.
    void AppendDrawList(const Affine& root, Color tint, bool ghost,
                        std::vector<SkeletonDrawItem>& out) const;
    // A box in figure space that holds every part shown in the current pose (a little larger
    // than they are where bones are turned): a renderer culls the whole figure with it before
    // listing any part. False when no part is shown.
    bool PoseBounds(Rect& out) const;

private:
    void ResolveAttachments();
    // Logs what a user asked of the figure that it does not have; quiet for a stand-in.
    void Complain(std::string_view what) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const Skin* skin_ = nullptr;          // a data skin, or combinedSkin_
    std::unique_ptr<Skin> combinedSkin_;  // the "Skin" made by SetSkins
};

}  // namespace platform
