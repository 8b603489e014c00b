/*
 * Toggles a tab by its button: Awake finds both on this object, then Start adds the click
 * listener.
 */
#include "ui/tabs/TabButton.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

void TabButton::Awake() {
    tab = GetComponent<Tab>();
    button = GetComponent<platform::Button>();
}

void TabButton::Start() {
    if (!button) return;
    button->onClick.AddListener([self = platform::Ref<TabButton>(this)] {
        if (self && self->tab) self->tab->Toggle();
    });
}

}  // namespace Vesko::Engine::UI
