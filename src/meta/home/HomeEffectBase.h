#pragma once
// HomeEffectBase: one piece of the home screen's entrance: shown when the home screen comes to
// the top, reset (hidden) when another screen covers it. The plain piece just appears and
// goes; the moving, turning and growing pieces override both.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/RectTransform.h"
#include "ui/common/RunningTween.h"

class HomeEffectBase : public platform::Cloneable<HomeEffectBase> {
public:
    platform::ChildRef<platform::RectTransform> rect{""};  // its own rectangle

    virtual void Show();
    virtual void Hide();

    platform::RectTransform* Rect() const { return rect.Get(this); }

    void OnDisable() override { tween.Kill(); }
    void OnDestroy() override { tween.Kill(); }

protected:
    // The piece's running move, turn or grow; one at a time.
    Vesko::Engine::UI::RunningTween tween;
};
