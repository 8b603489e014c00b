#pragma once
// The typed channel: per record type, a table from callback identity (receiver and handler
// method) to a handler taking that record. A table, once made, is kept even when it empties.
//
// A table keeps the entry order of a hash table with a free list: registration order while
// nothing has been removed; an entry added after a removal takes the freed place.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "foundation/events/CallbackIdentity.h"
#include "foundation/events/DispatchOrder.h"

namespace EventBus {

template <class Args, DispatchOrder Order>
class GenericDispatcher {
public:
    static constexpr size_t TABLE_CAPACITY = 64;
    static constexpr size_t LISTENER_CAPACITY = 8;

    // Calls the typed handler of `id` with its own copy of the record.
    using Invoke = void (*)(const CallbackIdentity& id, const Args& record);

    struct Entry {
        CallbackIdentity identity;
        Invoke invoke = nullptr;
        platform::Handle life;
        bool used = false;
    };

    struct Listener {
        std::vector<Entry> entries;        // in table order; unused entries are free places
        std::vector<uint32_t> freePlaces;  // most recently freed first out
        // Snapshot copy only: the identities of one pass, with the place each had then.
        struct CachedKey {
            CallbackIdentity identity;
            uint32_t place;
        };
        std::vector<CachedKey> cacheKeys;

        Listener() {
            entries.reserve(LISTENER_CAPACITY);
            if constexpr (Order == DispatchOrder::Snapshot) cacheKeys.reserve(LISTENER_CAPACITY);
        }

        int Find(const CallbackIdentity& id) const {
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].used && entries[i].identity == id) return static_cast<int>(i);
            return -1;
        }

        // Where a snapshot key's entry is now: usually still its old place; -1 when removed.
        int Locate(const CachedKey& key) const {
            if (key.place < entries.size() && entries[key.place].used &&
                entries[key.place].identity == key.identity)
                return static_cast<int>(key.place);
            return Find(key.identity);
        }

        int Count() const { return static_cast<int>(entries.size() - freePlaces.size()); }
    };

    GenericDispatcher() { listeners.reserve(TABLE_CAPACITY); }

    template <class T, class Receiver, class Owner, class Arg>
    void AddListener(Receiver* receiver, void (Owner::*handler)(Arg)) {
        if (!receiver || !handler) return;
        Entry entry = MakeEntry<T>(receiver, handler);
        Listener& table = TableOf<T>();
        int at = table.Find(entry.identity);
        if (at >= 0) {
            table.entries[at] = entry;  // same identity: replaced in place, called once
        } else if (!table.freePlaces.empty()) {
            table.entries[table.freePlaces.back()] = entry;
            table.freePlaces.pop_back();
        } else {
            table.entries.push_back(entry);
        }
    }

    template <class T, class Receiver, class Owner, class Arg>
    void RemoveListener(Receiver* receiver, void (Owner::*handler)(Arg)) {
        if (!receiver || !handler) return;
        Listener* table = FindTable<T>();
        if (!table) return;
        // Identity only: the receiver may already be gone, so it is never read.
        int at = table->Find(IdentityOf<T>(receiver, handler));
        if (at < 0) return;
        table->entries[at] = Entry{};
        table->freePlaces.push_back(static_cast<uint32_t>(at));
    }

    template <class T>
    void Dispatch(const T& record) {
        Listener* table = FindTable<T>();
        if (!table) return;
        if constexpr (Order == DispatchOrder::Live) {
            // Index walk over the live table: memory-safe even if a handler breaks the rule
            // and changes this type's listeners.
            for (size_t i = 0; i < table->entries.size(); ++i) {
                const Entry& e = table->entries[i];
                if (!e.used || !ReceiverAlive(e.life)) continue;
                Call(e, record);
            }
        } else {
            auto& keys = table->cacheKeys;
            keys.clear();
            for (size_t i = 0; i < table->entries.size(); ++i)
                if (table->entries[i].used)
                    keys.push_back({table->entries[i].identity, static_cast<uint32_t>(i)});
            // A nested raise of the same type refills the shared list; the index walk then
            // goes on over the refilled list instead of reading freed memory.
            for (size_t k = 0; k < keys.size(); ++k) {
                int at = table->Locate(keys[k]);
                if (at < 0) continue;  // removed earlier in this pass
                const Entry& e = table->entries[at];
                if (ReceiverAlive(e.life)) Call(e, record);
            }
        }
    }

    // The table of record type T, or null when T never had a listener.
    template <class T>
    Listener* FindTable() {
        int slot = TypeSlot<T>();
        return slot < static_cast<int>(listeners.size()) ? listeners[slot].get() : nullptr;
    }

    // Indexed by a number given to each record type on first use.
    std::vector<std::unique_ptr<Listener>> listeners;

private:
    // The table of record type T, made on first use.
    template <class T>
    Listener& TableOf() {
        int slot = TypeSlot<T>();
        if (slot >= static_cast<int>(listeners.size())) listeners.resize(slot + 1);
        if (!listeners[slot]) listeners[slot] = std::make_unique<Listener>();
        return *listeners[slot];
    }

    template <class T>
    static int TypeSlot() {
        static const int slot = nextTypeSlot_++;
        return slot;
    }
    static inline int nextTypeSlot_ = 0;

    // The entry is copied before the call: a handler may add listeners and move the table.
    static void Call(Entry e, const Args& record) { e.invoke(e.identity, record); }

    template <class T, class Receiver, class Owner, class Arg>
    static CallbackIdentity IdentityOf(Receiver* receiver, void (Owner::*handler)(Arg)) {
        static_assert(std::is_base_of_v<Args, T>, "the record must be of this bus's IEventArgs");
        static_assert(std::is_same_v<std::remove_cvref_t<Arg>, T>,
                      "the handler must take the subscribed record type");
        static_assert(std::is_base_of_v<Owner, Receiver>, "the handler must be the receiver's");
        Owner* owner = receiver;
        return CallbackIdentity::Of(owner, handler);
    }

    template <class T, class Receiver, class Owner, class Arg>
    static Entry MakeEntry(Receiver* receiver, void (Owner::*handler)(Arg)) {
        Entry e;
        e.identity = IdentityOf<T>(receiver, handler);
        e.invoke = &InvokeAs<T, Owner, Arg>;
        e.life = ReceiverLife(receiver);
        e.used = true;
        return e;
    }

    template <class T, class Owner, class Arg>
    static void InvokeAs(const CallbackIdentity& id, const Args& record) {
        auto* owner = static_cast<Owner*>(const_cast<void*>(id.receiver()));
        T copy = static_cast<const T&>(record);  // every listener gets its own copy
        (owner->*id.method<void (Owner::*)(Arg)>())(copy);
    }
};

}  // namespace EventBus
