#pragma once
// TweenFrame: a frame opened and closed by two animations (transitions on nearby objects).
// Each resets the other before it plays, so a show cancels a running hide. Without a hide
// animation it closes at once.

#include "ui/common/ComponentRef.h"
#include "ui/frame_stack/Frame.h"
#include "ui/transitions/UIAnimation.h"

namespace Vesko::Engine::UI {

class TweenFrame : public platform::Cloneable<TweenFrame, Frame> {
public:
    ComponentRef<UIAnimation> showAnimation;  // optional
    ComponentRef<UIAnimation> hideAnimation;  // optional

protected:
    void OnShow(std::function<void()> onCompleted) override;
    void OnHide(std::function<void()> onCompleted) override;
};

}  // namespace Vesko::Engine::UI
