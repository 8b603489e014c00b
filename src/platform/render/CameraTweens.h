#pragma once
// Camera-size tween: moves a camera's orthographicSize (half the visible height) to a value.
// Built on the tween engine, so easing, delays, loops and Kill work as on any tween; the
// tween dies with the camera.

#include "platform/tween/Tween.h"

namespace platform {

class Camera;

class CameraTweens {
public:
    static Tween OrthoSize(Camera& camera, float to, float duration);
};

}  // namespace platform
