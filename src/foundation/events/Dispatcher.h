#pragma once
// A keyed channel: per key, an ordered list of parameterless callbacks (duplicates allowed).
// A key's list, once made, is kept for the life of the process even when it becomes empty.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "foundation/events/Callback.h"
#include "foundation/events/DispatchOrder.h"

namespace EventBus {

template <class Key, DispatchOrder Order>
class Dispatcher {
public:
    static constexpr size_t TABLE_CAPACITY = 64;
    static constexpr size_t LISTENER_CAPACITY = 8;

    struct Listener {
        std::vector<Callback> listeners;
        Listener() { listeners.reserve(LISTENER_CAPACITY); }
    };

    Dispatcher() { listeners.reserve(TABLE_CAPACITY); }

    void AddListener(const Key& key, Callback callback) {
        listeners[key].listeners.push_back(callback);
    }

    void RemoveListener(const Key& key, const Callback& callback) {
        auto it = listeners.find(key);
        if (it == listeners.end()) return;
        auto& list = it->second.listeners;
        auto found = std::find(list.begin(), list.end(), callback);
        if (found != list.end()) list.erase(found);
    }

    void Dispatch(const Key& key) {
        auto it = listeners.find(key);
        if (it == listeners.end()) return;
        // Index walks re-read the list each step and call a copy, so a handler that changes
        // this key's list can never make the walk touch freed memory.
        const auto& list = it->second.listeners;
        if constexpr (Order == DispatchOrder::Live) {
            for (size_t i = 0; i < list.size(); ++i) {
                Callback callback = list[i];
                callback();
            }
        } else {
            for (size_t i = list.size(); i-- > 0;) {
                if (i >= list.size()) continue;
                Callback callback = list[i];
                callback();
            }
        }
    }

    // Map nodes are stable, so a key's list survives the table growing.
    std::unordered_map<Key, Listener> listeners;
};

}  // namespace EventBus
