#pragma once
// HUD: the framework's frame stack, a scene singleton. Only the frame on top takes input;
// a frame shown goes on top (pausing the one below), a frame hidden comes off (resuming the
// one below) and goes back to the factory for reuse. The stack changes at once, before any
// show or hide animation runs. Walked with a range for, it gives its frames top first.

#include <functional>
#include <vector>

#include "foundation/singleton/VeskoSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "ui/frame_stack/Frame.h"
#include "ui/frame_stack/FrameEvent.h"
#include "ui/frame_stack/FrameFactory.h"

namespace Vesko::Engine::UI {

class HUD : public platform::Cloneable<HUD, Vesko::Engine::Utilities::Singleton<HUD>> {
public:
    static constexpr int CAPACITY = 32;

    HUD() { frames.reserve(CAPACITY); }
    // A copy starts with an empty stack and no listeners.
    HUD(const HUD& other) : Cloneable(other), root(other.root), factory(other.factory) {
        frames.reserve(CAPACITY);
    }

    platform::Ref<platform::Transform> root;  // parent of created frames; empty: own object
    platform::Ref<FrameFactory> factory;      // where pushed frames come from; may be unset

    FrameEvent& OnShowed() { return onShowed; }
    FrameEvent& OnHidden() { return onHidden; }

    // A frame of type F from the factory (a recycled one first), initialised for this stack,
    // configured by `pushOption`, then shown. Null (and nothing else) without one.
    template <class F>
    F* Push(std::function<void(F*)> pushOption = nullptr,
            std::function<void()> onCompleted = nullptr);
    // Hides the top frame; null when the stack is empty.
    Frame* Pop(std::function<void()> onCompleted = nullptr);
    // Pops as many times as there are frames now, so every frame on it is hidden.
    void Clear();
    void SetInteractable(bool value);

    // The top frame, or null when the stack is empty.
    Frame* Peek() const;
    bool IsTop(const Frame* frame) const { return frame && Peek() == frame; }
    bool Contains(const Frame* frame) const;
    int Count() const { return static_cast<int>(frames.size()); }

    auto begin() const { return frames.rbegin(); }
    auto end() const { return frames.rend(); }

    // Called by Frame::Show and Frame::Hide.
    void OnFrameShowed(Frame* frame);
    void OnFrameHidden(Frame* frame);
    // A frame destroyed while on the stack leaves it (the one uncovered resumes).
    void Forget(const Frame* frame);

    void Awake() override;

private:
    FrameEvent onShowed;
    FrameEvent onHidden;
    std::vector<platform::Ref<Frame>> frames;  // bottom first
};

template <class F>
F* HUD::Push(std::function<void(F*)> pushOption, std::function<void()> onCompleted) {
    FrameFactory* source = factory.Get();
    F* f = source ? source->Spawn<F>() : nullptr;
    if (!f) return nullptr;
    if (!f->Initialized()) f->Initialize(this);
    if (pushOption) pushOption(f);
    f->Show(std::move(onCompleted));
    return f;
}

}  // namespace Vesko::Engine::UI
