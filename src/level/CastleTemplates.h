#pragma once
// The castle and finale furniture as templates: the castle with its room and crowned top room
// (slots, hero point, bound sprite, glows), the bursting tower of the boss finale and the
// decorative tower beyond the boss. Built once per engine, kept in the template store under
// these names beside the tower templates.

#include "platform/core/Object.h"

class CastleCS;
class TowerBreck;

namespace CastleTemplates {
inline constexpr const char* CASTLE = "Castle";
inline constexpr const char* CASTLE_ROOM = "CastleRoom";
inline constexpr const char* CASTLE_TOP = "CastleTop";
inline constexpr const char* TOWER_BRECK = "TowerBreck";
inline constexpr const char* FINALE_TOWER = "FinaleTower";
// Room picture size, world units: three columns fit the narrowest view (2 x 5.625 units),
// and a piece's number stays inside its own room.
inline constexpr float ROOM_WIDTH = 3.6f;
inline constexpr float ROOM_HEIGHT = 2.4f;
// Slots per room: the longest castle floor of the authored levels fits.
inline constexpr int ROOM_SLOTS = 3;
inline constexpr float SLOT_SPACING = 0.8f;

// Registers the builders (once per engine; later calls do nothing).
void Register();
CastleCS* Castle();
TowerBreck* Breck();
platform::Object* FinaleTower();
}  // namespace CastleTemplates
