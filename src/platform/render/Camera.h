#pragma once
// Camera: the orthographic world camera. Its object's position is the centre of the view;
// orthographicSize is half the visible height in world units, the width follows the screen's
// aspect. Screen points are in pixels with the origin at the bottom-left, y up (as Input).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawSource.h"
#include "platform/render/Rect.h"

namespace platform {

class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::FromHex(0x31406b);

    // The first enabled camera tagged "MainCamera", else the first enabled camera; or null.
    static Camera* main();

    float aspect() const;  // screen width / height
    float pixelsPerUnit() const;
    // The visible part of the world.
    Rect WorldRect() const;
    // z is kept as a distance: WorldToScreen gives z - camera z, ScreenToWorld adds it back.
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;  // 0..1 across the view
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World units -> screen pixels, as the renderer uses it.
    Affine WorldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
