/*
 * Changes the kind held and the drawn sprite together; without a renderer the kind still changes
 * alone.
 */
#include "level/HeroHand.h"

void HeroHand::Equitment(::CharID kind, const platform::Sprite& sprite) {
    charID = kind;
    if (platform::SpriteRenderer* r = render.Get(this)) r->sprite = sprite;
}

void HeroHand::Clear() {
    charID = ::CharID::NONE;
    if (platform::SpriteRenderer* r = render.Get(this)) r->sprite = platform::Sprite();
}
