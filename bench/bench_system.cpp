// The preference store and the JSON records: what the per-frame calls cost (time and heap
// allocations) and how long a save or a save-file-sized record takes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/system/Json.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;

namespace {

void FillPrefs() {
    Prefs::SetString("lastday", "12/23/2024 00:00:00");
    Prefs::SetInt("days_playing", 12);
    Prefs::SetInt("total_earn", 15000);
    Prefs::SetInt("total_spent", -9000);
    Prefs::SetInt("level_reach", 41);
    Prefs::SetInt("TutorialUseWeapon", 1);
    Prefs::SetString("SETTING", R"({"MusicEnabled":true,"SoundEnabled":true,)"
                                R"("VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");
    Prefs::SetString("list_config_country", R"([{"countryCode":"ALL","timeCapping":30}])");
    Prefs::SetString("country_location", R"({"status":"Local","countryCode":"ALL"})");
}

// The engine calls this at the end of every frame; a frame that changed nothing must be free.
void BM_PrefsSaveIfDirtyClean(benchmark::State& state) {
    TemporaryDataDirectory dir;
    FillPrefs();
    Prefs::Save();
    bench::MeasureAllocations(state, "allocs_per_call",
                              [] { benchmark::DoNotOptimize(Prefs::SaveIfDirty()); });
}
BENCHMARK(BM_PrefsSaveIfDirtyClean);

// Reads by key, the last key of the store and a long one (past the short-string buffer).
void BM_PrefsGetInt(benchmark::State& state) {
    TemporaryDataDirectory dir;
    FillPrefs();
    Prefs::SetInt("a_key_longer_than_sixteen_chars", 3);
    bench::MeasureAllocations(state, "allocs_per_call", [] {
        benchmark::DoNotOptimize(Prefs::GetInt("a_key_longer_than_sixteen_chars"));
    });
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetIntUnchanged(benchmark::State& state) {
    TemporaryDataDirectory dir;
    FillPrefs();
    bench::MeasureAllocations(state, "allocs_per_call", [] { Prefs::SetInt("level_reach", 41); });
}
BENCHMARK(BM_PrefsSetIntUnchanged);

// One change and its save: the whole file written, flushed to disk and renamed.
void BM_PrefsChangeAndSave(benchmark::State& state) {
    TemporaryDataDirectory dir;
    FillPrefs();
    int n = 0;
    for (auto _ : state) {
        Prefs::SetInt("days_playing", ++n);
        benchmark::DoNotOptimize(Prefs::SaveIfDirty());
    }
}
BENCHMARK(BM_PrefsChangeAndSave)->Unit(benchmark::kMicrosecond);

struct Stack {
    int itemID = 0;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("amount", amount);
    }
};

struct Quest {
    int QuestID = 0;
    int levelQuest = 0;
    int Amount = 0;
    bool Received = false;
    int charID = 0;
    template <class V>
    void Fields(V& v) {
        v("QuestID", QuestID);
        v("levelQuest", levelQuest);
        v("Amount", Amount);
        v("Received", Received);
        v("charID", charID);
    }
};

// About the size of a player's save record after some weeks of play.
struct Record {
    int Level = 0;
    std::vector<Stack> eventory;
    int SkinID = 10;
    std::string str_date = "12/23/2024 00:00:00";
    std::vector<Quest> LstQuestDay;
    std::vector<int> lstIndexReceived;
    bool RateApp = false;
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("eventory", eventory);
        v("SkinID", SkinID);
        v("str_date", str_date);
        v("LstQuestDay", LstQuestDay);
        v("lstIndexReceived", lstIndexReceived);
        v("RateApp", RateApp);
    }
};

Record SampleRecord() {
    Record r;
    r.Level = 120;
    for (int i = 0; i < 20; ++i)
        r.eventory.push_back({i, i * 100});
    for (int i = 0; i < 8; ++i)
        r.LstQuestDay.push_back({100 + i, 2, 5, i % 2 == 0, i});
    for (int i = 0; i < 7; ++i)
        r.lstIndexReceived.push_back(i);
    return r;
}

void BM_JsonWriteRecord(benchmark::State& state) {
    Record r = SampleRecord();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = Json::Write(r).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonWriteRecord)->Unit(benchmark::kMicrosecond);

void BM_JsonReadRecord(benchmark::State& state) {
    std::string text = Json::Write(SampleRecord());
    for (auto _ : state) {
        Record r;
        benchmark::DoNotOptimize(Json::Read(text, r, "bench"));
    }
}
BENCHMARK(BM_JsonReadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
