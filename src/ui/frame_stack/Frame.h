#pragma once
// Frame: a screen of the framework's frame stack (HUD). Showing puts it on top of the stack
// (the frame below pauses); only the frame on top can be hidden, and hiding takes it off (the
// frame below resumes). Alpha and interactable go to the canvas group among its children.
//
// This is the start of the stack: the factories, the sequencer, the drawing order and the
// animated frame kinds come with the home screen.

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/ListenerList.h"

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

    void OnDestroy() override { ClearCallback(); }

protected:
    // The base activates the object and calls `onCompleted`.
    virtual void OnShow(std::function<void()> onCompleted);
    // The base deactivates the object, calls `onCompleted` and drops both callback lists.
    virtual void OnHide(std::function<void()> onCompleted);
    virtual void OnPause() {}
    virtual void OnResume() {}

    platform::Ref<HUD> hud;
    platform::ListenerList<> onShowed;
    platform::ListenerList<> onHidden;
    bool initialized = false;
    bool showed = false;
    bool paused = false;

private:
    platform::CanvasGroup* Group() const;
};

}  // namespace Vesko::Engine::UI
