// The skin screen and the library open over the home screen after a real launch, idle: the
// home screen's effects behind them, the large hero and the skin cells' heroes playing their
// idle loops.
//   BM_SkinFrame     one whole engine frame with the null backend, the skins tab open
//   BM_ArmorFrame    the same on the armor tab
//   BM_LibraryFrame  the same with the library open
// A counting operator new reports the allocations per frame, counted around each frame.
#include <benchmark/benchmark.h>

#include <string_view>

#include "AllocationCounter.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/home/HomeFrame.h"
#include "meta/library/LibraryFrame.h"
#include "meta/skins/SkinFrame.h"
#include "platform/core/Harness.h"
#include "platform/core/Scene.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"
#include "ui/frames/FrameManager.h"

namespace {

using platform::Harness;

// The launch to the home screen, then the named screen opened and settled.
struct ScreenAfterLaunch {
    Harness harness;
    platform::LogCapture quiet;
    FrameBase* frame = nullptr;

    explicit ScreenAfterLaunch(std::string_view templateName) {
        app::RegisterGameScenes(harness.engine());
        harness.LoadScene(GameScene::ByIndex::Logo);
        harness.RunUntil(
            [&] {
                return harness.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Home &&
                       harness.engine().FindFirstObjectOfType<HomeFrame>() != nullptr;
            },
            10);
        harness.RunFor(3);
        if (FrameManager* frames = SceneLookup::Find<FrameManager>())
            frame = frames->PushByName(templateName);
        // Its opening over and every buffer at its steady size.
        harness.RunFor(5);
    }
};

void MeasureFrames(benchmark::State& state, ScreenAfterLaunch& scene) {
    if (!scene.frame) {
        state.SkipWithError("the screen did not open");
        return;
    }
    bench::MeasureAllocations(state, "allocs_per_frame",
                              [&] { scene.harness.engine().Frame(Harness::kStep); });
}

void BM_SkinFrame(benchmark::State& state) {
    ScreenAfterLaunch scene(SkinFrame::TEMPLATE_NAME);
    MeasureFrames(state, scene);
}

void BM_ArmorFrame(benchmark::State& state) {
    ScreenAfterLaunch scene(SkinFrame::TEMPLATE_NAME);
    if (auto* skins = dynamic_cast<SkinFrame*>(scene.frame)) {
        skins->SelectTab(SkinFrame::TAB_ARMOR);
        scene.harness.RunFor(1);
    }
    MeasureFrames(state, scene);
}

void BM_LibraryFrame(benchmark::State& state) {
    ScreenAfterLaunch scene(LibraryFrame::TEMPLATE_NAME);
    MeasureFrames(state, scene);
}

BENCHMARK(BM_SkinFrame)->Unit(benchmark::kMillisecond)->Iterations(5000);
BENCHMARK(BM_ArmorFrame)->Unit(benchmark::kMillisecond)->Iterations(5000);
BENCHMARK(BM_LibraryFrame)->Unit(benchmark::kMillisecond)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
