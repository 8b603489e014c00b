#include "level/GameBackground.h"

#include "level/CameraInGame.h"
#include "level/GamePlayManager.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace {
// Height in world units of a renderer's picture; 0 without one.
float PictureHeight(const platform::SpriteRenderer* renderer) {
    return renderer && renderer->sprite ? renderer->sprite.size().y : 0;
}
}  // namespace

void GameBackground::Resize() {
    platform::Camera* camera = platform::Camera::main();
    float size = CameraInGame::targetCameraSize;
    if (size == -1) {
        if (!camera) return;  // nothing to fit to yet
        size = camera->orthographicSize;
    }
    float aspect = 0;
    if (camera) {
        aspect = camera->aspect();
    } else {
        auto& render = platform::RenderSystem::Get();
        if (render.screenHeight() > 0)
            aspect = static_cast<float>(render.screenWidth()) / render.screenHeight();
    }
    Resize(size, aspect);
}

void GameBackground::Resize(float cameraSize, float aspect) {
    constexpr float groundY = GamePlayManager::TOWER_TRANS_Y;
    float H = 2 * cameraSize;
    float W = H * aspect * 4;
    float X = H * aspect * 1.5f;
    platform::SpriteRenderer* sky = background.Get(this);
    platform::SpriteRenderer* top = topGround.Get(this);
    platform::SpriteRenderer* bottom = bottomGround.Get(this);
    float hb = PictureHeight(sky);
    float ht = PictureHeight(top);
    if (sky) {
        sky->size = {W, hb};
        sky->transform().localScale = {1, hb > 0 ? H / hb : 1, 1};
        sky->transform().localPosition = {X, 0, 0};
    }
    if (top) {
        top->size = {W, ht};
        top->transform().localPosition = {X, groundY, 0};
    }
    if (bottom) {
        float hBottom = groundY + H * 0.5f - ht;
        bottom->size = {W, hBottom};
        // A zero size would mean the picture's own size: a view too short for any earth
        // below the strip shows none.
        bottom->SetEnabled(hBottom > 0);
        bottom->transform().localPosition = {X, groundY - 1, 0};
    }
}
