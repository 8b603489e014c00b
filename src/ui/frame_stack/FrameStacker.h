#pragma once
// FrameStacker: shows frames one after another, each once the one before has closed (a run
// of popups after a level, say). Each action shows a frame and returns it; an action whose
// frame is not shown (null, or refused) is skipped. When the actions are done, onCompleted.
//
// It starts at once and keeps itself alive while it waits on a frame's hide; the handle it
// returns is only for looking at it. A frame destroyed while waited on drops the rest.

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/frame_stack/Frame.h"

namespace Vesko::Engine::UI {

class FrameStacker : public std::enable_shared_from_this<FrameStacker> {
public:
    using ShowAction = std::function<Frame*()>;

    static std::shared_ptr<FrameStacker> Start(std::function<void()> onCompleted,
                                               std::vector<ShowAction> showActions);

    // The frame being waited for (empty once done).
    Frame* Current() const { return current.Get(); }
    bool Done() const { return done; }

private:
    FrameStacker(std::function<void()> onCompleted, std::vector<ShowAction> showActions);
    void Step();

    platform::Ref<Frame> current;
    std::queue<ShowAction> queueActions;
    std::function<void()> onCompleted;
    bool done = false;
};

}  // namespace Vesko::Engine::UI
