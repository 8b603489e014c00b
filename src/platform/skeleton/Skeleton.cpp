/*
 * Turns shared figure data into one live pose and lists the parts to draw for it. Local bone
 * values are written first, by the set-up pose or by whoever animates the figure, and
 * UpdateWorldTransform then turns them into world transforms. Drawing and bounds read only the
 * world transforms, so they show the old pose until that call is made. Each slot keeps a name id
 * next to the attachment found for it, which lets a change of skin look up the same names again.
 */
#include "platform/skeleton/Skeleton.h"

#include <cmath>

#include "platform/system/Log.h"

namespace platform {

// (a, b) is where the bone's x axis points in figure space, so (0, 1) gives 90. The result lies
// within -180..180, and a mirrored x scale turns it by half a circle.
float Bone::WorldRotation() const {
    return std::atan2(world.b, world.a) * Mathf::Rad2Deg;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data_->bones[i];
        bones_[i].parent = data_->bones[i].parent;
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].data = &data_->slots[i];
    // The pose comes before the world transforms, which are computed from it; a new figure can
    // then be drawn at once.
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = data_->FindBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = data_->FindSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    drawOrder_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.attachmentName = slot.data->attachment;
        // Looked up through the skin worn now, so going back to the set-up pose does not take the
        // skin off.
        slot.attachment = GetAttachment(static_cast<int>(i), slot.attachmentName);
        drawOrder_[i] = static_cast<int>(i);
    }
}

// One pass in array order: a parent must stand before its children, or they would be placed by its
// transform from the previous call. With an unturned, unscaled parent at x = 10, a child at x = 5
// lands at 15.
void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        Affine local =
            Affine::TRS({bone.x, bone.y, 0}, bone.rotation, {bone.scaleX, bone.scaleY, 1});
        bone.world = bone.parent < 0 ? local : bones_[bone.parent].world * local;
    }
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* next = nullptr;
    // Both spellings of the default skin leave `next` null, because GetAttachment falls back to
    // that skin anyway.
    if (!skinName.empty() && skinName != data_->defaultSkin.name()) {
        next = data_->FindSkin(skinName);
        if (!next) {
            Complain(fmt::format("no skin named '{}'", skinName));
            return false;
        }
    }
    if (next == skin_) return true;
    skin_ = next;
    ResolveAttachments();
    combinedSkin_.reset();  // after ResolveAttachments: no slot points into it any more
    return true;
}

void Skeleton::SetSkins(const std::vector<std::string>& skinNames) {
    auto combined = std::make_unique<Skin>("Skin");
    for (const std::string& skinName : skinNames) {
        if (const Skin* part = data_->FindSkin(skinName))
            combined->AddSkin(*part);
        else
            Complain(fmt::format("no skin named '{}'", skinName));
    }
    // The slots must leave the old combined skin before it is freed. Moving the unique_ptr
    // afterwards keeps the object's address, so skin_ stays valid.
    skin_ = combined.get();
    ResolveAttachments();
    combinedSkin_ = std::move(combined);  // the previous one goes only now
}

void Skeleton::Complain(std::string_view what) const {
    if (data_->IsStandIn()) return;
    Log::Error(fmt::format("[Skeleton] {}: {}", data_->name, what));
}

void Skeleton::ResolveAttachments() {
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].attachment = GetAttachment(static_cast<int>(i), slots_[i].attachmentName);
}

const RegionAttachment* Skeleton::GetAttachment(int slotIndex, int nameId) const {
    if (nameId < 0) return nullptr;
    if (skin_)
        if (const RegionAttachment* found = skin_->GetAttachment(slotIndex, nameId)) return found;
    return data_->defaultSkin.GetAttachment(slotIndex, nameId);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    int slotIndex = data_->FindSlotIndex(slotName);
    if (slotIndex < 0) {
        Complain(fmt::format("no slot named '{}'", slotName));
        return false;
    }
    if (attachmentName.empty()) {
        SetSlotAttachment(slotIndex, -1);
        return true;
    }
    int nameId = data_->FindAttachmentName(attachmentName);
    // A name known to the data may still belong to another slot or to a skin not worn. Checking
    // before the change leaves the slot as it was on failure.
    if (nameId < 0 || !GetAttachment(slotIndex, nameId)) {
        Complain(fmt::format("slot '{}' has no attachment named '{}'", slotName, attachmentName));
        return false;
    }
    SetSlotAttachment(slotIndex, nameId);
    return true;
}

void Skeleton::SetSlotAttachment(int slotIndex, int nameId) {
    Slot& slot = slots_[slotIndex];
    if (slot.attachmentName == nameId) return;
    // The id is kept even if it resolves to nothing now; a later skin may supply the part.
    slot.attachmentName = nameId;
    slot.attachment = GetAttachment(slotIndex, nameId);
}

void Skeleton::AppendDrawList(const Affine& root, Color tint, bool ghost,
                              std::vector<SkeletonDrawItem>& out) const {
    Color figure = color * tint;
    for (int slotIndex : drawOrder_) {
        const Slot& slot = slots_[slotIndex];
        const RegionAttachment* attachment = slot.attachment;
        if (!attachment) continue;
        Color c = figure * slot.color * attachment->color;
        if (c.a <= 0) continue;
        const Bone& bone = bones_[slot.data->bone];
        // Applied right to left: picture square to bone, bone to figure, figure to the space of
        // `root`.
        out.push_back({attachment, slotIndex, root * (bone.world * attachment->offset), c, ghost});
    }
}

// Each shown part lies within its reach of its bone's origin; mapped by the bone, that circle
// fits in a box whose half-sizes are the reach times the rows' sums of absolute values.
bool Skeleton::PoseBounds(Rect& out) const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Slot& slot : slots_) {
        const RegionAttachment* attachment = slot.attachment;
        if (!attachment) continue;
        const Affine& w = bones_[slot.data->bone].world;
        // For a reach of 2 on an unscaled bone turned 45 degrees, each half-size is (0.707 +
        // 0.707) * 2, about 2.83.
        float ex = (std::fabs(w.a) + std::fabs(w.c)) * attachment->reach;
        float ey = (std::fabs(w.b) + std::fabs(w.d)) * attachment->reach;
        // The first part sets the box outright; growing it from zeros would always take in the
        // figure's origin.
        if (!any) {
            x0 = w.tx - ex, x1 = w.tx + ex, y0 = w.ty - ey, y1 = w.ty + ey;
            any = true;
            continue;
        }
        x0 = std::min(x0, w.tx - ex);
        x1 = std::max(x1, w.tx + ex);
        y0 = std::min(y0, w.ty - ey);
        y1 = std::max(y1, w.ty + ey);
    }
    // `out` is left untouched when no slot has an attachment. Colour is not looked at, so fully
    // transparent parts still count here.
    if (any) out = Rect::MinMax(x0, y0, x1, y1);
    return any;
}

}  // namespace platform
