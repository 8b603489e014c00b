#pragma once
// HeroFallCamera: keeps the thrown hero in view after a lost fight. While his figure flies as
// a ragdoll, the level camera (this component's object) eases towards wherever he would leave
// the view, so the player sees where he lands, his number with him. It does nothing at any
// other time; resetting the level puts the camera back (CameraInGame.SetupDefault).

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"

class GamePlayManager;

class HeroFallCamera : public platform::Cloneable<HeroFallCamera> {
public:
    float smoothTime = 0.2f;  // seconds the camera takes to catch up
    float margin = 1.5f;      // world units kept between the root body and a side or the bottom
    float headroom = 3.5f;    // world units kept above it: the rest of the figure and his number

    HeroFallCamera() = default;
    HeroFallCamera(const HeroFallCamera& other)
        : Cloneable(other),
          smoothTime(other.smoothTime),
          margin(other.margin),
          headroom(other.headroom) {}

    // How far the view must move so that `root` (the figure's root body) is in it with the
    // margins kept; zero when it already is. A view too small for the margins centres on it.
    platform::Vector2 ShiftToKeep(const platform::Rect& view, platform::Vector2 root) const;

    void LateUpdate() override;

private:
    platform::Vector3 velocity;
    platform::Ref<GamePlayManager> managerCache;
};
