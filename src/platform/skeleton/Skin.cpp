/*
 * Stores attachments by slot and name id, where a later one replaces an earlier one in place.
 */
#include "platform/skeleton/Skin.h"

namespace platform {

void Skin::SetAttachment(int slot, int nameId, RegionAttachment attachment) {
    attachments_.insert_or_assign(Key{slot, nameId}, std::move(attachment));
}

// Null when the key is absent. The pointer leads into the map, so Clear invalidates it.
const RegionAttachment* Skin::GetAttachment(int slot, int nameId) const {
    auto it = attachments_.find(Key{slot, nameId});
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_)
        attachments_.insert_or_assign(key, attachment);
}

}  // namespace platform
