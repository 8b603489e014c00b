/*
 * Keeps an on/off switch's state and look together: a press and an outside refresh both go through
 * Display.
 */
#include "meta/settings/SliderAuto.h"

#include "ui/kit/ButtonWiring.h"

void SliderAuto::Awake() {
    ScreenKit::OnClick(this, btn_OnSelect, &SliderAuto::OnPress);
}

// Display must run first, since the report reads the IsOn it sets.
void SliderAuto::OnPress() {
    Display(!IsOn);
    if (callBack) callBack(IsOn);
}

void SliderAuto::Display(bool on) {
    IsOn = on;
    if (platform::RectTransform* knob = transPoint.Get(this))
        knob->SetAnchoredPosition(on ? onPosition : offPosition);
    const int shown = on ? 0 : 1;
    if (DisplayObjects* status = objStatus.Get(this)) status->Active({shown});
    if (DisplayObjects* bg = objSttBg.Get(this)) bg->Active({shown});
}
