#pragma once
// NarbarPart: one tab of a tab bar (NarbarManager): its highlight shows while it is the
// selected tab, and its button selects it.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"

class NarbarManager;

class NarbarPart : public platform::Cloneable<NarbarPart> {
public:
    int index = 0;
    platform::ChildRef<platform::Object> imgActive{"Active"};
    platform::ChildRef<platform::Button> btn_Select{""};
    platform::Ref<NarbarManager> barM;

    NarbarPart() = default;
    // A copy keeps the authored fields; it belongs to no bar until Init.
    NarbarPart(const NarbarPart& other)
        : Cloneable(other),
          index(other.index),
          imgActive(other.imgActive),
          btn_Select(other.btn_Select) {}

    // Joins the bar; the first call wires the tab's button.
    void Init(NarbarManager* manager);
    void Active(bool active);
    int Index() const { return index; }

private:
    bool wired = false;
};
