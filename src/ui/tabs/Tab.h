#pragma once
// Tab: one page of a group shown one at a time. Selecting shows it and deselecting hides it
// (the base activates and deactivates its object; AnimatedTab and TweenTab animate). A change
// of state raises onStateChanged before the tab shows or hides, so a TabController can hide
// the others first.

#include "platform/core/Component.h"
#include "ui/tabs/TabEvent.h"

namespace Vesko::Engine::UI {

class Tab : public platform::Cloneable<Tab> {
public:
    // Position among the controller's tabs; -1 (unset) means the tab's sibling index.
    int index = -1;

    int Index() const;
    TabEvent& OnStateChanged() { return onStateChanged; }
    bool IsSelected() const { return isSelected; }

    // Unless `force`, nothing happens when the state would not change.
    void SetState(bool isSelect, bool force);
    void Select() { SetState(true, false); }
    void Deselect() { SetState(false, false); }
    void Toggle() { SetState(!isSelected, false); }

    virtual void Initialize() {}
    virtual void OnShow();
    virtual void OnHide();

protected:
    TabEvent onStateChanged;
    bool isSelected = false;

private:
    // Stores the state and raises onStateChanged.
    void SetSelected(bool value);
};

}  // namespace Vesko::Engine::UI
