#pragma once
// The static publish/subscribe bus. Each instantiation (one per IEventArgs marker) is an
// independent copy with its own three channels: int keys, string keys and record types.
// Everything runs on the main thread; nothing is locked and the bus logs nothing.

#include <cstdint>
#include <string>
#include <type_traits>

#include "foundation/events/Callback.h"
#include "foundation/events/Dispatcher.h"
#include "foundation/events/GenericDispatcher.h"

namespace EventBus {

template <class Args, DispatchOrder Order>
class BasicEventDispatcher {
public:
    BasicEventDispatcher() = delete;

    // ---- keyed channels: parameterless callbacks, duplicates allowed ----
    static void AddListener(int32_t key, Callback callback) {
        Channels().integerDispatcher.AddListener(key, callback);
    }
    static void AddListener(const std::string& key, Callback callback) {
        Channels().stringDispatcher.AddListener(key, callback);
    }
    template <class Receiver, class Owner>
    static void AddListener(int32_t key, Receiver* receiver, void (Owner::*handler)()) {
        AddListener(key, Callback(receiver, handler));
    }
    template <class Receiver, class Owner>
    static void AddListener(const std::string& key, Receiver* receiver, void (Owner::*handler)()) {
        AddListener(key, Callback(receiver, handler));
    }

    // Removes the first equal callback of the key.
    static void RemoveListener(int32_t key, const Callback& callback) {
        Channels().integerDispatcher.RemoveListener(key, callback);
    }
    static void RemoveListener(const std::string& key, const Callback& callback) {
        Channels().stringDispatcher.RemoveListener(key, callback);
    }
    template <class Receiver, class Owner>
    static void RemoveListener(int32_t key, Receiver* receiver, void (Owner::*handler)()) {
        RemoveListener(key, Callback::Identify(receiver, handler));
    }
    template <class Receiver, class Owner>
    static void RemoveListener(const std::string& key, Receiver* receiver,
                               void (Owner::*handler)()) {
        RemoveListener(key, Callback::Identify(receiver, handler));
    }

    static void Dispatch(int32_t key) { Channels().integerDispatcher.Dispatch(key); }
    static void Dispatch(const std::string& key) { Channels().stringDispatcher.Dispatch(key); }

    // ---- typed channel: AddListener<EventKey::IteamChange>(this, &ItemListener::OnChange) ----
    // One entry per (receiver, handler): subscribing the same handler twice calls it once.
    template <class T, class Receiver, class Owner, class Arg>
    static void AddListener(Receiver* receiver, void (Owner::*handler)(Arg)) {
        Channels().genericDispatcher.template AddListener<T>(receiver, handler);
    }
    template <class T, class Receiver, class Owner, class Arg>
    static void RemoveListener(Receiver* receiver, void (Owner::*handler)(Arg)) {
        Channels().genericDispatcher.template RemoveListener<T>(receiver, handler);
    }
    template <class T>
    requires std::is_base_of_v<Args, T>
    static void Dispatch(const T& record) { Channels().genericDispatcher.Dispatch(record); }

    // Listener count of a record type (0 when it never had one); for tests and tools.
    template <class T>
    static int ListenerCount() {
        auto* table = Channels().genericDispatcher.template FindTable<T>();
        return table ? table->Count() : 0;
    }

private:
    struct State {
        Dispatcher<int32_t, Order> integerDispatcher;
        Dispatcher<std::string, Order> stringDispatcher;
        GenericDispatcher<Args, Order> genericDispatcher;
    };
    // Made on first use of this copy and never destroyed, so a listener removed during
    // process exit (from a static's destructor) still finds its table.
    static State& Channels() {
        static State* state = new State;
        return *state;
    }
};

}  // namespace EventBus
