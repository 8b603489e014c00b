#pragma once
// The game's event bus. Every game event (the records of EventKey) travels here. A typed
// dispatch walks the live table: handlers must not add or remove listeners of the record type
// being raised (listeners of other types may change freely).

#include "foundation/events/BasicEventDispatcher.h"

namespace Tarvo::Base::Events {

// Marker of every record carried by this bus.
struct IEventArgs {};

class EventDispatcher final
    : public EventBus::BasicEventDispatcher<IEventArgs, EventBus::DispatchOrder::Live> {
public:
    EventDispatcher() = delete;
};

}  // namespace Tarvo::Base::Events
