/*
 * Keeps the frames in a vector whose back is the top of the stack. Pop only asks the top frame to
 * hide; the vector itself changes in OnFrameShowed, OnFrameHidden and Forget, which also pause or
 * resume the neighbouring frame.
 */
#include "ui/frame_stack/HUD.h"

#include <algorithm>

namespace Vesko::Engine::UI {

void HUD::Awake() {
    Singleton::Awake();
    if (!root) root = &transform();
    if (FrameFactory* f = factory.Get()) f->Initialize(root.Get(), CAPACITY);
}

Frame* HUD::Pop(std::function<void()> onCompleted) {
    Frame* top = Peek();
    if (top) top->Hide(std::move(onCompleted));
    return top;
}

void HUD::Clear() {
    // The count is taken once, so frames pushed by callbacks during the loop do not lengthen it.
    for (int n = Count(); n > 0; --n)
        Pop();
}

void HUD::SetInteractable(bool value) {
    for (const auto& f : frames)
        if (f) f->SetInteractable(value);
}

Frame* HUD::Peek() const {
    return frames.empty() ? nullptr : frames.back().Get();
}

bool HUD::Contains(const Frame* frame) const {
    for (const auto& f : frames)
        if (f.Get() == frame) return true;
    return false;
}

void HUD::OnFrameShowed(Frame* frame) {
    // Pausing has to come before the new frame is added, while Peek still gives the old top.
    if (Frame* top = Peek()) top->Pause();
    frames.emplace_back(frame);
    onShowed.Invoke(frame);
}

void HUD::OnFrameHidden(Frame* frame) {
    if (!frames.empty()) frames.pop_back();
    if (FrameFactory* f = factory.Get()) f->Recycle(frame);
    onHidden.Invoke(frame);
    if (Frame* top = Peek()) top->Resume();
}

void HUD::Forget(const Frame* frame) {
    const Frame* topBefore = Peek();
    // An entry reads empty once its frame is gone; drop those too.
    std::erase_if(frames,
                  [frame](const platform::Ref<Frame>& f) { return !f || f.Get() == frame; });
    // With A below B, forgetting B uncovers A and resumes it; forgetting A leaves B on top, which
    // was not paused and gets no call.
    if (Frame* top = Peek(); top && top != topBefore) top->Resume();
}

}  // namespace Vesko::Engine::UI
