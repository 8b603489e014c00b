#pragma once
// TowerSkin: the picture sets a floor's sprite may be drawn from. Floors keep the art they were
// built with: ChangeSkin has no visible effect, and a set is applied only through
// Skin::Update. With no renderer named, the component takes the sprite renderer of its own
// object.

#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

class TowerSkin : public platform::Cloneable<TowerSkin> {
public:
    struct Skin {
        std::vector<platform::Sprite> sprites;
        // Draws one of the set's pictures on `spriteRenderer`, chosen uniformly.
        void Update(platform::SpriteRenderer* spriteRenderer) const;
    };

    platform::ChildRef<platform::SpriteRenderer> spriteRenderer{""};
    int currentSkin = 0;
    std::vector<Skin> skins;
    Skin skinTutorial;

    void ChangeSkin(int skinIndex);
    platform::SpriteRenderer* Renderer() const { return spriteRenderer.Get(this); }
};
