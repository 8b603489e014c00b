/*
 * Turns stack order into sibling order, and sibling order into sorting orders. Start arranges the
 * frames already on the stack and then listens for each later show; OnDestroy ends the listening.
 */
#include "ui/frame_stack/FrameOrder.h"

namespace Vesko::Engine::UI {

void FrameOrder::Awake() {
    hud = GetComponent<HUD>();
}

void FrameOrder::Start() {
    HUD* owner = hud.Get();
    if (!owner) return;
    // Top first: each goes to the front, so the bottom frame ends first.
    for (const auto& f : *owner)
        if (f) f->transform().SetAsFirstSibling();
    SetSortingOrders();
    listener = owner->OnShowed().AddListener([self = platform::Ref<FrameOrder>(this)](Frame* f) {
        if (self) self->OnFrameShowed(f);
    });
}

void FrameOrder::OnDestroy() {
    if (HUD* owner = hud.Get(); owner && listener != 0) owner->OnShowed().RemoveListener(listener);
    listener = 0;
}

void FrameOrder::OnFrameShowed(Frame* frame) {
    if (frame) frame->transform().SetAsLastSibling();
    // Moving one frame shifts the others, so all are renumbered: with A, B, C at 0, 1, 2, showing
    // A gives B 0, C 1, A 2.
    SetSortingOrders();
}

void FrameOrder::SetSortingOrders() {
    for (const auto& f : *hud)
        if (f) f->SetSortingOrder(f->transform().GetSiblingIndex());
}

}  // namespace Vesko::Engine::UI
