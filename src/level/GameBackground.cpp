#include "level/GameBackground.h"

#include <algorithm>
#include <cmath>

#include "level/CameraInGame.h"
#include "level/GamePlayManager.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace {

// Size in world units of a renderer's picture; zero without one.
platform::Vector2 PictureSize(const platform::SpriteRenderer* renderer) {
    return renderer && renderer->sprite ? renderer->sprite.size() : platform::Vector2{};
}

// The left edge and width, in whole tiles of `tile` units, of a row that covers x0..x1. The
// grid is fixed in the world with a tile centred on x = 0, so the row never slides.
struct Row {
    float left = 0, width = 0;
};
Row TileRow(float x0, float x1, float tile) {
    if (tile <= 0) return {x0, x1 - x0};
    float first = std::floor((x0 + tile / 2) / tile);
    float last = std::ceil((x1 + tile / 2) / tile);
    return {first * tile - tile / 2, std::max(1.f, last - first) * tile};
}

void SetLocal(platform::Transform& t, platform::Vector3 p) {
    if (t.localPosition != p) t.localPosition = p;
}

}  // namespace

void GameBackground::LateUpdate() {
    Resize();
}

void GameBackground::Resize() {
    platform::Camera* camera = platform::Camera::main();
    if (camera && camera->aspect() > 0) Fit(camera->WorldRect());
}

void GameBackground::Fit(const platform::Rect& view) {
    if (hasFitted_ && view == fitted_) return;
    hasFitted_ = true;
    fitted_ = view;
    constexpr float groundY = GamePlayManager::TOWER_TRANS_Y;
    // The pictures are placed in this object's space; the backdrop is never scaled or turned.
    const platform::Vector3 origin = transform().GetPosition();
    const float x0 = view.xMin() - origin.x, x1 = view.xMax() - origin.x;
    const float bottom = view.yMin() - origin.y;

    platform::SpriteRenderer* sky = background.Get(this);
    platform::SpriteRenderer* top = topGround.Get(this);
    platform::SpriteRenderer* earth = bottomGround.Get(this);
    const float topHeight = PictureSize(top).y;
    const float earthTop = groundY - topHeight;
    const float earthHeight = PictureSize(earth).y;
    if (sky) {
        platform::Vector2 tile = PictureSize(sky);
        Row row = TileRow(x0, x1, tile.x);
        sky->size = {row.width, tile.y};
        sky->transform().localScale = platform::Vector3::One();
        SetLocal(sky->transform(), {row.left + row.width / 2, 0, 0});
    }
    if (top) {
        Row row = TileRow(x0, x1, PictureSize(top).x);
        top->size = {row.width, topHeight};
        SetLocal(top->transform(), {row.left + row.width / 2, groundY, 0});
    }
    if (earth) {
        // One picture tall: a taller view shows the plain earth below it, never a seam.
        Row row = TileRow(x0, x1, PictureSize(earth).x);
        earth->size = {row.width, earthHeight};
        earth->SetEnabled(bottom < earthTop);
        SetLocal(earth->transform(), {row.left + row.width / 2, earthTop, 0});
    }
    if (platform::ShapeRenderer* deep = deepEarth.Get(this)) {
        // From a little inside the earth picture (no gap at its foot) down past the view.
        float from = earthTop - earthHeight + 0.1f;
        float to = std::min(bottom, from) - 1;
        deep->shape = platform::ShapeKind::RoundedRect;
        deep->cornerRadius = 0;
        deep->size = {x1 - x0 + 2, from - to};
        deep->SetEnabled(bottom < from);
        SetLocal(deep->transform(), {(x0 + x1) / 2, (from + to) / 2, 0});
    }
    if (platform::SpriteRenderer* shown = sun.Get(this)) {
        // Zoomed in or out, it keeps its place and size on the screen, clear of the title row.
        float zoom = CameraInGame::targetCameraSize > 0
                         ? view.height / (2 * CameraInGame::targetCameraSize)
                         : 1;
        float y = view.yMax() - origin.y - SUN_INSET_Y * zoom;
        SetLocal(shown->transform(), {x1 - SUN_INSET_X * zoom, y, 0});
        platform::Vector3 scale(zoom, zoom, 1);
        if (shown->transform().localScale != scale) shown->transform().localScale = scale;
    }
}
