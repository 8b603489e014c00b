#pragma once
// SettingFrame: the settings screen. Three switches (music, sound, vibration) that change the
// sound manager's switches as they are flipped, the game's version, and the way to the rating
// prompt (this screen closes first, then the prompt opens).

#include <string_view>

#include "meta/settings/SliderAuto.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class SettingFrame : public platform::Cloneable<SettingFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "SettingFrame";

    platform::ChildRef<SliderAuto> sli_Music{"Panel/Music"};
    platform::ChildRef<SliderAuto> sli_Sound{"Panel/Sound"};
    platform::ChildRef<SliderAuto> sli_Vibra{"Panel/Vibration"};
    platform::ChildRef<platform::Text> txt_Version{"Panel/Version"};
    platform::ChildRef<platform::Button> btn_ShowRate{"Panel/Rate"};
    platform::ChildRef<platform::Button> btn_Close{"Panel/Close"};

    // Registers this screen's template and the rating prompt's, which it opens.
    static void Register();
    static platform::Object* BuildTemplate();

    void Start() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void ShowRate();
};
