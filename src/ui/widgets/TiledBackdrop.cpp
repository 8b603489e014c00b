/*
 * Layout() runs every late update but goes on only for a new, non-empty size. Copies are created
 * as needed and kept; surplus ones are switched off for reuse.
 */
#include "ui/widgets/TiledBackdrop.h"

#include <cmath>
#include <string>

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

using namespace platform;

void TiledBackdrop::Layout() {
    auto* rt = GetComponent<RectTransform>();
    // Returns before the size is remembered, so a sprite set later still gets laid out.
    if (!rt || !sprite || sprite.rect.height <= 0) return;
    Rect area = rt->rect();
    Vector2 size{area.width, area.height};
    if (size == laidOutFor || size.x <= 0 || size.y <= 0) return;
    laidOutFor = size;
    float tileWidth = size.y * sprite.rect.width / sprite.rect.height;
    // An odd count, so one copy stands in the middle as on the portrait reference screen.
    int perSide = static_cast<int>(std::ceil(std::max(0.f, size.x - tileWidth) / 2 / tileWidth));
    // A 1000 x 400 element with a 300 x 400 sprite leaves 350 on each side of the middle copy: two
    // per side, five in all.
    shown = 1 + 2 * perSide;
    while (static_cast<int>(tiles.size()) < shown) {
        Object* o = gameObject()->CreateChild("Tile " + std::to_string(tiles.size()));
        auto* image = o->AddComponent<Image>();
        image->sprite = sprite;
        image->raycastTarget = false;
        tiles.emplace_back(image);
    }
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        Image* image = tiles[i].Get();
        if (!image) continue;
        bool used = i < shown;
        image->gameObject()->SetActive(used);
        if (!used) continue;
        RectTransform* tile = RectTransform::Of(image->gameObject());
        tile->SetSizeDelta({tileWidth, size.y});
        // Copy number `perSide` lands at 0; in that example the offsets run from -600 to 600.
        tile->SetAnchoredPosition({static_cast<float>(i - perSide) * tileWidth, 0});
    }
}
