#pragma once
// TabController: keeps one tab of its children selected at a time. When a tab becomes
// selected, every other tab is deselected (and hides), then onTabChanged is raised.
// The tabs are every Tab among its children (inactive ones included), gathered and listened
// to by Initialize(), which the controller runs in its creation step.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/ListenerList.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabEvent.h"

namespace Vesko::Engine::UI {

class TabController : public platform::Cloneable<TabController> {
public:
    int defaultTab = 0;

    TabController() = default;
    TabController(const TabController& other) : Cloneable(other), defaultTab(other.defaultTab) {}

    TabEvent& OnTabChanged() { return onTabChanged; }
    int TabCount() const { return static_cast<int>(tabs.size()); }

    // Gathers the tabs, initialises each and listens to its state. Safe to run again.
    void Initialize();
    // Null outside 0..TabCount - 1.
    Tab* GetTabByIndex(int index) const;
    const std::vector<platform::Ref<Tab>>& GetTabs() const { return tabs; }
    void ChangeTab(int index, bool force);
    void ChangeTab(Tab* target, bool force);
    void ChangeToDefault() { ChangeTab(defaultTab, true); }

    void Awake() override { Initialize(); }
    void OnDestroy() override { StopListening(); }

protected:
    // Only a tab that became selected: deselect the others, then raise onTabChanged.
    virtual void OnStateChanged(Tab* target);

    std::vector<platform::Ref<Tab>> tabs;
    TabEvent onTabChanged;

private:
    void StopListening();
    std::vector<platform::ListenerId> listening_;  // one per tab, in the order of `tabs`
};

}  // namespace Vesko::Engine::UI
