/*
 * Moves and sizes the camera relative to a base framing held in root_Position and root_Size. Awake
 * captures that framing from the scene, Start adapts it to the screen shape, and SetupDefault
 * returns to it, so Awake has to run before the others. Slides and pans share the handle
 * tween_Move while size changes share tween_Size, which lets a new slide, pan or percentage zoom
 * stop the one still running.
 */
#include "level/CameraInGame.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventKey.h"
#include "foundation/utilities/Extentions.h"
#include "platform/core/Object.h"
#include "platform/render/CameraTweens.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

platform::Ref<CameraInGame> CameraInGame::Ins;
float CameraInGame::targetCameraSize = -1;

namespace {
// The preview waits this long (real time) before it pans out.
constexpr float MOVE_BACK_WAIT_SECONDS = 1;
}  // namespace

// Falls back to a camera on this object when the scene left `cam` unset, and remembers it. The
// result can still be null, so callers check it before use.
platform::Camera* CameraInGame::Cam() {
    if (!cam) cam = gameObject()->GetComponent<platform::Camera>();
    return cam.Get();
}

void CameraInGame::Awake() {
    Ins = this;
    root_Position = transform().GetPosition();
    platform::Camera* c = Cam();
    if (!c) platform::Log::Error("[CameraInGame] no camera to drive on " + gameObject()->name);
    // Without a camera a size of 5 stands in, so Start still has a base to fit to the screen.
    root_Size = c ? c->orthographicSize : 5;
    targetCameraSize = root_Size;
}

void CameraInGame::Start() {
    // Screen fitting: on a narrow screen grow the size until sizeTargetWith units show on
    // each side of the centre; wider screens keep the scene's size.
    float width = static_cast<float>(platform::Screen::width());
    float height = static_cast<float>(platform::Screen::height());
    if (width <= 0 || height <= 0) {
        platform::Log::Warning("[CameraInGame] screen has no size; the base size is kept");
        return;
    }
    // An orthographic size is half the visible height, so multiplying by width / height gives half
    // the visible width. A size of 5 on a 1080 x 1920 screen gives 2.8125, the default
    // sizeTargetWith.
    float halfWidth = root_Size / height * width;
    if (halfWidth > sizeTargetWith) {
        // A wider screen (3:4, landscape) keeps the left edge of the least width, so the hero's
        // tower stays at the left and the extra width shows the towers ahead, not empty ground
        // behind him.
        root_Position.x += halfWidth - sizeTargetWith;
        // The shift is kept in root_Position as well, so a reset or the end of a preview pan comes
        // back to the shifted place. At 3:4 with size 5, halfWidth is 3.75 and the camera moves
        // 0.9375 to the right.
        transform().SetPosition(root_Position);
        return;
    }
    if (halfWidth == sizeTargetWith) return;
    // The same formula solved for the size: on 1080 x 2400 a half-width of 2.8125 needs 2.8125 /
    // 1080 * 2400 = 6.25.
    root_Size = sizeTargetWith / width * height;
    targetCameraSize = root_Size;
    if (platform::Camera* c = Cam()) c->orthographicSize = root_Size;
    EventDispatcher::Dispatch(EventKey::CameraSizeChanged(root_Size));
}

void CameraInGame::OnDisable() {
    KillTweens();
}

void CameraInGame::OnDestroy() {
    KillTweens();
}

// Covers the preview's wait too, because the delayed call is held in tween_Move until the pan
// takes its place.
void CameraInGame::KillTweens() {
    Extentions::CheckKillTween(tween_Move, false);
    Extentions::CheckKillTween(tween_Size, false);
}

// Each tween is stopped before the value it drives is written; a live one would overwrite the
// reset on its next step. The size is announced even when there is no camera.
void CameraInGame::SetupDefault() {
    Extentions::CheckKillTween(tween_Move, false);
    platform::Camera* c = Cam();
    if (c) c->transform().SetPosition(root_Position);
    Extentions::CheckKillTween(tween_Size, false);
    targetCameraSize = root_Size;
    if (c) c->orthographicSize = root_Size;
    EventDispatcher::Dispatch(EventKey::CameraSizeChanged(targetCameraSize));
}

void CameraInGame::CameraMoveMore(float moreX, float duration, std::function<void()> callBack) {
    Extentions::CheckKillTween(tween_Move, false);
    // Measured from where the object is now, not from the end of an interrupted slide: stopped at
    // x = 2 on the way to 5, a further 5 leads to 7.
    float toX = transform().GetPosition().x + moreX;
    tween_Move = platform::Tweens::MoveX(transform(), toX, duration)
                     .SetEase(platform::Ease::Linear)
                     .OnComplete([callBack = std::move(callBack)]() {
                         if (callBack) callBack();
                     });
}

void CameraInGame::CameraMoveBack(platform::Vector3 posTo, std::function<void()> callBack) {
    Extentions::CheckKillTween(tween_Move, false);
    // Travel time for the way out: 22 units at speed 11 take 2 s, and the return below takes 1 s.
    // A speed of zero or less gives a time of 0 instead of a division by zero.
    float t = speedMove > 0 ? platform::Vector3::Distance(posTo, root_Position) / speedMove : 0;
    platform::Ref<CameraInGame> self(this);
    // The wait is its own delayed call (real time); the pan replaces it in tween_Move.
    tween_Move =
        platform::Tweens::DelayedCall(
            MOVE_BACK_WAIT_SECONDS,
            [self, posTo, t, callBack = std::move(callBack)]() {
                // The component may be gone by the time the wait ends; then no pan is built and
                // `callBack` is not called.
                if (!self) return;
                platform::Transform& tr = self->transform();
                self->tween_Move =
                    platform::Tweens::Sequence()
                        .Append(
                            platform::Tweens::Move(tr, posTo, t).SetEase(platform::Ease::Linear))
                        .Append(platform::Tweens::Move(tr, self->root_Position, t * 0.5f)
                                    .SetEase(platform::Ease::Linear))
                        .AppendCallback([callBack]() {
                            if (callBack) callBack();
                        })
                        .SetTarget(*self);
            },
            true)
            .SetTarget(*this);
}

void CameraInGame::Zoom(float newOrthorPercent) {
    Extentions::CheckKillTween(tween_Size, false);
    platform::Camera* c = Cam();
    if (!c) return;
    // The factor applies to root_Size, not to the current size, so repeated calls do not compound:
    // with a base of 5, 0.8 leads to 4 every time.
    tween_Size = platform::CameraTweens::OrthoSize(*c, root_Size * newOrthorPercent, timeTarget);
}

void CameraInGame::Zoom(platform::Vector3 target, float size, float time) {
    // Unlike the other requests this starts its tweens without killing the running ones.
    platform::Camera* c = Cam();
    if (!c) return;
    platform::Transform& tr = c->transform();
    // Only x and y follow the target; the camera keeps its own z and so its depth in front of the
    // scene.
    platform::Vector3 to(target.x + vecterDelta.x, target.y + vecterDelta.y, tr.GetPosition().z);
    tween_Move = platform::Tweens::Move(tr, to, time);
    tween_Size = platform::CameraTweens::OrthoSize(*c, size, time);
}

void CameraInGame::Zoom(platform::Vector3 target) {
    Zoom(target, orthoSizeRoom, timeTarget);
}

void CameraInGame::SetSizeCamera(float size) {
    // The base size is left alone, so SetupDefault can undo this.
    if (platform::Camera* c = Cam()) c->orthographicSize = size;
}
