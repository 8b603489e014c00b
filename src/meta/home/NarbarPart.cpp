/*
 * Passes a tab's button press to its bar, which answers by calling Active on the tabs.
 */
#include "meta/home/NarbarPart.h"

#include "meta/home/NarbarManager.h"

void NarbarPart::Init(NarbarManager* manager) {
    // Set before the wired check, so a later Init can move the tab to another bar without adding a
    // second listener; the press reads barM when it happens.
    barM = manager;
    if (wired) return;
    platform::Button* button = btn_Select.Get(this);
    if (!button) return;
    wired = true;
    platform::Ref<NarbarPart> self(this);
    button->onClick.AddListener([self] {
        NarbarPart* part = self.Get();
        if (!part) return;
        if (NarbarManager* bar = part->barM.Get()) bar->OnSelectPart(part);
    });
}

void NarbarPart::Active(bool active) {
    if (platform::Object* highlight = imgActive.Get(this)) highlight->SetActive(active);
}
