// One frame of a busy screen: 200 sprites of 64 pixels (a quarter of them turned, turning a
// little every frame), 50 outlined text labels, and a canvas of 100 screen elements (images
// and labels; a HUD row, a column and a grid in layout groups, the rest placed by anchors) on
// a 540 x 960 portrait screen. Drawn with the software renderer offscreen as whole engine
// frames (update, layout, drawing), and run with the null backend as a headless run does.
// "allocs" counts heap allocations per frame (steady frames should make none); "rasterised"
// counts pictures and texts rasterised per frame once warm (should be none).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/GridLayoutGroup.h"
#include "platform/screen/HorizontalLayoutGroup.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/screen/VerticalLayoutGroup.h"
#include "platform/system/Log.h"

namespace {

using namespace platform;

// The scene of the benchmark in an engine of its own.
struct BusyScreen {
    Engine engine;
    std::vector<SpriteRenderer*> turned;

    BusyScreen() {
        Log::SetConsoleLevel(LogLevel::Warning);
        RenderSystem& rs = engine.GetService<RenderSystem>();
        rs.SetScreenSize(540, 960);
        Scene& scene = engine.ActiveScene();
        Object* cam = scene.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 pixels per unit

        // Pixels per unit chosen so every picture is 64 screen pixels wide.
        const char* pictures[] = {"sprites/demo/coin", "sprites/demo/hero_head",
                                  "sprites/demo/tower_block"};
        const float natural[] = {96, 128, 128};
        for (int i = 0; i < 200; ++i) {
            Object* o = scene.Create("sprite");
            o->transform().localPosition = {-2.4f + (i % 10) * 0.53f, -4.4f + (i / 10) * 0.44f, 0};
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = Sprites::Load(pictures[i % 3], natural[i % 3] / 0.64f);
            r->sortingOrder = i % 7;
            if (i % 4 == 0) {
                o->transform().localRotation = static_cast<float>(i);
                turned.push_back(r);
            }
        }
        for (int i = 0; i < 50; ++i) {
            Object* o = scene.Create("label");
            o->transform().localPosition = {-2.2f + (i % 5) * 1.1f, -4.2f + (i / 5) * 0.9f, 0};
            auto* t = o->AddComponent<TextRenderer>();
            t->text = std::to_string(100 + i * 37);
            t->fontSize = 0.3f;
            t->outlineWidth = 0.03f;
            t->sortingOrder = 10;
        }
        AddScreenElements(scene);
        engine.Frame(1.0 / 60);  // wake the components
    }

    // A screen element under `parent`: anchored at `anchor`, `size` canvas units.
    static RectTransform* Element(Object* parent, const char* name, Vector2 anchor,
                                  Vector2 position, Vector2 size) {
        RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    static Image* AddImage(RectTransform* rt, const Sprite& sprite, Color tint) {
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->sprite = sprite;
        image->color = tint;
        return image;
    }
    static Text* AddLabel(RectTransform* rt, const std::string& text, float size) {
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->fontSize = size;
        label->alignment = TextAlign::MiddleCenter;
        return label;
    }

    // 100 graphics: 5 HUD buttons (image and label) in a row, 10 rows (image and label) in a
    // column, 30 icons in a grid, and 40 free images and labels.
    void AddScreenElements(Scene& scene) {
        Object* root = scene.Create("Canvas");
        root->AddComponent<Canvas>();
        const Sprite panel = Sprites::Load("sprites/demo/tower_block");
        const Sprite coin = Sprites::Load("sprites/demo/coin");
        const Sprite head = Sprites::Load("sprites/demo/hero_head");
        const Color cream = Color::FromHex(0xf4e4c1);
        int graphics = 0;

        RectTransform* hud = Element(root, "hud", {0.5f, 1}, {0, -80}, {1040, 140});
        auto* row = hud->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->spacing = 10;
        row->childControlWidth = row->childForceExpandWidth = true;
        for (int i = 0; i < 5; ++i) {
            RectTransform* button = Element(hud->gameObject(), "button", {}, {}, {180, 120});
            AddImage(button, panel, cream);
            RectTransform* label =
                Element(button->gameObject(), "label", {0.5f, 0.5f}, {}, {160, 80});
            AddLabel(label, "Tab " + std::to_string(i + 1), 36);
            graphics += 2;
        }

        RectTransform* list = Element(root, "column", {0, 0.5f}, {280, 0}, {520, 1100});
        auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->childControlWidth = column->childForceExpandWidth = true;
        for (int i = 0; i < 10; ++i) {
            RectTransform* entry = Element(list->gameObject(), "entry", {}, {}, {500, 100});
            AddImage(entry, panel, Color::White());
            RectTransform* label =
                Element(entry->gameObject(), "label", {0.5f, 0.5f}, {}, {460, 80});
            AddLabel(label, "Quest " + std::to_string(i + 1) + ": 3/10", 34);
            graphics += 2;
        }

        RectTransform* shelf = Element(root, "grid", {1, 0.5f}, {-280, 0}, {520, 640});
        auto* grid = shelf->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {96, 96};
        grid->spacing = {8, 8};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 5;
        for (int i = 0; i < 30; ++i) {
            AddImage(Element(shelf->gameObject(), "icon", {}, {}, {96, 96}), i % 2 ? coin : head,
                     Color::White());
            ++graphics;
        }

        for (int i = 0; i < 20; ++i) {
            Vector2 at{-460.f + (i % 5) * 230.f, -860.f + (i / 5) * 90.f};
            AddImage(Element(root, "badge", {0.5f, 0.5f}, at, {80, 80}), coin, Color::White());
            AddLabel(Element(root, "count", {0.5f, 0.5f}, at + Vector2{90, 0}, {120, 60}),
                     std::to_string(250 * (i + 1)), 40);
            graphics += 2;
        }
        screenGraphics = graphics;
    }
    int screenGraphics = 0;

    void Turn() {
        for (SpriteRenderer* r : turned)
            r->transform().localRotation += 0.5f;
    }
};

void BM_RenderFrameSoftware(benchmark::State& state) {
    BusyScreen screen;
    RenderSystem& rs = screen.engine.GetService<RenderSystem>();
    std::unique_ptr<SdlRenderer> offscreen = SdlRenderer::CreateOffscreen(540, 960);
    if (!offscreen) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    SdlRenderer* backend = offscreen.get();
    rs.SetBackend(std::move(offscreen));
    // Warm the caches: pictures rasterised, text rasterised, lists grown.
    for (int i = 0; i < 3; ++i)
        screen.engine.Frame(1.0 / 60);
    const SdlRenderer::Stats warm = backend->stats();
    long allocations = 0;
    for (auto _ : state) {
        screen.Turn();
        long before = bench::allocations.load();
        screen.engine.Frame(1.0 / 60);
        allocations += bench::allocations.load() - before;
    }
    const SdlRenderer::Stats done = backend->stats();
    state.counters["items"] = static_cast<double>(rs.lastFrame().size());
    state.counters["screen"] = screen.screenGraphics;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["rasterised"] =
        benchmark::Counter(static_cast<double>(done.picturesRasterised - warm.picturesRasterised +
                                               done.textsRasterised - warm.textsRasterised),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_RenderFrameNull(benchmark::State& state) {
    BusyScreen screen;
    // The list built and handed over as to a window, then drawn nowhere.
    static_cast<NullBackend&>(screen.engine.GetService<RenderSystem>().backend()).showsFrames =
        true;
    for (int i = 0; i < 3; ++i)
        screen.engine.Frame(1.0 / 60);
    long allocations = 0;
    for (auto _ : state) {
        screen.Turn();
        long before = bench::allocations.load();
        screen.engine.Frame(1.0 / 60);
        allocations += bench::allocations.load() - before;
    }
    state.counters["items"] =
        static_cast<double>(screen.engine.GetService<RenderSystem>().lastFrame().size());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
