#pragma once
// The framework's own copy of the event bus, independent of the game's: its own marker and
// its own tables. A typed dispatch snapshots the listener identities first, so a handler may
// add or remove listeners of the type being raised (a removed one is skipped in the same pass,
// an added one is first called on the next raise). Keyed dispatch runs last to first.

#include "foundation/events/BasicEventDispatcher.h"

namespace Vesko::Engine::Events {

// Marker of every record carried by this bus.
struct IEventArgs {};

class EventDispatcher final
    : public EventBus::BasicEventDispatcher<IEventArgs, EventBus::DispatchOrder::Snapshot> {
public:
    EventDispatcher() = delete;
};

}  // namespace Vesko::Engine::Events
