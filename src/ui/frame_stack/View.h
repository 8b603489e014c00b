#pragma once
// View<TModel>: a component that shows one model (a row of a list, a cell of a grid). Setting
// a model stores it, lets the view take it in (OnModelChange) and tells the listeners;
// Show() draws it.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/screen/ListenerList.h"

namespace Vesko::Engine::UI {

template <class TModel>
class View : public platform::Component {
public:
    // An event carrying a model.
    class ViewEvent : public platform::ListenerList<const TModel&> {};

    ViewEvent& OnModelChanged() { return onModelChanged; }
    const TModel& Model() const { return model; }

    void SetModel(const TModel& value) {
        model = value;
        OnModelChange(model);
        onModelChanged.Invoke(model);
    }

    virtual void Show() = 0;
    virtual void SetActive(bool active) { gameObject()->SetActive(active); }

protected:
    View() = default;
    // A copy keeps the model it was made with, not the listeners.
    View(const View& other) : Component(other), model(other.model) {}

    virtual void OnModelChange(const TModel& /*model*/) {}

    ViewEvent onModelChanged;
    TModel model{};
};

}  // namespace Vesko::Engine::UI
