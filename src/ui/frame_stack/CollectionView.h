#pragma once
// CollectionView<TView, TModel>: one view per model, copies of a template view under a parent,
// shown in model order. Views are made only when there are more models than ever before and
// are reused (surplus ones deactivated), never destroyed. For a long scrolling list use the
// recycling scroll list instead, which keeps views only for the rows in sight.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"

namespace Vesko::Engine::UI {

template <class TView, class TModel>
class CollectionView {
public:
    CollectionView(const TView* templ, platform::Transform* root) : templ(templ), root(root) {}

    void SetModels(const std::vector<TModel>& values) { models = values; }
    template <class Range>
    void SetModels(const Range& values) {
        models.assign(std::begin(values), std::end(values));
    }

    int ModelCount() const { return static_cast<int>(models.size()); }
    int ViewCount() const { return static_cast<int>(views.size()); }
    const std::vector<TModel>& GetModels() const { return models; }
    std::vector<TView*> GetViews() const {
        std::vector<TView*> out;
        for (const auto& v : views)
            if (v) out.push_back(v.Get());
        return out;
    }
    const TModel* GetModel(int index) const {
        return index >= 0 && index < ModelCount() ? &models[index] : nullptr;
    }
    TView* GetView(int index) const {
        return index >= 0 && index < ViewCount() ? views[index].Get() : nullptr;
    }

    void OnViewShow(std::function<void(TView*)> callback) { onViewShowed = std::move(callback); }

    void Show() {
        if (models.empty()) {
            Hide();
            return;
        }
        for (int i = 0; i < ModelCount(); ++i) {
            if (i >= ViewCount())
                views.emplace_back(platform::Instantiate(templ.Get(), root.Get()));
            TView* view = views[i].Get();
            if (!view) continue;  // no template, or a view destroyed from outside
            view->SetActive(true);
            view->SetModel(models[i]);
            view->Show();
            if (onViewShowed) onViewShowed(view);
        }
        for (int i = ViewCount() - 1; i >= ModelCount(); --i)
            if (TView* view = views[i].Get()) view->SetActive(false);
    }

    void Hide() {
        for (const auto& v : views)
            if (v) v->SetActive(false);
    }

private:
    platform::Ref<const TView> templ;
    platform::Ref<platform::Transform> root;
    std::vector<platform::Ref<TView>> views;
    std::vector<TModel> models;
    std::function<void(TView*)> onViewShowed;
};

}  // namespace Vesko::Engine::UI
