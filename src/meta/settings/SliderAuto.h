#pragma once
// SliderAuto: an on/off switch of the settings screen. A press flips it and reports the new
// state; Show only displays a state (the screen refreshing itself), without reporting.
// The display: the knob at its on or off place, and element 0 (on) or 1 (off) of both groups.

#include <functional>

#include "platform/core/ChildRef.h"
#include "platform/core/Math.h"
#include "platform/screen/Button.h"
#include "platform/screen/RectTransform.h"
#include "ui/widgets/DisplayObjects.h"

class SliderAuto : public platform::Cloneable<SliderAuto> {
public:
    platform::ChildRef<platform::Button> btn_OnSelect{""};
    platform::ChildRef<platform::RectTransform> transPoint{"Switch/Knob"};
    platform::Vector2 onPosition;  // knob's anchored positions
    platform::Vector2 offPosition;
    platform::ChildRef<DisplayObjects> objStatus{"Status"};
    platform::ChildRef<DisplayObjects> objSttBg{"Switch/Track"};
    bool IsOn = false;
    std::function<void(bool)> callBack;

    void Init(std::function<void(bool)> onChanged) { callBack = std::move(onChanged); }
    void Show(bool OnStatus) { Display(OnStatus); }
    // What a press does: the other state, then the report.
    void OnPress();

    void Awake() override;

private:
    void Display(bool on);
};
