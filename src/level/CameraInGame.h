#pragma once
// CameraInGame: drives the level scene's orthographic camera. It keeps a minimum world width
// visible on any screen shape (a wider screen keeps that width's left edge and shows more to
// the right), announces the resulting base size (CameraSizeChanged), slides sideways to the
// next tower, pans out to preview a level and back, and zooms for the finale.
// Slides and pans move this component's object; target zooms and the reset move `cam`'s
// object (the same object when the component sits on the camera, as in the level scene).

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

class CameraInGame : public platform::Cloneable<CameraInGame> {
public:
    // The last camera created.
    static platform::Ref<CameraInGame> Ins;
    // The current base size; -1 until a camera exists.
    static float targetCameraSize;

    // ---- scene-set ----
    platform::Ref<platform::Camera> cam;
    float sizeTargetWith = 2.8125f;  // least visible half-width, world units
    float orthoSizeRoom = 3;         // size of the single-argument target zoom
    float timeTarget = 0.75f;        // seconds of a zoom
    platform::Vector3 vecterDelta;   // added to a zoom target's x and y
    float speedMove = 11;            // preview pan, world units per second

    platform::Vector3 root_Position;
    float root_Size = 0;

    // Back to the base framing: position and size, announced to listeners.
    void SetupDefault();
    // Slides this object's x by `moreX` over `duration` seconds, then calls `callBack`.
    void CameraMoveMore(float moreX, float duration, std::function<void()> callBack = nullptr);
    // After 1 s of real time pans to `posTo` at `speedMove`, comes back twice as fast, then
    // calls `callBack`.
    void CameraMoveBack(platform::Vector3 posTo, std::function<void()> callBack = nullptr);
    // The camera size to root_Size x `newOrthorPercent` over `timeTarget`.
    void Zoom(float newOrthorPercent);
    // Centres `cam` on `target` (plus vecterDelta) and sizes it, both over `time` seconds.
    void Zoom(platform::Vector3 target, float size, float time);
    void Zoom(platform::Vector3 target);
    void SetSizeCamera(float size);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Camera* Cam();
    void KillTweens();

    platform::Tween tween_Move;
    platform::Tween tween_Size;
};
