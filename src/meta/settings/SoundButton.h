#pragma once
// SoundButton: the click sound of a button on the same object. Every button the screen kit
// makes carries one once GiveEveryButton has run (at start-up).

#include <string>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Button.h"

class SoundButton : public platform::Cloneable<SoundButton> {
public:
    static inline const std::string DEFAULT_CLIP = "sounds/button";

    platform::ChildRef<platform::Button> btn_Btn{""};
    std::string clip = DEFAULT_CLIP;

    // Makes the screen kit add one to each button it builds from now on.
    static void GiveEveryButton();

    void Awake() override;
};
