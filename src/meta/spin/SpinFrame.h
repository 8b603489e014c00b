#pragma once
// SpinFrame: the prize wheel of eight cells, 45 degrees apart. It turns slowly while idle; a
// free spin (once every 30 minutes) or a spin paid by a rewarded video turns it for 5 s to a
// random cell, and the prize of the cell under the pointer flies into the inventory. Closing
// the screen while the wheel turns stops it and pays nothing.

#include <string_view>
#include <vector>

#include "data/ItemStack.h"
#include "foundation/events/EventKey.h"
#include "level_screens/SpinArrow.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Transform.h"
#include "platform/routine/Routine.h"
#include "platform/screen/Button.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/common/RunningTween.h"
#include "ui/frames/FrameBase.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/DisplayObjects.h"
#include "ui/widgets/ItemStackView.h"

class SpinFrame : public platform::Cloneable<SpinFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "SpinFrame";
    static constexpr float CELL_ANGLE = 45;      // degrees between cells
    static constexpr float SPIN_TIME = 5;        // seconds
    static constexpr float IDLE_TURN_TIME = 50;  // seconds per idle turn
    static constexpr float SPIN_TURNS = 1440;    // four full turns before the cells

    std::vector<platform::ChildRef<ItemStackView>> lstView;
    std::vector<ItemStack> lstReward;  // one per cell
    platform::ChildRef<platform::Transform> wheel{"Panel/Wheel"};
    platform::AnimationCurve spinCurve;
    platform::ChildRef<SpinArrow> arrow{"Panel/Arrow"};
    platform::ChildRef<DisplayObjects> obj_FreeSpin{"Panel/Spin"};
    platform::ChildRef<platform::Button> btn_FreeSpin{"Panel/Spin/Free"};
    platform::ChildRef<CountDown> countDown{"Panel/Spin/Wait/Time"};
    platform::ChildRef<platform::Button> btn_AdsSpin{"Panel/Ads"};
    bool isWheel = false;
    bool canGetFree = false;

    static void Register();
    static platform::Object* BuildTemplate();

    // Turns the wheel to `angle` degrees on the nearest cell before a spin, as it always has:
    // up from a positive angle, one cell on from a negative one; logs the change.
    static float TargetCell(float angle);

    void OnFreeSpin();
    void OnAdsSpin();
    // The free button or the countdown, as the stored spin time says.
    void ShowBtnFree();

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Spin();
    // The cell the pointer touches once the wheel has come to rest, paid.
    platform::Routine PayWhenResting();
    void OnSpinChange(Tarvo::Base::Events::EventKey::SpinChange e);
    void StopWheel();

    Vesko::Engine::UI::RunningTween tween;
};
