#pragma once
// TabButton: a button that toggles the tab on its own object. Pressing the button of the
// selected tab therefore deselects it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/tabs/Tab.h"

namespace Vesko::Engine::UI {

class TabButton : public platform::Cloneable<TabButton> {
public:
    void Awake() override;
    void Start() override;

private:
    platform::Ref<Tab> tab;
    platform::Ref<platform::Button> button;
};

}  // namespace Vesko::Engine::UI
