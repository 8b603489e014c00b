#pragma once
// The level's scene furniture as templates: the tower with its enemy floor (slots for the
// longest floor, the hero point, the bound sprite, the glows) and the reward label. Built once
// per engine and kept in the template store under these names.

#include "platform/core/Object.h"

class FloorBase;
class TowerCS;

namespace LevelTemplates {
inline constexpr const char* TOWER = "Tower";
inline constexpr const char* FLOOR_ENEMY = "FloorEnemy";
// Slots per floor: the longest floor of the authored levels fits.
inline constexpr int SLOT_COUNT = 4;
// Floor size and slot spacing, world units.
inline constexpr float FLOOR_WIDTH = 5;
inline constexpr float FLOOR_HEIGHT = 2;
inline constexpr float SLOT_SPACING = 1.3f;
// Gap between the floors of a tower, world units.
inline constexpr float FLOOR_SPACE = 0.2f;
// Width of a tower's body, a little wider than its floors.
inline constexpr float TOWER_WIDTH = FLOOR_WIDTH + 0.4f;
// Physics layers of the drag probes: the hero's touch area and the enemy floors.
inline constexpr int LAYER_HERO = 8;
inline constexpr int LAYER_FLOOR = 9;

// Makes a floor template findable by the drag: its object goes on the floor layer with a
// trigger box of `size` standing on the floor's origin (thrown figures pass through it).
void AddFloorProbe(platform::Object* floorRoot, platform::Vector2 size);
// Where a floor `width` wide has the hero and its pieces stand: the hero `heroInset` in from
// the left end, `slots` piece slots from the right end leftwards, `spacing` apart, listed on
// `floor`. Slot 0 is rightmost, so the floor's last piece (the one he meets first) stands
// nearest to him.
void AddStandPoints(FloorBase* floor, float width, float heroInset, int slots, float spacing);
// The highlights of a floor of `size`: gold "glow" on the floor under the finger, purple
// "glowPupple" on every other enemy floor while a drag is held; drawn over the pieces, under
// their numbers, and hidden until then.
void AddGlows(platform::Object* floorRoot, platform::Vector2 size, float pixelsPerUnit);

// Registers the builders (once per engine; later calls do nothing).
void Register();
TowerCS* Tower();
}  // namespace LevelTemplates
