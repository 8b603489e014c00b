#pragma once
// A skin: the attachments a figure can wear, keyed by slot and attachment name. A skeleton
// looks an attachment up in its current skin first, then in the figure's default skin.

#include <map>
#include <string>
#include <utility>

#include "platform/skeleton/RegionAttachment.h"

namespace platform {

class Skin {
public:
    // Slot index and attachment name id (see SkeletonData::FindAttachmentName).
    using Key = std::pair<int, int>;

    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Replaces an attachment of the same key.
    void SetAttachment(int slot, int nameId, RegionAttachment attachment);
    const RegionAttachment* GetAttachment(int slot, int nameId) const;
    // Copies every attachment of `other`; those of the same key replace the ones held.
    void AddSkin(const Skin& other);
    void Clear() { attachments_.clear(); }

    const std::map<Key, RegionAttachment>& attachments() const { return attachments_; }
    size_t size() const { return attachments_.size(); }

private:
    std::string name_;
    // A map keeps each attachment at one address for the skin's life: slots point at them.
    std::map<Key, RegionAttachment> attachments_;
};

}  // namespace platform
