#pragma once
// TutorialUseWeapon: once, on the fifth level, lifts the HUD's weapon-for-a-video button over a
// dimmed board with a pointer on it. A press on the button (which also runs the button's own
// offer) or on the dimmed background ends it for good.

#include <string_view>

#include "meta/tutorials/Tutorial.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

class TutorialUseWeapon : public platform::Cloneable<TutorialUseWeapon, Tutorial> {
public:
    static constexpr std::string_view PREF_KEY = "TutorialUseWeapon";
    static constexpr int POINT_ORDER = 10;

    platform::ChildRef<platform::RectTransform> point{"Point"};
    platform::ChildRef<platform::Button> btn_BackGround{"BackGround"};
    platform::Ref<platform::Button> btnUseWeapon;

    TutorialUseWeapon() = default;
    // A copy gets its own listener on the weapon button, not the template's.
    TutorialUseWeapon(const TutorialUseWeapon& other);

    void Awake() override;
    void Show(Callback callBack) override;
    void OnDestroy() override;

private:
    void OnPressWeapon();
    void OnDismiss();
    void Finish();
    void StopListeningToWeapon();
    void PointBackHome();

    platform::ListenerId weaponListener = 0;
};
