#pragma once
// The shared, read-only description of a figure as loaded from its JSON file (FORMAT.md in
// this folder): bones, slots, skins and animations. Every Skeleton made from it shares it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Skin.h"

namespace platform {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // always an earlier bone, so a pass in order meets parents first
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float length = 0;  // units; for tools and ragdolls, not drawn
};

struct SlotData {
    std::string name;
    int index = 0;  // also the set-up draw order: slot 0 is drawn first (farthest back)
    int bone = 0;
    int attachment = -1;  // set-up attachment name id, -1 for none
    Color color;
};

class SkeletonData {
public:
    // Reads a figure from the text of its file. On failure returns null and logs (or puts in
    // `error`) "<sourceName>: <place in the file>: <what is wrong>"; never throws.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view text,
                                                     std::string_view sourceName,
                                                     std::string* error = nullptr);
    // A figure with nothing in it: what an unnamed figure holds, so it draws nothing and its
    // animations end at once.
    static std::shared_ptr<const SkeletonData> Empty();
    // Stands in for a named figure that failed to load: one bone and one slot wearing the
    // placeholder picture (a unit square standing on the figure's origin), no animations.
    static std::shared_ptr<const SkeletonData> Placeholder();
    // The picture path of the placeholder's one part; drawn as the missing-picture checker.
    static constexpr const char* PLACEHOLDER_PICTURE = "";
    // Whether this is Empty() or Placeholder(): what is asked of a stand-in (an animation, a
    // skin) is not there, and saying so again would only repeat the failed load's one line.
    bool IsStandIn() const;

    std::string name;  // the source it was read from
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    Skin defaultSkin{"default"};
    std::vector<Skin> skins;  // the named skins, without the default one
    std::vector<Animation> animations;
    // Every attachment name used by skins, slots and timelines, once each; ids index it.
    std::vector<std::string> attachmentNames;

    const BoneData* FindBone(std::string_view boneName) const;
    int FindBoneIndex(std::string_view boneName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    int FindSlotIndex(std::string_view slotName) const;
    // A named skin; "default" gives the default skin.
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // The id of an attachment name, -1 when no skin or timeline uses it.
    int FindAttachmentName(std::string_view attachmentName) const;
    // The id of the name, added when new (while loading).
    int InternAttachmentName(const std::string& attachmentName);

private:
    std::map<std::string, int, std::less<>> attachmentIds_;
};

}  // namespace platform
