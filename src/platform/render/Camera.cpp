/*
 * Converts between world units, screen pixels and 0..1 viewport coordinates, using the camera
 * object's position and the screen size held by RenderSystem. WorldToScreenMatrix defines the x
 * and y mapping, ScreenToWorld inverts it, and the viewport methods go through these two. Nothing
 * is cached, so a moved camera or resized screen counts from the next call. The object's rotation
 * and scale play no part.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {
// A zero or negative size would divide by zero; the view never gets smaller than this.
constexpr float kMinSize = 1e-4f;
}  // namespace

Camera* Camera::main() {
    return RenderSystem::Get().MainCamera();
}

float Camera::aspect() const {
    const RenderSystem& rs = RenderSystem::Get();
    return static_cast<float>(rs.screenWidth()) / static_cast<float>(rs.screenHeight());
}

// One factor serves both axes, so shapes are not stretched. Size 5 on a screen 1000 pixels high
// gives 1000 / 10 = 100 pixels per unit.
float Camera::pixelsPerUnit() const {
    return RenderSystem::Get().screenHeight() / (2.f * std::max(orthographicSize, kMinSize));
}

Rect Camera::WorldRect() const {
    float halfH = std::max(orthographicSize, kMinSize);
    float halfW = halfH * aspect();
    Vector3 c = transform().GetPosition();
    return {c.x - halfW, c.y - halfH, 2 * halfW, 2 * halfH};
}

Affine Camera::WorldToScreenMatrix() const {
    const RenderSystem& rs = RenderSystem::Get();
    float ppu = pixelsPerUnit();
    Vector3 c = transform().GetPosition();
    Affine m;
    m.a = ppu;
    m.d = ppu;
    // Brings the camera position to the screen centre: width 800, c.x 2 and ppu 50 give tx = 300,
    // so world x 2 lands on 100 + 300 = 400.
    m.tx = rs.screenWidth() * 0.5f - c.x * ppu;
    m.ty = rs.screenHeight() * 0.5f - c.y * ppu;
    return m;
}

Vector3 Camera::WorldToScreen(Vector3 world) const {
    Vector3 s = WorldToScreenMatrix().Apply(world);
    return {s.x, s.y, world.z - transform().GetPosition().z};
}

Vector3 Camera::ScreenToWorld(Vector3 screen) const {
    // The size clamp in pixelsPerUnit keeps the scale above zero on a screen with a height, so the
    // matrix can be inverted.
    Vector3 w = WorldToScreenMatrix().Inverse().Apply(screen);
    return {w.x, w.y, screen.z + transform().GetPosition().z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ScreenToViewportPoint(WorldToScreen(world));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const RenderSystem& rs = RenderSystem::Get();
    return {screen.x / rs.screenWidth(), screen.y / rs.screenHeight(), screen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const RenderSystem& rs = RenderSystem::Get();
    return ScreenToWorld(
        {viewport.x * rs.screenWidth(), viewport.y * rs.screenHeight(), viewport.z});
}

void Camera::OnEnable() {
    RenderSystem::Get().AddCamera(this);
}
void Camera::OnDisable() {
    RenderSystem::Get().RemoveCamera(this);
}

}  // namespace platform
