#pragma once
// Builds one room of the castle in the scene from its authored entry: the wall picture, its
// decorations (shown when open), the lock overlay with the price tag (shown while locked), its
// places, and the probe a dragged character is dropped on.

#include <vector>

#include "data/Price.h"
#include "meta/castle/CastleCharacterType.h"
#include "platform/core/Math.h"

namespace platform {
class Object;
}
class CastleRoom;

namespace CastleRoomBuilder {
// Room size, world units: two rooms side by side fit the narrowest view (2 x 5.625 units), and
// three places stand in one with room for a figure's arms between them.
inline constexpr float ROOM_WIDTH = 4.6f;
inline constexpr float ROOM_HEIGHT = 3.4f;
// Height of the floor the figures stand on, above the room's bottom edge.
inline constexpr float FLOOR_Y = 0.3f;

struct RoomEntry {
    int indexRoom;
    platform::Vector2 position;  // the middle of its floor line, world units
    Price price;                 // coins (ITEMSTACK) or ADS; room 0 is open from the start
    std::vector<CastleCharacterType> places;  // left to right; place i has index i
    unsigned banner;                          // colour of its decorations
};

CastleRoom* Build(platform::Object* parent, const RoomEntry& entry);
}  // namespace CastleRoomBuilder
