#pragma once
// NarbarManager: a tab bar. Selecting a tab (its button, or by index) lights that tab alone
// and tells every listener of `callback` the tab's index.

#include <functional>
#include <vector>

#include "meta/home/NarbarPart.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/screen/ListenerList.h"

class NarbarManager : public platform::Cloneable<NarbarManager> {
public:
    std::vector<platform::ChildRef<NarbarPart>> lstPart;
    platform::ListenerList<int> callback;

    void AddCallback(std::function<void(int)> listener) {
        callback.AddListener(std::move(listener));
    }
    void OnSelectPart(NarbarPart* part);
    void OnSelectPart(int index);

    void Awake() override;
};
