/*
 * Shows a long list through a small set of reused cell views. Reload asks the data source for the
 * count and sizes and stores an offset per cell; scrolling then works from those arrays and
 * returns to the source only to fill views. Each change of position ends in ApplyPosition, which
 * moves the content, and RefreshCells, which trades views between the active and idle lists. Drag
 * callbacks write the position directly, while LateUpdate runs the spring, the fling and the end
 * stops and measures speed during a drag. Reload has to follow a change of source, data or
 * direction, because offsets and anchors are set up there.
 */
#include "platform/screen/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenSystem.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace platform {

namespace {

// How far a drag past an end shows: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.f : 1.f;
    // Grows towards viewSize without passing it. In a view of 400, a pull of 100 shows as about 48
    // and a pull of 400 as about 142.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

}  // namespace

IScrollListDataSource* RecyclingScrollList::dataSource() const {
    // The raw interface pointer cannot tell whether its component still exists, so the owner
    // reference decides.
    return state_.sourceOwner ? state_.source : nullptr;
}

RectTransform* RecyclingScrollList::content() const {
    return content_.Get(this);
}

void RecyclingScrollList::Awake() {
    RectTransform::Of(gameObject());
    if (!content()) RectTransform::Of(gameObject()->CreateChild("Content"));
}

void RecyclingScrollList::ArrangeContent() {
    RectTransform* rt = content();
    if (!rt) return;
    // Along the top edge for a vertical list, along the left edge for a sideways one.
    Vector2 anchorMin = vertical ? Vector2{0, 1} : Vector2{0, 0};
    Vector2 anchorMax = vertical ? Vector2{1, 1} : Vector2{0, 1};
    Vector2 pivot = vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
    // Already arranged for this direction, so the content's size is left for ApplyPosition to
    // compare.
    if (rt->anchorMin() == anchorMin && rt->anchorMax() == anchorMax && rt->pivot() == pivot)
        return;
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta({0, 0});
}

float RecyclingScrollList::ViewSize() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return 0;
    return vertical ? rt->rect().height : rt->rect().width;
}

float RecyclingScrollList::maxScrollPosition() const {
    // Content shorter than the view gives 0, so such a list has no scroll range.
    return std::max(0.f, state_.total - ViewSize());
}

float RecyclingScrollList::Clamp(float position) const {
    return Mathf::Clamp(position, 0, maxScrollPosition());
}

void RecyclingScrollList::Reload() {
    // The viewport's true size, even when the list was built this frame.
    ScreenSystem::Get().UpdateLayout();
    State& s = state_;
    s.offsets.clear();
    s.sizes.clear();
    s.total = 0;
    IScrollListDataSource* source = dataSource();
    int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        // Negative sizes count as 0, so that a cell cannot pull the next offset backwards:
        // RefreshCells does binary searches that need ascending offsets.
        float size = std::max(0.f, source->GetCellSize(*this, i));
        s.offsets.push_back(at);
        s.sizes.push_back(size);
        // Spacing goes between cells, not after the last. With a start padding of 10, sizes 50 and
        // 30, spacing 5 and an end padding of 10, the offsets are 10 and 65 and the total is 105.
        at += size + (i + 1 < count ? spacing : 0);
    }
    s.total = count > 0 ? at + paddingEnd : 0;
    // An elastic list pulled past its start keeps that position and springs back later. A position
    // past the new end is cut at once, as the list may have become shorter.
    if (movementType == ScrollMovement::Clamped || s.position > maxScrollPosition())
        s.position = Clamp(s.position);
    // Keeps LateUpdate from measuring the jump as drag speed.
    s.previous = s.position;
    ArrangeContent();
    ApplyPosition();
    RefreshCells(true);
}

void RecyclingScrollList::ScrollToTop() {
    SetScrollPosition(0);
}

void RecyclingScrollList::ScrollToIndex(int index) {
    if (state_.offsets.empty()) return;
    index = std::clamp(index, 0, numberOfCells() - 1);
    // Cells near the end stop short of the top: with an offset of 900, a total of 1000 and a view
    // of 300, the position becomes 700.
    SetScrollPosition(Clamp(state_.offsets[index]));
}

// Takes the position without limiting it. One outside the range is brought back by LateUpdate, by
// spring or by clamping.
void RecyclingScrollList::SetScrollPosition(float position) {
    state_.position = position;
    state_.previous = position;
    state_.velocity = 0;
    ApplyPosition();
    RefreshCells(false);
}

Object* RecyclingScrollList::GetCellView(int index) const {
    for (const Cell& c : state_.active)
        if (c.index == index) return c.view.Get();
    return nullptr;
}

void RecyclingScrollList::ApplyPosition() {
    RectTransform* rt = content();
    if (!rt) return;
    Vector2 size = vertical ? Vector2{0, state_.total} : Vector2{state_.total, 0};
    if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
    // The y axis points up, so scrolling down a vertical list raises the content, while a sideways
    // list moves it to the left.
    Vector2 wanted = vertical ? Vector2{0, state_.position} : Vector2{-state_.position, 0};
    if (!(rt->anchoredPosition() == wanted)) rt->SetAnchoredPosition(wanted);
}

// Works in a fixed order: find the visible range, retire views outside it, then take views for the
// cells that came in. Retiring first lets a view that has just left serve a new cell in the same
// call.
void RecyclingScrollList::RefreshCells(bool refill) {
    State& s = state_;
    int n = numberOfCells();
    IScrollListDataSource* source = dataSource();
    // An empty range, which stands when there is no source or no cell: every view is retired and
    // none is filled.
    int first = 0, last = -1;
    if (source && n > 0) {
        float top = s.position, bottom = s.position + ViewSize();
        // First cell whose end is below the top of the view, last whose start is above its end.
        auto firstIt = std::upper_bound(s.offsets.begin(), s.offsets.end(), top);
        first = std::max(0, static_cast<int>(firstIt - s.offsets.begin()) - 1);
        // The cell found may end above the view, with the top edge in the spacing. With offsets 10
        // and 65, sizes 50 and 30 and a top of 62, the search gives cell 0, which ends at 60, so
        // first becomes 1.
        while (first < n && s.offsets[first] + s.sizes[first] <= top)
            ++first;
        // A cell that starts exactly at the bottom edge is left out.
        auto lastIt = std::lower_bound(s.offsets.begin(), s.offsets.end(), bottom);
        last = static_cast<int>(lastIt - s.offsets.begin()) - 1;
        last = std::min(last, n - 1);
    }

    // Views leaving the range (all of them when refilling) become idle.
    int keptLo = 1 << 30, keptHi = -1;
    size_t kept = 0;
    for (Cell& c : s.active) {
        // A view destroyed elsewhere is dropped here and does not go to the idle list.
        if (!c.view) continue;
        if (refill || c.index < first || c.index > last) {
            s.idle.push_back({c.view, 0});
            continue;
        }
        keptLo = std::min(keptLo, c.index);
        keptHi = std::max(keptHi, c.index);
        s.active[kept++] = c;
    }
    s.active.resize(kept);

    bool added = false;
    for (int i = first; i <= last; ++i) {
        // Cells between the kept bounds already have their views. When nothing was kept the bounds
        // are inverted and skip no cell.
        if (i >= keptLo && i <= keptHi) continue;
        Object* view = TakeView();
        if (!view) break;
        PlaceView(view, i);
        // Registered before FillCell, so GetCellView finds the view while the source fills it.
        s.active.push_back({i, view});
        added = true;
        source->FillCell(*this, view, i);
        if (!dataSource()) break;  // the source went away while filling
    }
    // Scrolling back appends lower indices behind the kept ones, so the index order has to be
    // restored.
    if (added)
        std::sort(s.active.begin(), s.active.end(),
                  [](const Cell& a, const Cell& b) { return a.index < b.index; });
    // A frame count of 0 marks views retired since the last LateUpdate; older ones are parked
    // already.
    for (IdleView& idle : s.idle)
        if (Object* o = idle.view.Get(); o && idle.frames == 0 && o->activeSelf()) Park(o);
}

void RecyclingScrollList::Park(Object* view) {
    // Far before the first cell: outside the view, and clipped by the viewport's mask.
    if (RectTransform* rt = view->GetComponent<RectTransform>())
        rt->SetAnchoredPosition(vertical ? Vector2{0, 1e6f} : Vector2{-1e6f, 0});
}

// Takes the most recently retired view first, as it is the likeliest to be still active, and
// discards dead entries on the way. A new copy is made only when no idle view is left.
Object* RecyclingScrollList::TakeView() {
    State& s = state_;
    while (!s.idle.empty()) {
        Object* view = s.idle.back().view.Get();
        s.idle.pop_back();
        if (!view || view->IsDestroying()) continue;
        if (!view->activeSelf()) view->SetActive(true);
        return view;
    }
    RectTransform* parent = content();
    if (!cellTemplate || !parent) {
        // Logged once per list, since RefreshCells would otherwise repeat it each frame.
        if (!s.missingTemplateLogged)
            Log::Error(
                fmt::format("[RecyclingScrollList] '{}' has no cell template", gameObject()->name));
        s.missingTemplateLogged = true;
        return nullptr;
    }
    Object* view = Instantiate(cellTemplate.Get(), &parent->transform());
    if (!view) return nullptr;
    RectTransform::Of(view);
    if (!view->activeSelf()) view->SetActive(true);
    ++s.created;
    return view;
}

void RecyclingScrollList::PlaceView(Object* view, int index) {
    RectTransform* rt = RectTransform::Of(view);
    float offset = state_.offsets[index], size = state_.sizes[index];
    if (vertical) {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, size});
        rt->SetAnchoredPosition({0, -offset});
    } else {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({size, 0});
        rt->SetAnchoredPosition({offset, 0});
    }
    // The view's own parts are in place before the data source fills it.
    ScreenSystem::Get().LayoutSubtree(*rt);
}

bool RecyclingScrollList::LocalPoint(Vector2 screen, Vector2& local) const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt && rt->ScreenPointToLocal(screen, local);
}

void RecyclingScrollList::OnInitializePotentialDrag(const PointerEventData&) {
    // Leftover fling speed would otherwise be blended into the speed LateUpdate measures during
    // the drag.
    state_.velocity = 0;
}

void RecyclingScrollList::OnBeginDrag(const PointerEventData& eventData) {
    // Measured from the press, so the content stays under the finger from the first move.
    if (!LocalPoint(eventData.pressPosition, state_.dragStartLocal)) return;
    state_.dragging = true;
    state_.dragStartPosition = state_.position;
}

void RecyclingScrollList::OnDrag(const PointerEventData& eventData) {
    State& s = state_;
    Vector2 local;
    if (!s.dragging || !LocalPoint(eventData.position, local)) return;
    // Moving the finger up (left) moves the content up (left): further down the list.
    float moved = vertical ? local.y - s.dragStartLocal.y : s.dragStartLocal.x - local.x;
    // Worked out from the start of the drag and not from the last move, so the resistance at the
    // ends does not build up errors. With a limit of 400 and a view of 400, a target of 500 is
    // shown at about 448.
    float target = s.dragStartPosition + moved;
    float clamped = Clamp(target);
    if (movementType == ScrollMovement::Elastic)
        target = clamped + RubberDelta(target - clamped, ViewSize());
    else
        target = clamped;
    s.position = target;
    ApplyPosition();
    RefreshCells(false);
}

void RecyclingScrollList::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, and LateUpdate carries it on as a fling.
    state_.dragging = false;
}

void RecyclingScrollList::OnDisable() {
    // A drag cut off by disabling would otherwise hold back the spring and the fling after the
    // list is enabled again.
    state_.dragging = false;
}

void RecyclingScrollList::LateUpdate() {
    State& s = state_;
    float dt = Time::unscaledDeltaTime();
    if (!s.dragging && dt > 0) {
        float clamped = Clamp(s.position);
        float offset = clamped - s.position;
        if (offset != 0 && movementType == ScrollMovement::Elastic) {
            // The spring shares s.velocity with the fling, so a fling that crosses an end enters
            // the spring at its current speed.
            s.position = Mathf::SmoothDamp(s.position, clamped, s.velocity, elasticity, dt);
            // Close enough to be still: snap, so the spring does not creep for ever.
            if (std::fabs(clamped - s.position) < 0.05f) {
                s.position = clamped;
                s.velocity = 0;
            }
        } else if (inertia && s.velocity != 0) {
            // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed
            // of 1000 falls to 135 after one second, however many frames that takes.
            s.velocity *= std::pow(decelerationRate, dt);
            if (std::fabs(s.velocity) < 1) s.velocity = 0;
            s.position += s.velocity * dt;
        } else if (!inertia) {
            s.velocity = 0;
        }
        if (movementType == ScrollMovement::Clamped && s.position != Clamp(s.position)) {
            s.position = Clamp(s.position);
            s.velocity = 0;
        }
    }
    if (s.dragging && inertia && dt > 0) {
        float measured = (s.position - s.previous) / dt;
        // Smooths uneven pointer movement. At a dt of 0.02 the new measurement weighs 0.2; from
        // 0.1 upwards it replaces the old speed entirely.
        s.velocity = Mathf::Lerp(s.velocity, measured, std::min(1.f, dt * 10));
    }
    s.previous = s.position;
    ApplyPosition();
    // Runs even when nothing moved, so a viewport that changed size gets its cells.
    RefreshCells(false);
    for (IdleView& idle : s.idle) {
        Object* o = idle.view.Get();
        // Counts only frames spent idle and active; the view is switched off on the 31st.
        if (o && o->activeSelf() && ++idle.frames > kFramesBeforeSleep) o->SetActive(false);
    }
}

}  // namespace platform
