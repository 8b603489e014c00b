#pragma once
// BackgroundSkin: the level scene's backdrops, one per skin. The level keeps the backdrop the
// scene shows (ChangeSkin has no visible effect); the shown one is fitted to the camera when
// the level starts and whenever the camera's base size changes.

#include <vector>

#include "foundation/events/EventKey.h"
#include "level/GameBackground.h"
#include "platform/core/Ref.h"

class BackgroundSkin : public platform::Cloneable<BackgroundSkin> {
public:
    struct Skin {
        platform::Ref<GameBackground> background;
        // Shows or hides the backdrop; shown, it is fitted to the camera.
        void SetActive(bool active) const;
    };

    int currentSkin = 0;
    std::vector<Skin> skins;
    Skin skinTutorial;

    void ChangeSkin(int skinIndex);
    // The backdrop on screen (skin `currentSkin`), or null.
    GameBackground* Shown() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCameraSizeChanged(const Tarvo::Base::Events::EventKey::CameraSizeChanged& e);
};
