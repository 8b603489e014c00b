#pragma once
// RecyclingScrollList: a long list (a thousand rows) that keeps cell views only for the cells
// in view. It sits on the viewport element (usually with a Mask, and an Image so presses on
// empty space can drag it); the cells live under a "Content" child it creates when missing.
// Cell views are copies of `cellTemplate`; a view that scrolls out is reused for the next
// cell that scrolls in, and the data source fills it (ScrollListDataSource.h).
//
// Scrolling: drag with the pointer (a drag that starts on a button in a cell scrolls the list
// and cancels the button's press), fling with inertia (velocity decays by decelerationRate per
// second), and Elastic ends (pulled past an end with resistance, springing back in
// `elasticity` seconds) or Clamped ends. It moves on real time, unaffected by the time scale.
// scrollPosition is how far the content has moved from its start: 0 shows the first cell at
// the top (or left), maxScrollPosition() the last at the bottom (or right).

#include <type_traits>
#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/PointerHandlers.h"
#include "platform/screen/ScrollListDataSource.h"

namespace platform {

class RectTransform;

enum class ScrollMovement { Elastic, Clamped };

class RecyclingScrollList : public Cloneable<RecyclingScrollList>, public IDragHandler {
public:
    bool vertical = true;  // top to bottom; false: left to right (takes effect at Reload)
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float spacing = 0;
    float paddingStart = 0;  // before the first cell
    float paddingEnd = 0;    // after the last
    Ref<Object> cellTemplate;

    // The component (the screen owning the data) that answers for the list. Call Reload()
    // after setting it, and whenever the data changes.
    template <class T>
    void SetDataSource(T* source) {
        static_assert(
            std::is_base_of_v<Component, T> && std::is_base_of_v<IScrollListDataSource, T>,
            "a data source is a component implementing IScrollListDataSource");
        state_.sourceOwner = source;
        state_.source = source;
    }
    IScrollListDataSource* dataSource() const;

    // Asks the data source again for the cells and refills every visible view.
    void Reload();
    void ScrollToTop();
    // Brings cell `index` to the top (left), as far as the list can scroll.
    void ScrollToIndex(int index);
    float scrollPosition() const { return state_.position; }
    void SetScrollPosition(float position);
    float maxScrollPosition() const;
    float velocity() const { return state_.velocity; }
    bool isDragging() const { return state_.dragging; }

    int numberOfCells() const { return static_cast<int>(state_.sizes.size()); }
    // Cell views made so far (views are made only when no idle view can be reused).
    int cellViewsCreated() const { return state_.created; }
    int visibleCellCount() const { return static_cast<int>(state_.active.size()); }
    // The view showing cell `index`, or null when it is not in view.
    Object* GetCellView(int index) const;
    RectTransform* content() const;

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Cell {
        int index;
        Ref<Object> view;
    };
    // A view out of use. It stays active, parked out of sight, so a list that scrolls to and
    // fro reuses it without switching it off and on; it is switched off after a while.
    struct IdleView {
        Ref<Object> view;
        int frames = 0;
    };
    static constexpr int kFramesBeforeSleep = 30;
    // Run-time state; a copy (a cloned list) starts empty.
    struct State {
        Ref<Component> sourceOwner;
        IScrollListDataSource* source = nullptr;
        std::vector<float> offsets, sizes;  // per cell, along the axis from the content start
        float total = 0;
        float position = 0, previous = 0, velocity = 0;
        bool dragging = false;
        float dragStartPosition = 0;
        Vector2 dragStartLocal;
        std::vector<Cell> active;  // in index order
        std::vector<IdleView> idle;
        int created = 0;
        bool missingTemplateLogged = false;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };

    float ViewSize() const;
    float Clamp(float position) const;
    void ArrangeContent();
    void ApplyPosition();
    void RefreshCells(bool refill);
    Object* TakeView();
    void PlaceView(Object* view, int index);
    void Park(Object* view);
    bool LocalPoint(Vector2 screen, Vector2& local) const;

    ChildRef<RectTransform> content_{"Content"};
    State state_;
};

}  // namespace platform
