#pragma once
// The level's scene furniture as templates: the tower with its enemy floor (slots for the
// longest floor, the hero point, the bound sprite, the glows) and the reward label. Built once
// per engine and kept in the template store under these names.

#include "platform/core/Object.h"

class TowerCS;

namespace LevelTemplates {
inline constexpr const char* TOWER = "Tower";
inline constexpr const char* FLOOR_ENEMY = "FloorEnemy";
// Slots per floor: the longest floor of the authored levels fits.
inline constexpr int SLOT_COUNT = 8;
// Floor size and slot spacing, world units.
inline constexpr float FLOOR_WIDTH = 5;
inline constexpr float FLOOR_HEIGHT = 2;
inline constexpr float SLOT_SPACING = 0.55f;

// Registers the builders (once per engine; later calls do nothing).
void Register();
TowerCS* Tower();
}  // namespace LevelTemplates
