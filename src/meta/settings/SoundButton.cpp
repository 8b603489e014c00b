/*
 * Plays a click sound on button presses: the decorator adds the component to a button, and Awake
 * attaches the listener.
 */
#include "meta/settings/SoundButton.h"

#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "ui/kit/ScreenKit.h"

void SoundButton::GiveEveryButton() {
    ScreenKit::SetButtonDecorator(
        [](platform::Button& button) { button.gameObject()->AddComponent<SoundButton>(); });
}

void SoundButton::Awake() {
    platform::Button* button = btn_Btn.Get(this);
    if (!button) return;
    platform::Ref<SoundButton> self(this);
    // The clip is read at the press, so later changes count.
    button->onClick.AddListener([self] {
        if (SoundButton* alive = self.Get()) SoundManager::PlaySound(alive->clip, 1);
    });
}
