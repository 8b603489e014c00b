#pragma once
// Frame: a screen of the framework's frame stack (HUD). Showing puts it on top of the stack
// (the frame below pauses); only the frame on top can be hidden, and hiding takes it off (the
// frame below resumes). Alpha and interactable go to the canvas group among its children, the
// sorting order to the canvas among them.
//
// The callbacks waiting for a show or a hide each run once, when that show or hide ends; a
// callback that shows the frame again (a sequence of the same popup) keeps what it registers.

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"

namespace Vesko::Engine::UI {

class HUD;

class Frame : public platform::Cloneable<Frame> {
public:
    Frame() = default;
    // A copy starts uninitialised, with no owner and no callbacks.
    Frame(const Frame& other) : Cloneable(other) {}

    // Without a canvas group: 1 and true, and setting does nothing.
    float Alpha() const;
    void SetAlpha(float value);
    bool Interactable() const;
    void SetInteractable(bool value);
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool value);
    // Without a canvas: 0, and setting does nothing.
    int SortingOrder() const;
    void SetSortingOrder(int value);

    bool Initialized() const { return initialized; }
    bool Showed() const { return showed; }
    bool Paused() const { return paused; }
    bool IsOnTop() const;

    // Only the first call counts.
    void Initialize(HUD* hud);
    // Ignored while shown.
    void Show(std::function<void()> showCallback);
    // Only while shown and on top of the stack.
    void Hide(std::function<void()> hideCallback);
    void Pause();
    void Resume();
    virtual void Back() { Hide(nullptr); }

    void RegisterShowCallback(std::function<void()> callback);
    void RegisterHideCallback(std::function<void()> callback);
    void ClearCallback();

    // Drops the callbacks, and the frame's place on the stack if it still has one.
    void OnDestroy() override;

protected:
    // The base activates the object and calls `onCompleted`.
    virtual void OnShow(std::function<void()> onCompleted);
    // The base deactivates the object, calls `onCompleted` and drops both callback lists.
    virtual void OnHide(std::function<void()> onCompleted);
    virtual void OnPause() {}
    virtual void OnResume() {}

    using Callbacks = std::vector<std::function<void()>>;
    // Runs what `list` holds, emptied first so that what the callbacks register waits.
    static void RunOnce(Callbacks& list);

    platform::Ref<HUD> hud;
    Callbacks onShowed;
    Callbacks onHidden;
    bool initialized = false;
    bool showed = false;
    bool paused = false;

private:
    platform::CanvasGroup* Group() const;
    platform::Canvas* OwnCanvas() const;
};

}  // namespace Vesko::Engine::UI
