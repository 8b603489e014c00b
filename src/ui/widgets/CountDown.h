#pragma once
// CountDown: a clock label counting whole seconds down to 0 as "hh:mm:ss", then running its
// callback (the spin wheel's and the quests' timers). A time of 0 or less completes at once.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"

class CountDown : public platform::Cloneable<CountDown> {
public:
    platform::ChildRef<platform::Text> txt_Text{""};
    std::function<void()> callBack;

    void Show(float time, std::function<void()> callBack);

    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSeconds(int seconds);

    Vesko::Engine::UI::RunningTween tween;
    int shown_ = -1;  // the seconds on the label, so each second is written once
};
