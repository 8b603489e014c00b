#include "platform/skeleton/SkeletonData.h"

#include "platform/skeleton/SkeletonJson.h"
#include "platform/system/Log.h"

namespace platform {

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text,
                                                        std::string_view sourceName,
                                                        std::string* error) {
    std::string message;
    // Read() needs somewhere to put its message even when the caller passed no `error`. On success
    // the caller's string is left as it was.
    std::shared_ptr<SkeletonData> data = SkeletonJson::Read(text, sourceName, message);
    if (!data) {
        if (error)
            *error = message;
        else
            Log::Error("[Skeleton] " + message);
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Empty() {
    // Built on the first call and shared by later ones, so IsStandIn() can recognise it by address
    // alone.
    static const std::shared_ptr<const SkeletonData> empty = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "(empty)";
        return data;
    }();
    return empty;
}

std::shared_ptr<const SkeletonData> SkeletonData::Placeholder() {
    static const std::shared_ptr<const SkeletonData> placeholder = [] {
        auto data = std::make_shared<SkeletonData>();
        data->name = "(placeholder)";
        data->bones.push_back(BoneData{.name = "root", .length = 1});
        // The first name interned in a new figure gets id 0. The slot and the default skin must
        // use the same id, or the slot would not find its picture.
        const int part = data->InternAttachmentName("placeholder");
        SlotData slot;
        slot.name = "placeholder";
        slot.attachment = part;
        data->slots.push_back(std::move(slot));
        RegionAttachment picture;
        picture.name = "placeholder";
        picture.path = PLACEHOLDER_PICTURE;
        picture.pivot = {0.5f, 0};
        picture.UpdateOffset();
        data->defaultSkin.SetAttachment(0, part, std::move(picture));
        return data;
    }();
    return placeholder;
}

bool SkeletonData::IsStandIn() const {
    return this == Empty().get() || this == Placeholder().get();
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    int index = FindBoneIndex(boneName);
    // Relies on each bone's stored index being its place in the list, which the reader ensures by
    // setting it from the loop counter.
    return index < 0 ? nullptr : &bones[index];
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (const BoneData& bone : bones)
        if (bone.name == boneName) return bone.index;
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    int index = FindSlotIndex(slotName);
    return index < 0 ? nullptr : &slots[index];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (const SlotData& slot : slots)
        if (slot.name == slotName) return slot.index;
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    if (skinName == defaultSkin.name()) return &defaultSkin;
    for (const Skin& skin : skins)
        if (skin.name() == skinName) return &skin;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

int SkeletonData::FindAttachmentName(std::string_view attachmentName) const {
    auto it = attachmentIds_.find(attachmentName);
    return it == attachmentIds_.end() ? -1 : it->second;
}

int SkeletonData::InternAttachmentName(const std::string& attachmentName) {
    // The id is the list's size before the push, so it is also the name's position: with two names
    // held, a new one gets 2, and asking again returns 2 and adds nothing.
    auto [it, added] =
        attachmentIds_.try_emplace(attachmentName, static_cast<int>(attachmentNames.size()));
    if (added) attachmentNames.push_back(attachmentName);
    return it->second;
}

}  // namespace platform
