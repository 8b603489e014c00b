/*
 * Runs a frame's life of show, hide, pause and resume, and keeps its HUD informed. Show and Hide
 * flip `showed`, queue the callback and tell the HUD, then hand over to the virtual OnShow or
 * OnHide, whose completion runs the queued callbacks once. Initialize has to come first to set the
 * HUD, since without one IsOnTop is false and Hide does nothing.
 */
#include "ui/frame_stack/Frame.h"

#include "platform/core/Object.h"
#include "ui/frame_stack/HUD.h"

namespace Vesko::Engine::UI {

// Searched anew on each call, inactive children included; with no group the getters report alpha
// 1, interactable and blocking, and the setters do nothing.
platform::CanvasGroup* Frame::Group() const {
    return gameObject() ? gameObject()->GetComponentInChildren<platform::CanvasGroup>(true)
                        : nullptr;
}

float Frame::Alpha() const {
    platform::CanvasGroup* g = Group();
    return g ? g->alpha : 1.f;
}

void Frame::SetAlpha(float value) {
    if (platform::CanvasGroup* g = Group()) g->alpha = value;
}

bool Frame::Interactable() const {
    platform::CanvasGroup* g = Group();
    return g ? g->interactable : true;
}

void Frame::SetInteractable(bool value) {
    if (platform::CanvasGroup* g = Group()) g->interactable = value;
}

bool Frame::BlocksRaycasts() const {
    platform::CanvasGroup* g = Group();
    return g ? g->blocksRaycasts : true;
}

void Frame::SetBlocksRaycasts(bool value) {
    if (platform::CanvasGroup* g = Group()) g->blocksRaycasts = value;
}

platform::Canvas* Frame::OwnCanvas() const {
    return gameObject() ? gameObject()->GetComponentInChildren<platform::Canvas>(true) : nullptr;
}

int Frame::SortingOrder() const {
    platform::Canvas* c = OwnCanvas();
    return c ? c->sortingOrder : 0;
}

void Frame::SetSortingOrder(int value) {
    if (platform::Canvas* c = OwnCanvas()) c->sortingOrder = value;
}

bool Frame::IsOnTop() const {
    return hud && hud->IsTop(this);
}

void Frame::Initialize(HUD* owner) {
    if (initialized) return;
    hud = owner;
    paused = false;
    initialized = true;
    showed = false;
}

void Frame::Show(std::function<void()> showCallback) {
    if (showed) return;
    // Set before OnShow, which may complete at once and run a callback that calls Hide.
    showed = true;
    if (showCallback) onShowed.push_back(std::move(showCallback));
    if (hud) hud->OnFrameShowed(this);
    platform::Ref<Frame> self(this);
    OnShow([self] {
        if (self) RunOnce(self->onShowed);
    });
}

void Frame::Hide(std::function<void()> hideCallback) {
    // A refused call also drops its callback. IsOnTop being true proves `hud` is set, so the use
    // below needs no check.
    if (!showed || !IsOnTop()) return;
    showed = false;
    if (hideCallback) onHidden.push_back(std::move(hideCallback));
    hud->OnFrameHidden(this);
    platform::Ref<Frame> self(this);
    OnHide([self] {
        if (self) RunOnce(self->onHidden);
    });
}

void Frame::Pause() {
    if (paused) return;
    paused = true;
    OnPause();
}

void Frame::Resume() {
    if (!paused) return;
    paused = false;
    OnResume();
}

void Frame::RunOnce(Callbacks& list) {
    Callbacks due;
    // The list is emptied before the calls, so a callback that registers another one does not
    // alter the vector being walked; the new one waits for the next run.
    due.swap(list);
    for (auto& callback : due)
        callback();
}

void Frame::RegisterShowCallback(std::function<void()> callback) {
    if (callback) onShowed.push_back(std::move(callback));
}

void Frame::RegisterHideCallback(std::function<void()> callback) {
    if (callback) onHidden.push_back(std::move(callback));
}

void Frame::ClearCallback() {
    onShowed.clear();
    onHidden.clear();
}

void Frame::OnDestroy() {
    ClearCallback();
    if (HUD* owner = hud.Get()) owner->Forget(this);
}

void Frame::OnShow(std::function<void()> onCompleted) {
    gameObject()->SetActive(true);
    if (onCompleted) onCompleted();
}

void Frame::OnHide(std::function<void()> onCompleted) {
    gameObject()->SetActive(false);
    if (onCompleted) onCompleted();
    // Shown again by a callback: what it registered belongs to that showing.
    if (!showed) ClearCallback();
}

}  // namespace Vesko::Engine::UI
