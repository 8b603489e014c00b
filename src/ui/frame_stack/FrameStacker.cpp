/*
 * Runs a queue of show actions, resuming from the hide callback of the frame it waits on. Creation
 * goes through Start because shared_from_this needs an owning shared_ptr.
 */
#include "ui/frame_stack/FrameStacker.h"

namespace Vesko::Engine::UI {

FrameStacker::FrameStacker(std::function<void()> completed, std::vector<ShowAction> showActions)
    : onCompleted(std::move(completed)) {
    for (auto& action : showActions)
        if (action) queueActions.push(std::move(action));
}

std::shared_ptr<FrameStacker> FrameStacker::Start(std::function<void()> onCompleted,
                                                  std::vector<ShowAction> showActions) {
    std::shared_ptr<FrameStacker> stacker(
        new FrameStacker(std::move(onCompleted), std::move(showActions)));
    stacker->Step();
    return stacker;
}

void FrameStacker::Step() {
    while (!queueActions.empty()) {
        ShowAction next = std::move(queueActions.front());
        // Removed before it runs, so a later Step begins with the action after it.
        queueActions.pop();
        Frame* frame = next();
        current = frame;
        if (frame && frame->Showed()) {
            // The captured pointer is what keeps the stacker alive between two frames.
            frame->RegisterHideCallback([self = shared_from_this()] { self->Step(); });
            return;
        }
    }
    current = nullptr;
    done = true;
    // Called last, so the callback already sees Done() true and Current() null.
    if (auto completed = std::move(onCompleted)) completed();
}

}  // namespace Vesko::Engine::UI
