#pragma once
// HeroHand: holds the sprite of a piece (a weapon) in the hero's hand, and which kind it is.
// The renderer is the child "hand" of the object, when there is one.

#include "data/CharID.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class HeroHand : public platform::Cloneable<HeroHand> {
public:
    platform::ChildRef<platform::SpriteRenderer> render{"hand"};

    ::CharID CharID() const { return charID; }
    // Holds a piece of `kind` drawn with `sprite`.
    void Equitment(::CharID kind, const platform::Sprite& sprite);
    // Empty-handed again.
    void Clear();

    template <class V>
    void Fields(V& /*v*/) {}

private:
    ::CharID charID = ::CharID::NONE;
};
