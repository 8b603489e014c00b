/*
 * Holds a group of tabs to one selection by listening to each tab's state event. ChangeTab only
 * selects the target; the tab's event then comes back through OnStateChanged, which deselects the
 * rest.
 */
#include "ui/tabs/TabController.h"

#include "platform/core/Object.h"

namespace Vesko::Engine::UI {

void TabController::Initialize() {
    // Runs before tabs is cleared, because listener ids are matched to tabs by position.
    StopListening();
    tabs.clear();
    std::vector<Tab*> found;
    gameObject()->GetComponentsInChildren(found, true);
    platform::Ref<TabController> self(this);
    for (Tab* tab : found) {
        tabs.emplace_back(tab);
        tab->Initialize();
        listening_.push_back(tab->OnStateChanged().AddListener([self](Tab* changed) {
            if (self) self->OnStateChanged(changed);
        }));
    }
}

void TabController::StopListening() {
    for (size_t i = 0; i < listening_.size() && i < tabs.size(); ++i)
        if (Tab* tab = tabs[i].Get()) tab->OnStateChanged().RemoveListener(listening_[i]);
    listening_.clear();
}

Tab* TabController::GetTabByIndex(int index) const {
    if (index < 0 || index >= TabCount()) return nullptr;
    return tabs[index].Get();
}

void TabController::ChangeTab(int index, bool force) {
    ChangeTab(GetTabByIndex(index), force);
}

void TabController::ChangeTab(Tab* target, bool force) {
    if (target) target->SetState(true, force);
}

void TabController::OnStateChanged(Tab* target) {
    // Deselecting the others below re-enters this method for each of them; those calls end here,
    // so onTabChanged is raised once per selection.
    if (!target || !target->IsSelected()) return;
    for (const auto& tab : tabs)
        if (tab && tab.Get() != target) tab->SetState(false, false);
    onTabChanged.Invoke(target);
}

}  // namespace Vesko::Engine::UI
