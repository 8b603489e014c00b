/*
 * Changes a tab's selected state, then shows or hides its object through virtual calls that
 * derived tabs override.
 */
#include "ui/tabs/Tab.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

int Tab::Index() const {
    return index >= 0 ? index : transform().GetSiblingIndex();
}

void Tab::SetState(bool isSelect, bool force) {
    if (!force && isSelected == isSelect) return;
    // Listeners of the event already read the new value from IsSelected().
    SetSelected(isSelect);
    if (isSelect)
        OnShow();
    else
        OnHide();
}

void Tab::SetSelected(bool value) {
    isSelected = value;
    onStateChanged.Invoke(this);
}

void Tab::OnShow() {
    gameObject()->SetActive(true);
}

void Tab::OnHide() {
    gameObject()->SetActive(false);
}

}  // namespace Vesko::Engine::UI
