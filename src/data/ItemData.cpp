/*
 * Loads the icon on request and returns an empty sprite without a path.
 */
#include "data/ItemData.h"

#include "platform/render/Sprites.h"

platform::Sprite ItemData::Icon() const {
    return icon.empty() ? platform::Sprite{} : platform::Sprites::Load(icon);
}
