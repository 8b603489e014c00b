#pragma once
// FrameOrder: keeps the drawing order of the frame stack's frames equal to the stack order.
// It sits on the HUD's object. At its start it lines the frames up bottom to top among their
// siblings; then every frame shown moves to the end. Each frame's sorting order is its
// sibling index, so the most recently shown frame draws over the others.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/ListenerList.h"
#include "ui/frame_stack/HUD.h"

namespace Vesko::Engine::UI {

class FrameOrder : public platform::Cloneable<FrameOrder> {
public:
    FrameOrder() = default;
    FrameOrder(const FrameOrder& other) : Cloneable(other) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFrameShowed(Frame* frame);
    void SetSortingOrders();

    platform::Ref<HUD> hud;
    platform::ListenerId listener = 0;
};

}  // namespace Vesko::Engine::UI
