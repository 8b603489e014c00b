/*
 * Holds the shown frames as a stack and hands pause and resume to the neighbour below.
 */
#include "ui/frame_stack/HUD.h"

namespace Vesko::Engine::UI {

Frame* HUD::Peek() const {
    return frames.empty() ? nullptr : frames.back().Get();
}

bool HUD::Contains(const Frame* frame) const {
    for (const auto& f : frames)
        if (f.Get() == frame) return true;
    return false;
}

void HUD::OnFrameShowed(Frame* frame) {
    // Must precede the push, or Peek would return the new frame.
    if (Frame* top = Peek()) top->Pause();
    frames.emplace_back(frame);
    onShowed.Invoke(frame);
}

void HUD::OnFrameHidden(Frame* frame) {
    // Pops without comparing, relying on Frame::Hide's top check.
    if (!frames.empty()) frames.pop_back();
    onHidden.Invoke(frame);
    if (Frame* top = Peek()) top->Resume();
}

}  // namespace Vesko::Engine::UI
