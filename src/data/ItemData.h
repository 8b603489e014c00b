#pragma once
// A catalogue entry: what an item kind looks like and says. Authored in assets/Items; code
// never changes it. Skins, armors and colours extend it (SkinItemData, ArmorItemData,
// ColorData), so a lookup can tell the kinds apart with dynamic_cast.

#include <string>

#include "data/ItemID.h"
#include "platform/render/Sprite.h"

class ItemData {
public:
    virtual ~ItemData() = default;

    ::ItemID itemID = ::ItemID::NONE;
    std::string icon;  // sprite asset path, "sprites/icons/items/COIN"
    std::string description;

    ::ItemID ItemID() const { return itemID; }
    // The icon picture (a visible placeholder when the file is missing; none when no path).
    platform::Sprite Icon() const;
    const std::string& Description() const { return description; }

    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("icon", icon);
        v("description", description);
    }
};
