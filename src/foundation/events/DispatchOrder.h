#pragma once
// The two copies of the event bus differ only in how one dispatch walks its listeners.

namespace EventBus {

enum class DispatchOrder {
    // Walks the live table, first to last (keyed: first to last). Listeners of the type being
    // raised are not meant to change during the pass; the walk stays memory-safe if they do.
    Live,
    // Typed: snapshots the identities first, so listeners may be added or removed from a
    // handler. Keyed: walks last to first, re-reading the length before every call.
    Snapshot,
};

}  // namespace EventBus
