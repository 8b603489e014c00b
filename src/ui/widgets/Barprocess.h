#pragma once
// Barprocess: a progress bar with an "amount/total" caption (a quest's "3/5").

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"

class Barprocess : public platform::Cloneable<Barprocess> {
public:
    platform::ChildRef<platform::Text> txt_Process{"Text"};
    platform::ChildRef<platform::Image> img_Process{"Fill"};  // a filled image

    static constexpr float FILL_TIME = 0.5f;  // seconds

    // Caption min(amount1, amount2)/amount2; the fill moves to amount1 / amount2 (0..1). With
    // a total of 0 or less there is nothing left to reach: the bar is full.
    void Show(int amount1, int amount2);

    void OnDisable() override;
    void OnDestroy() override;

private:
    Vesko::Engine::UI::RunningTween tween;
};
