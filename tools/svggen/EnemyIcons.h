#pragma once
// EnemyIcons: one head-and-shoulders icon per enemy kind, each with its own silhouette
// (horns, ears, hats, arms, wings) so the kinds read apart without colour, and the default
// "clear all enemies" goal (E_NORMAL).

#include "SpriteSet.h"

namespace svggen {

void SaveEnemyIcons(SpriteSet& set);

}  // namespace svggen
