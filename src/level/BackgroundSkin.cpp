/*
 * Shows the backdrop whose index equals currentSkin and keeps it fitted to the camera. Start
 * switches every entry of `skins` on or off, and later CameraSizeChanged events resize the shown
 * one. The listener is registered from OnEnable until OnDisable.
 */
#include "level/BackgroundSkin.h"

#include "platform/core/Object.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void BackgroundSkin::Skin::SetActive(bool active) const {
    GameBackground* shown = background.Get();
    if (!shown) return;
    shown->gameObject()->SetActive(active);
    if (active) shown->Resize();
}

void BackgroundSkin::ChangeSkin(int /*skinIndex*/) {
    // The backdrop stays as placed.
}

GameBackground* BackgroundSkin::Shown() const {
    // With 3 skins, 0 to 2 are valid; -1 or 3 gives null, so callers must check the result.
    if (currentSkin < 0 || currentSkin >= static_cast<int>(skins.size())) return nullptr;
    return skins[currentSkin].background.Get();
}

void BackgroundSkin::Start() {
    for (size_t i = 0; i < skins.size(); ++i)
        skins[i].SetActive(static_cast<int>(i) == currentSkin);
}

void BackgroundSkin::OnCameraSizeChanged(const EventKey::CameraSizeChanged& /*e*/) {
    if (GameBackground* shown = Shown()) shown->Resize();
}

void BackgroundSkin::OnEnable() {
    EventDispatcher::AddListener<EventKey::CameraSizeChanged>(this,
                                                              &BackgroundSkin::OnCameraSizeChanged);
}

void BackgroundSkin::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::CameraSizeChanged>(
        this, &BackgroundSkin::OnCameraSizeChanged);
}
