#pragma once
// FrameEvent: an event carrying one frame of the frame stack (shown, hidden).

#include "platform/screen/ListenerList.h"

namespace Vesko::Engine::UI {

class Frame;

class FrameEvent : public platform::ListenerList<Frame*> {};

}  // namespace Vesko::Engine::UI
