#pragma once
// TabEvent: an event carrying one tab (a tab's state change, a controller's new tab).

#include "platform/screen/ListenerList.h"

namespace Vesko::Engine::UI {

class Tab;

class TabEvent : public platform::ListenerList<Tab*> {};

}  // namespace Vesko::Engine::UI
