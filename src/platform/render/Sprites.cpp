/*
 * Builds sprite values on top of the ids kept by TextureStore. Load, Placeholder and Circle share
 * WholePicture, which covers the full texture, while FromRegion narrows an existing sprite without
 * touching the store.
 */
#include "platform/render/Sprites.h"

#include "platform/render/TextureStore.h"

namespace platform {

namespace {
Sprite WholePicture(TextureId id, float ppu, Vector2 pivot, SpriteBorder border) {
    Sprite s;
    s.texture = id;
    if (const TextureStore::Entry* e = TextureStore::Get().Find(id)) {
        s.textureSize = {static_cast<float>(e->width), static_cast<float>(e->height)};
    }
    s.rect = {0, 0, s.textureSize.x, s.textureSize.y};
    s.pivot = pivot;
    s.pixelsPerUnit = ppu > 0 ? ppu : 100;
    s.border = border;
    return s;
}
}  // namespace

Sprite Sprites::Load(std::string_view path, float pixelsPerUnit, Vector2 pivot,
                     SpriteBorder border) {
    TextureId id = TextureStore::Get().Load(path);
    // A border is measured in the requested picture's pixels, so it is dropped when the
    // placeholder stands in.
    return WholePicture(id, pixelsPerUnit, pivot,
                        id == kPlaceholderTexture ? SpriteBorder{} : border);
}

Sprite Sprites::FromRegion(const Sprite& picture, Rect rect, Vector2 pivot) {
    Sprite s = picture;
    // The region is in pixels of the whole texture, not relative to the given sprite's rect, and
    // is clipped to the texture.
    s.rect = rect.Intersect({0, 0, picture.textureSize.x, picture.textureSize.y});
    s.pivot = pivot;
    // The old border belonged to the old edges.
    s.border = {};
    return s;
}

Sprite Sprites::Placeholder(float pixelsPerUnit) {
    return WholePicture(kPlaceholderTexture, pixelsPerUnit, {0.5f, 0.5f}, {});
}

Sprite Sprites::Circle(float pixelsPerUnit) {
    return WholePicture(kCircleTexture, pixelsPerUnit, {0.5f, 0.5f}, {});
}

std::string Sprites::PathOf(TextureId texture) {
    const TextureStore::Entry* e = TextureStore::Get().Find(texture);
    return e ? e->path : std::string();
}

}  // namespace platform
