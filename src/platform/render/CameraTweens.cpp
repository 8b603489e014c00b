#include "platform/render/CameraTweens.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace platform {

Tween CameraTweens::OrthoSize(Camera& camera, float to, float duration) {
    Camera* cam = &camera;
    // The tween dies with its target, so the captured pointer is never used after it.
    return Tweens::To<float>(
        camera, [cam] { return cam->orthographicSize; },
        [cam](float v) { cam->orthographicSize = v; }, to, duration);
}

}  // namespace platform
