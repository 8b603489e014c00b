// The screen components on a 540 x 960 portrait screen: the layout pass over a screen of
// nested layout groups, a raycast (which element a press goes to) over the same screen, and
// whole headless frames of a recycling list of 1,000 rows sweeping from end to end.
// "allocs" counts heap allocations per iteration (steady work should make none).

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/HorizontalLayoutGroup.h"
#include "platform/screen/Image.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/ScreenSystem.h"
#include "platform/screen/Text.h"
#include "platform/screen/VerticalLayoutGroup.h"
#include "platform/system/Log.h"

namespace {

using namespace platform;

RectTransform* Element(Object* parent, const char* name, Vector2 size) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta(size);
    return rt;
}

// An engine with a 540 x 960 screen and one root canvas (reference 1080 x 1920).
struct ScreenEngine {
    Engine engine;
    Object* canvas = nullptr;
    ScreenEngine() {
        Log::SetConsoleLevel(LogLevel::Warning);
        engine.GetService<RenderSystem>().SetScreenSize(540, 960);
        canvas = engine.ActiveScene().Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
};

// A shop-like screen: a column of 20 rows, each a row group of a frame, 4 item buttons (an
// icon and a price label each) and a caption: 20 x (1 + 4 x 3 + 1) = 280 elements in groups.
struct LayoutScreen : ScreenEngine {
    int elements = 0;
    LayoutScreen() {
        const Sprite coin = Sprites::Load("sprites/demo/coin");
        RectTransform* columnRect = Element(canvas, "column", {1040, 1800});
        auto* column = columnRect->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 6;
        column->childControlWidth = column->childForceExpandWidth = true;
        for (int r = 0; r < 20; ++r) {
            RectTransform* rowRect = Element(columnRect->gameObject(), "row", {1000, 84});
            rowRect->gameObject()->AddComponent<Image>();
            auto* row = rowRect->gameObject()->AddComponent<HorizontalLayoutGroup>();
            row->spacing = 8;
            row->padding = {8, 8, 4, 4};
            row->childControlWidth = row->childForceExpandWidth = true;
            row->childControlHeight = row->childForceExpandHeight = true;
            ++elements;
            for (int c = 0; c < 4; ++c) {
                RectTransform* item = Element(rowRect->gameObject(), "item", {200, 76});
                item->gameObject()->AddComponent<Image>();
                item->gameObject()->AddComponent<Button>();
                RectTransform* icon = Element(item->gameObject(), "icon", {60, 60});
                icon->SetAnchors({0, 0.5f}, {0, 0.5f});
                icon->SetAnchoredPosition({40, 0});
                icon->gameObject()->AddComponent<Image>()->sprite = coin;
                RectTransform* price = Element(item->gameObject(), "price", {0, 0});
                price->SetAnchors({0.4f, 0}, {1, 1});
                auto* label = price->gameObject()->AddComponent<Text>();
                label->SetText(fmt::format("{}", 100 * (c + 1)));
                label->raycastTarget = false;
                elements += 3;
            }
            auto* caption = Element(rowRect->gameObject(), "caption", {160, 76})
                                ->gameObject()
                                ->AddComponent<Text>();
            caption->SetText(fmt::format("Shelf {}", r + 1));
            ++elements;
        }
        engine.Frame(1.0 / 60);
    }
};

void BM_ScreenLayout(benchmark::State& state) {
    LayoutScreen screen;
    ScreenSystem& screens = screen.engine.GetService<ScreenSystem>();
    screens.UpdateLayout();
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::allocations.load();
        screens.UpdateLayout();
        allocations += bench::allocations.load() - before;
    }
    state.counters["elements"] = screen.elements;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScreenLayout)->Unit(benchmark::kMicrosecond);

void BM_ScreenRaycast(benchmark::State& state) {
    LayoutScreen screen;
    ScreenSystem& screens = screen.engine.GetService<ScreenSystem>();
    // Points spread over the screen: on buttons, on labels, between rows, off the column.
    std::vector<Vector2> points;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 9; ++x)
            points.push_back({7.f + x * 66.f, 11.f + y * 59.f});
    size_t next = 0;
    int hits = 0;
    long allocations = 0;
    for (auto _ : state) {
        long before = bench::allocations.load();
        Object* hit = screens.Raycast(points[next]);
        allocations += bench::allocations.load() - before;
        hits += hit != nullptr;
        benchmark::DoNotOptimize(hit);
        next = (next + 1) % points.size();
    }
    state.counters["elements"] = screen.elements;
    state.counters["hit share"] =
        static_cast<double>(hits) / std::max<int64_t>(1, state.iterations());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScreenRaycast)->Unit(benchmark::kMicrosecond);

// Rows of the list: a number in each row's label, written without building a string.
class Rows : public Cloneable<Rows>, public IScrollListDataSource {
public:
    int fills = 0;
    int GetNumberOfCells(RecyclingScrollList&) override { return 1000; }
    float GetCellSize(RecyclingScrollList&, int) override { return 140; }
    void FillCell(RecyclingScrollList&, Object* view, int index) override {
        char text[32];
        auto end = fmt::format_to_n(text, sizeof text, "Level {}", index + 1).out;
        view->GetComponentInChildren<Text>()->SetText({text, static_cast<size_t>(end - text)});
        view->GetComponent<Image>()->color = index % 2 ? Color::White() : Color(0.9f, 0.9f, 1);
        ++fills;
    }
};

// A list of 1,000 rows filling most of the screen, each row a frame, a label and a button.
struct ListScreen : ScreenEngine {
    RecyclingScrollList* list = nullptr;
    Rows* rows = nullptr;
    ListScreen() {
        Object* row = Templates::Create("row");
        RectTransform::Of(row);
        row->AddComponent<Image>();
        RectTransform* label = RectTransform::Of(row->CreateChild("label"));
        label->SetAnchors({0, 0}, {0.7f, 1});
        label->SetSizeDelta({0, 0});
        label->gameObject()->AddComponent<Text>()->SetText("Level");
        RectTransform* play = RectTransform::Of(row->CreateChild("play"));
        play->SetAnchors({1, 0.5f}, {1, 0.5f});
        play->SetSizeDelta({200, 100});
        play->SetAnchoredPosition({-120, 0});
        play->gameObject()->AddComponent<Image>();
        play->gameObject()->AddComponent<Button>();

        RectTransform* viewport = Element(canvas, "list", {1000, 1600});
        viewport->gameObject()->AddComponent<Image>();
        viewport->gameObject()->AddComponent<Mask>();
        rows = viewport->gameObject()->AddComponent<Rows>();
        list = viewport->gameObject()->AddComponent<RecyclingScrollList>();
        list->cellTemplate = row;
        list->SetDataSource(rows);
        list->Reload();
        engine.Frame(1.0 / 60);
    }
};

void BM_ScrollList1000Frame(benchmark::State& state) {
    ListScreen screen;
    const float step = 90;  // canvas units per frame: a brisk fling
    const float end = screen.list->maxScrollPosition();
    float position = 0, direction = 1;
    auto advance = [&] {
        position += direction * step;
        if (position > end || position < 0) {
            direction = -direction;
            position = std::clamp(position, 0.f, end);
        }
        screen.list->SetScrollPosition(position);
        screen.engine.Frame(1.0 / 60);
    };
    // Warm up with one sweep down and back: every view and buffer the sweep needs exists.
    for (int i = 0; i < 2 * static_cast<int>(end / step) + 4; ++i)
        advance();
    long allocations = 0;
    const int fillsBefore = screen.rows->fills;
    for (auto _ : state) {
        long before = bench::allocations.load();
        advance();
        allocations += bench::allocations.load() - before;
    }
    state.counters["views"] = screen.list->cellViewsCreated();
    state.counters["fills/frame"] = benchmark::Counter(
        static_cast<double>(screen.rows->fills - fillsBefore), benchmark::Counter::kAvgIterations);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollList1000Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
