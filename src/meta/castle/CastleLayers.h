#pragma once
// Physics layers of the castle scene's touch probes (the level's board uses 8 and 9).

namespace CastleLayers {
inline constexpr int CHARACTER = 10;  // a castle character's touch area
inline constexpr int ROOM = 11;       // a room or an area, where a dragged character is dropped
inline constexpr int BUTTON = 12;     // a price tag in the world (ButtonInGame)
}  // namespace CastleLayers
