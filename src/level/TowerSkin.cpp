/*
 * Puts a random sprite of a set on a renderer; an empty set or null renderer changes nothing.
 */
#include "level/TowerSkin.h"

#include "platform/time/Random.h"

void TowerSkin::Skin::Update(platform::SpriteRenderer* spriteRenderer) const {
    if (!spriteRenderer || sprites.empty()) return;
    spriteRenderer->sprite = sprites[platform::Random::Range(0, static_cast<int>(sprites.size()))];
}

void TowerSkin::ChangeSkin(int /*skinIndex*/) {
    // Tower art stays as placed.
}
