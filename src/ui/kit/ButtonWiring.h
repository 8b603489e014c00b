#pragma once
// Wires a frame's button, found by its child path, to what the frame does on a press. The call
// holds the frame weakly: a press that comes after the frame is gone does nothing.

#include <functional>
#include <utility>

#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"

namespace ScreenKit {

template <class Owner>
void OnClick(Owner* owner, platform::ChildRef<platform::Button>& button, void (Owner::*press)()) {
    platform::Button* found = button.Get(owner);
    if (!found) return;
    platform::Ref<Owner> self(owner);
    found->onClick.AddListener([self, press] {
        if (Owner* alive = self.Get()) (alive->*press)();
    });
}

template <class Owner>
void OnClick(Owner* owner, platform::ChildRef<platform::Button>& button,
             std::function<void()> press) {
    if (platform::Button* found = button.Get(owner)) found->onClick.AddListener(std::move(press));
}

}  // namespace ScreenKit
