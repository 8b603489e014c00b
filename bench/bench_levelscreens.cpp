// The level scene's screens over a won level, headless with the null backend: the HUD with its
// weapon block, the victory screen open with its arrow swinging, and coins flying in to the
// counter (five icons at a time, paid into the player record as each flight lands, which
// starts the counter counting).
//   BM_VictoryFrame   one whole engine frame (target: at most 0.3 ms median; a steady frame
//                     allocates nothing). The frame that launches a new flight is not timed:
//                     it is a press, not a steady frame. The frame a flight lands in pays into
//                     the record, and the preference store writes the running total it keeps:
//                     those frames' allocations are counted apart, per payment.
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level/PieceClasses.h"
#include "level_screens/SpinArrow.h"
#include "level_screens/VictoryPanel.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Harness.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "scenes/GameScenes.h"
#include "ui/frames/FrameManager.h"

namespace {

using platform::Harness;

// A level with neither a tutorial nor an offer at its start; the saved level shows the HUD's
// weapon block.
constexpr int kLevel = 6;

struct VictoryOpen {
    Harness harness;
    platform::LogCapture quiet;
    DataManager* data = nullptr;
    CollectionController* flights = nullptr;
    VictoryPanel* victory = nullptr;

    VictoryOpen() {
        platform::Screen::SetSize(1080, 1920);
        RegisterPieceClasses();
        data = harness.scene().Create("DataManager")->AddComponent<DataManager>();
        flights = platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
        harness.RunFrames(1);
        data->PlayerData().Level = kLevel;
        GamePlayManager::levelPending = kLevel;
        app::BuildLevelScene(harness.scene());
        harness.RunFor(6);  // the camera's review of the board
        auto* frames = harness.engine().FindFirstObjectOfType<FrameManager>();
        victory = frames ? frames->Push<VictoryPanel>() : nullptr;
        // The arrow has swung over every field and a few flights have landed: every buffer
        // stands at its steady size.
        for (int i = 0; i < 3; ++i) {
            Launch();
            harness.RunFor(2);
        }
    }
    void Launch() {
        DataManager* record = data;
        flights->GetItem(ItemStack(ItemID::COIN, 300),
                         [record] { record->PlayerData().AddItem(ItemStack(ItemID::COIN, 300)); });
    }
};

void BM_VictoryFrame(benchmark::State& state) {
    VictoryOpen scene;
    if (!scene.victory || !scene.victory->isActiveAndEnabled()) {
        state.SkipWithError("the victory screen did not open");
        return;
    }
    long allocated = 0, frames = 0, paidAllocated = 0, payments = 0, iconFrames = 0;
    PlayerData& player = scene.data->PlayerData();
    for (auto _ : state) {
        if (scene.flights->InFlight() == 0) {
            state.PauseTiming();
            scene.Launch();
            scene.harness.engine().Frame(Harness::kStep);
            state.ResumeTiming();
        }
        const long before = bench::allocations.load();
        const int coins = player.GetItemSaveByItemId(ItemID::COIN).Amount();
        // A preference changed by an earlier payment may be stored in this frame.
        const bool storing = platform::Prefs::IsDirty();
        scene.harness.engine().Frame(Harness::kStep);
        const long made = bench::allocations.load() - before;
        iconFrames += scene.flights->InFlight();
        // A landing pays: the record changes and its running total ("total_earn") is stored.
        if (storing || player.GetItemSaveByItemId(ItemID::COIN).Amount() != coins) {
            paidAllocated += made;
            ++payments;
        } else {
            allocated += made;
            ++frames;
        }
    }
    SpinArrow* arrow = scene.victory->arrow.Get(scene.victory);
    if (!arrow || !arrow->Swinging() || !scene.victory->isActiveAndEnabled())
        state.SkipWithError("the victory screen stopped swinging");
    state.counters["icons_in_flight"] =
        static_cast<double>(iconFrames) / static_cast<double>(frames + payments);
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0;
    state.counters["allocs_per_payment"] =
        payments ? static_cast<double>(paidAllocated) / static_cast<double>(payments) : 0;
}
BENCHMARK(BM_VictoryFrame)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
