#pragma once
// HUD: the framework's frame stack, a scene singleton. Only the frame on top takes input;
// a frame shown goes on top (pausing the one below), a frame hidden comes off (resuming the
// one below). The stack changes at once, before any show or hide animation runs.
//
// This is the start of the stack, with what the back buttons need (Peek) and what the frames
// tell it; pushing frames from a factory, Pop and Clear come with the home screen.

#include <vector>

#include "foundation/singleton/VeskoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/frame_stack/Frame.h"
#include "ui/frame_stack/FrameEvent.h"

namespace Vesko::Engine::UI {

class HUD : public platform::Cloneable<HUD, Vesko::Engine::Utilities::Singleton<HUD>> {
public:
    static constexpr int CAPACITY = 32;

    HUD() { frames.reserve(CAPACITY); }
    // A copy starts with an empty stack and no listeners.
    HUD(const HUD& other) : Cloneable(other), root(other.root) { frames.reserve(CAPACITY); }

    platform::Ref<platform::Transform> root;  // parent of created frames

    FrameEvent& OnShowed() { return onShowed; }
    FrameEvent& OnHidden() { return onHidden; }

    // The top frame, or null when the stack is empty.
    Frame* Peek() const;
    bool IsTop(const Frame* frame) const { return frame && Peek() == frame; }
    bool Contains(const Frame* frame) const;
    int Count() const { return static_cast<int>(frames.size()); }

    // Called by Frame::Show and Frame::Hide.
    void OnFrameShowed(Frame* frame);
    void OnFrameHidden(Frame* frame);

private:
    FrameEvent onShowed;
    FrameEvent onHidden;
    std::vector<platform::Ref<Frame>> frames;  // bottom first
};

}  // namespace Vesko::Engine::UI
