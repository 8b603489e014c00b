#pragma once
// TextNotify: the one floating notice on screen ("Not Enough!!"), a scene singleton. Show(text)
// puts the notice at its start position and lets it rise by `hightMore` over `timeDisapear`
// seconds, then hides it. A new notice replaces the one on screen and restarts the rise.
// Set-up: the label is a child of this component's object (hiding it must not disable this).

#include <string>
#include <string_view>

#include "foundation/singleton/Singleton.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"

class TextNotify
    : public platform::Cloneable<TextNotify, Tarvo::InGame::Singleton::Singleton<TextNotify>> {
public:
    static inline const std::string ADS_FAIL = "Ads appear error";

    platform::ChildRef<platform::Text> txt_Notify{"Notify"};
    float hightMore = 200;      // canvas units the notice rises
    float timeDisapear = 1.5f;  // seconds until it vanishes

    void Show(std::string_view text);
    void ShowDemo() { Show("Show Demo"); }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vesko::Engine::UI::RunningTween tween;
    bool shown_ = false;
};
