#pragma once
// Every scene change goes through here, behind a fade to black: the fade image darkens, the
// cover is shown, the scene loads, and once it is active (and at least `fadeDuration` has
// passed) the fade and the cover go away. It lives among the persistent managers, so its
// fade and wait run across the change. Each request runs its own fade and wait.
//
// Authored layout: the fade image at "Canvas/Fade" and the cover object at
// "Canvas/Background", on a canvas drawn above every scene. Either may be missing.

#include <functional>

#include "foundation/singleton/VeskoSingleton.h"
#include "platform/core/ChildRef.h"
#include "platform/routine/Routine.h"

namespace platform {
class Image;
class Object;
}  // namespace platform

class SceneLoader
    : public platform::Cloneable<SceneLoader, Vesko::Engine::Utilities::Singleton<SceneLoader>> {
public:
    platform::ChildRef<platform::Image> fade{"Canvas/Fade"};
    platform::ChildRef<platform::Object> background{"Canvas/Background"};
    // Not used by the fade flow; kept for scenes that want a shorter pause.
    float duration = 0.1f;
    // Seconds the fade takes to darken, and the least time the screen stays dark.
    float fadeDuration = 0.5f;
    // Not used by the flow below.
    platform::RoutineId loadingCoroutine = 0;

    // Changes to the scene with that index behind the fade. The two callbacks are accepted
    // for callers that pass them and are not called. An index no scene is registered under is
    // refused (logged), so the screen never stays dark.
    void LoadSceneAsyn(int sceneIndex, std::function<void()> onFadeIn = {},
                       std::function<void()> onFadeOut = {});

    void Awake() override;

    platform::Image* FadeImage() const;
    platform::Object* Cover() const;

private:
    void OnFadedIn(int sceneIndex);
    platform::Routine WaitLoad(int sceneIndex);
    void FadeOff();
    void ShowCover(bool show);
};
