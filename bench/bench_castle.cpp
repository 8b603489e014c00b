// The castle scene at play: six rooms open, eight characters dancing in them and two coin
// spawners cycling (each pays every 6 s), built as the game builds the castle.
//   BM_CastleFrame   one whole engine frame with the null backend, as a headless run has it
//                    (target: at most 0.3 ms median; no allocation in a steady frame — a
//                    payout, a new dance or a new cycle every few seconds allocates a little,
//                    shown in allocs_per_frame as a fraction)
// A counting operator new reports the allocations per frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "data/DataManager.h"
#include "meta/castle/CastleManager.h"
#include "meta/castle/CastleSceneBuilder.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"

namespace {

using platform::Harness;

struct CastleAtPlay {
    Harness harness;
    platform::LogCapture quiet;
    CastleManager* manager = nullptr;

    CastleAtPlay() {
        platform::Screen::SetSize(1080, 1920);
        auto* data = harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
        CastleSave& castle = data->PlayerData().CastleSave;
        for (int room = 1; room < 6; ++room)
            castle.Add(CastleRoomS{room, true});
        // The hero stands in room 0 place 0; seven more, one or two to a room.
        const int places[][2] = {{0, 2}, {1, 2}, {2, 0}, {3, 1}, {4, 2}, {5, 1}, {2, 1}};
        bool girl = true;
        for (auto [room, place] : places) {
            castle.Add(girl ? CastleCharacterType::GIRL : CastleCharacterType::BOY);
            girl = !girl;
            castle.lstCastleCharacterS.back().IndexRoom = room;
            castle.lstCastleCharacterS.back().IndexPosition = place;
        }
        CastleSceneBuilder::Build(harness.scene());
        // Every dance, payout and cycle has come round once: buffers at their steady size.
        harness.RunFor(8);
        manager = harness.engine().FindFirstObjectOfType<CastleManager>();
    }
};

void BM_CastleFrame(benchmark::State& state) {
    CastleAtPlay castle;
    if (!castle.manager || castle.manager->lstCharacter.size() != 8) {
        state.SkipWithError("the castle did not build");
        return;
    }
    bench::MeasureAllocations(state, "allocs_per_frame",
                              [&] { castle.harness.engine().Frame(Harness::kStep); });
    state.counters["characters"] = static_cast<double>(castle.manager->lstCharacter.size());
}

BENCHMARK(BM_CastleFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
