#include "meta/tutorials/TutorialUseWeapon.h"

#include "level_screens/GamePanel.h"
#include "level_screens/GamePanelWeapon.h"
#include "platform/core/Object.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Prefs.h"
#include "ui/kit/ButtonWiring.h"

using platform::RectTransform;

TutorialUseWeapon::TutorialUseWeapon(const TutorialUseWeapon& other)
    : platform::Cloneable<TutorialUseWeapon, Tutorial>(other) {
    btnUseWeapon = nullptr;
    weaponListener = 0;
}

void TutorialUseWeapon::Awake() {
    ScreenKit::OnClick(this, btn_BackGround, &TutorialUseWeapon::OnDismiss);
}

void TutorialUseWeapon::Show(Callback callBack) {
    callback = std::move(callBack);
    GamePanel* panel = GamePanel::ins.Get();
    GamePanelWeapon* weapon = panel ? panel->GamepanelWeapon() : nullptr;
    platform::Button* button = weapon ? weapon->BtnWeapon() : nullptr;
    // Nothing to point at (the offer is not shown on this level): done, and asked again on a
    // later visit, since the player never saw it.
    if (!button || !button->gameObject()->activeInHierarchy()) {
        Complete();
        return;
    }
    btnUseWeapon = button;
    platform::Ref<TutorialUseWeapon> self(this);
    weaponListener = button->onClick.AddListener([self] {
        if (self) self->OnPressWeapon();
    });
    SetUIHighlight(button->gameObject(), true);
    if (RectTransform* p = point.Get(this)) {
        p->transform().SetParent(&button->transform(), false);
        p->SetAnchoredPosition({0, 0});
        if (auto* canvas = p->gameObject()->GetComponent<platform::Canvas>()) {
            canvas->overrideSorting = true;
            canvas->SetSortingLayer("Tutorial");
            canvas->sortingOrder = POINT_ORDER;
        }
    }
}

void TutorialUseWeapon::OnPressWeapon() {
    StopListeningToWeapon();
    PointBackHome();
    Finish();
}

void TutorialUseWeapon::OnDismiss() {
    if (platform::Button* background = btn_BackGround.Get(this))
        background->gameObject()->SetActive(false);
    if (RectTransform* p = point.Get(this)) p->gameObject()->SetActive(false);
    PointBackHome();
    StopListeningToWeapon();
    Finish();
}

void TutorialUseWeapon::Finish() {
    platform::Prefs::SetInt(PREF_KEY, 1);
    if (platform::Button* button = btnUseWeapon.Get()) SetUIHighlight(button->gameObject(), false);
    Complete();
}

void TutorialUseWeapon::StopListeningToWeapon() {
    if (platform::Button* button = btnUseWeapon.Get(); button && weaponListener)
        button->onClick.RemoveListener(weaponListener);
    weaponListener = 0;
}

// The pointer lives under the weapon button while shown; it comes back so it goes with the
// tutorial and not with the HUD.
void TutorialUseWeapon::PointBackHome() {
    if (RectTransform* p = point.Get(this); p && p->transform().parent() != &transform())
        p->transform().SetParent(&transform(), false);
}

void TutorialUseWeapon::OnDestroy() {
    // Cleared before the player answered (a new level): the HUD keeps no trace of it.
    StopListeningToWeapon();
    if (platform::Button* button = btnUseWeapon.Get()) SetUIHighlight(button->gameObject(), false);
    if (RectTransform* p = point.Get(this)) {
        if (p->transform().parent() != &transform()) platform::Object::Destroy(p->gameObject());
    }
}
