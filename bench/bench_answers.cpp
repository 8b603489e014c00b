// Reading the outside services' answers: what parsing a 1 MB answer costs, in the shapes a
// server could send (one object of many keys, a remote configuration whose country list is
// large, a geolocation answer padded with members), and the remote configuration's values.
// Each runs off the main thread in the game; this is the work that thread does.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "platform/sdk/RemoteConfigStore.h"
#include "platform/system/Json.h"
#include "platform/system/JsonParseTask.h"

using namespace platform;

namespace {

constexpr size_t ANSWER_BYTES = 1u << 20;

// {"key0000001":"value","key0000002":"value",...} up to about a megabyte.
std::string ManyKeys() {
    std::string text = "{";
    for (int i = 0; text.size() < ANSWER_BYTES; ++i)
        text += fmt::format("{}\"key{:07}\":\"value\"", i ? "," : "", i);
    return text + "}";
}

// {"list_config_country":"[{...},{...},...]"}: the list as JSON text inside a string.
std::string LargeCountryList() {
    JsonValue list = JsonValue::array();
    for (int i = 0; Json::Write(list).size() < ANSWER_BYTES; ++i)
        list.push_back({{"countryCode", fmt::format("C{}", i)},
                        {"turnOnAdsEndGame", true},
                        {"turnOnAdsStartGame", i % 2 == 0},
                        {"turnOnAdsTutorial", true},
                        {"turnOnAOA", false},
                        {"timeCapping", 30 + i % 60}});
    return Json::Write(JsonValue{{"list_config_country", Json::Write(list)}});
}

// The geolocation answer's own fields after a megabyte of members it does not read.
std::string PaddedGeolocation() {
    std::string text = ManyKeys();
    text.pop_back();
    return text + R"(,"status":"success","country":"Viet Nam","countryCode":"VN"})";
}

void Report(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ParseAnswerManyKeys(benchmark::State& state) {
    std::string text = ManyKeys();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text, "bench"));
    Report(state, text.size());
}
BENCHMARK(BM_ParseAnswerManyKeys)->Unit(benchmark::kMillisecond);

void BM_ParseRemoteConfigManyKeys(benchmark::State& state) {
    std::string text = ManyKeys();
    for (auto _ : state)
        benchmark::DoNotOptimize(RemoteConfigStore::ParseObject(text));
    Report(state, text.size());
}
BENCHMARK(BM_ParseRemoteConfigManyKeys)->Unit(benchmark::kMillisecond);

// The answer, then the country list inside it, as the game reads both.
void BM_ParseRemoteConfigLargeList(benchmark::State& state) {
    std::string text = LargeCountryList();
    for (auto _ : state) {
        auto values = RemoteConfigStore::ParseObject(text);
        benchmark::DoNotOptimize(Json::Parse(values->at("list_config_country"), "bench"));
    }
    Report(state, text.size());
}
BENCHMARK(BM_ParseRemoteConfigLargeList)->Unit(benchmark::kMillisecond);

void BM_ParseGeolocationPadded(benchmark::State& state) {
    std::string text = PaddedGeolocation();
    std::vector<std::string> keep = {"status", "countryCode"};
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonParseTask::Parse(text, "bench", keep));
    Report(state, text.size());
}
BENCHMARK(BM_ParseGeolocationPadded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
