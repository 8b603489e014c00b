#pragma once
// The castle's people as templates, one per character type: the hero (dressed as the player
// wears him), a girl and a boy. Each carries its figure, its drop with a puff of smoke, and a
// touch area on the character layer. Built once per engine, kept in the template store.

class CastleCharacter;

namespace CastleCharacterTemplates {
inline constexpr const char* MAIN = "CastleMain";
inline constexpr const char* GIRL = "CastleGirl";
inline constexpr const char* BOY = "CastleBoy";
// The touch area around a character's feet (its origin), world units.
inline constexpr float TOUCH_WIDTH = 1.6f;
inline constexpr float TOUCH_HEIGHT = 2.8f;
// The figures are drawn larger than on the board: a room is their whole stage.
inline constexpr float FIGURE_SCALE = 1.4f;

// Registers the builders (once per engine; later calls do nothing).
void Register();
// The template of that name, null when it cannot be built.
CastleCharacter* Get(const char* name);
}  // namespace CastleCharacterTemplates
