#pragma once
// ListenerList: the listeners of one screen event (a button's press, ...). Listeners are added
// and removed by id. Invoking is safe against listeners that add or remove listeners: one
// added during a call waits for the next call, one removed is skipped at once.
// Listeners are run-time wiring: a copy (a cloned component) starts with none.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

using ListenerId = uint32_t;

template <class... Args>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    // An empty function is not added; returns 0 then.
    ListenerId AddListener(std::function<void(Args...)> listener) {
        if (!listener) return 0;
        ListenerId id = nextId_++;
        entries_.push_back({id, std::move(listener)});
        return id;
    }

    bool RemoveListener(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id && e.id != 0) {
                e.id = 0;
                if (invoking_ == 0) Compact();
                return true;
            }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : entries_)
            e.id = 0;
        if (invoking_ == 0) Compact();
    }

    int listenerCount() const {
        int n = 0;
        for (const auto& e : entries_)
            n += e.id != 0;
        return n;
    }

    void Invoke(Args... args) {
        ++invoking_;
        size_t count = entries_.size();  // listeners added meanwhile wait for the next call
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) continue;
            // A copy: the listener may remove itself (and so clear its function) while it runs.
            std::function<void(Args...)> call = entries_[i].listener;
            call(args...);
        }
        if (--invoking_ == 0) Compact();
    }

private:
    struct Entry {
        ListenerId id;
        std::function<void(Args...)> listener;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace platform
