// Typed dispatch cost on both copies of the event bus, with the heap allocations per dispatch
// counted (the target is none).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "foundation/events/EventKey.h"
#include "foundation/events/VeskoEventDispatcher.h"

namespace {

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;
using VeskoBus = Vesko::Engine::Events::EventDispatcher;

struct VeskoChange : Vesko::Engine::Events::IEventArgs {
    int itemID = 0, curAmount = 0, changeAmount = 0;
};

struct Listener {
    long total = 0;
    void OnChange(const EventKey::IteamChange& e) { total += e.curAmount; }
    void OnVesko(const VeskoChange& e) { total += e.curAmount; }
};

// Shared by both buses: the three callables hide which one is used, so the two benchmarks differ
// only in the dispatch itself.
template <class Subscribe, class Unsubscribe, class Raise>
void RunDispatch(benchmark::State& state, Subscribe subscribe, Unsubscribe unsubscribe,
                 Raise raise) {
    // Sized once and never grown, because subscribe hands out the address of each element; a
    // reallocation would leave the bus calling freed memory.
    std::vector<Listener> listeners(state.range(0));
    for (auto& l : listeners)
        subscribe(l);
    // Raising 0 leaves every total unchanged.
    raise(0);  // first use makes the tables
    int i = 0;
    // The amount rises by one per run, so on the framework bus three iterations give each listener
    // 1 + 2 + 3 = 6, and eight listeners a sum of 48.
    bench::MeasureAllocations(state, "allocs_per_dispatch", [&] { raise(++i); });
    long sum = 0;
    for (auto& l : listeners)
        sum += l.total;
    // Using the sum keeps the compiler from dropping the handlers' additions as dead work.
    benchmark::DoNotOptimize(sum);
    // The bus is reached through static calls and outlives this function, so each listener must be
    // removed before the vector is destroyed.
    for (auto& l : listeners)
        unsubscribe(l);
}

void BM_GameBusTypedDispatch(benchmark::State& state) {
    RunDispatch(
        state,
        [](Listener& l) {
            EventDispatcher::AddListener<EventKey::IteamChange>(&l, &Listener::OnChange);
        },
        [](Listener& l) {
            EventDispatcher::RemoveListener<EventKey::IteamChange>(&l, &Listener::OnChange);
        },
        [](int i) { EventDispatcher::Dispatch(EventKey::IteamChange(ItemID::COIN, i, 1)); });
}

void BM_FrameworkBusTypedDispatch(benchmark::State& state) {
    RunDispatch(
        state, [](Listener& l) { VeskoBus::AddListener<VeskoChange>(&l, &Listener::OnVesko); },
        [](Listener& l) { VeskoBus::RemoveListener<VeskoChange>(&l, &Listener::OnVesko); },
        [](int i) {
            VeskoChange e;
            e.curAmount = i;
            VeskoBus::Dispatch(e);
        });
}

// Reports time only, with no allocation counter.
void BM_GameBusRaiseWithoutListeners(benchmark::State& state) {
    for (auto _ : state)
        EventDispatcher::Dispatch(EventKey::EventGetDame{});
}

}  // namespace

// Each Arg arrives as state.range(0), the number of listeners subscribed.
BENCHMARK(BM_GameBusTypedDispatch)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BM_FrameworkBusTypedDispatch)->Arg(8);
BENCHMARK(BM_GameBusRaiseWithoutListeners);

BENCHMARK_MAIN();
