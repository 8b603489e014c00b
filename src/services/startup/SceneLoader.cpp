/*
 * Changes scenes behind a fade: the fade image darkens to black, a cover goes up, the scene loads
 * asynchronously, and both are taken away once the new scene is active. LoadSceneAsyn() starts
 * this, the tween's completion leads to OnFadedIn(), and the WaitLoad() routine finishes it. Image
 * and cover are each optional, and a missing one merely drops its part of the effect.
 */
#include "services/startup/SceneLoader.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/screen/Image.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"
#include "services/analytics/GameEvent.h"
#include "services/analytics/GameFirebase.h"
#include "services/startup/GameScene.h"

using platform::Color;
using platform::Log;

void SceneLoader::Awake() {
    Singleton::Awake();
    // The image starts switched off while the cover is shown, so the loader begins covered without
    // a fade.
    if (platform::Image* image = FadeImage()) image->SetEnabled(false);
    ShowCover(true);
}

platform::Image* SceneLoader::FadeImage() const {
    return fade.Get(this);
}

platform::Object* SceneLoader::Cover() const {
    return background.Get(this);
}

void SceneLoader::ShowCover(bool show) {
    if (platform::Object* cover = Cover()) cover->SetActive(show);
}

void SceneLoader::LoadSceneAsyn(int sceneIndex, std::function<void()> /*onFadeIn*/,
                                std::function<void()> /*onFadeOut*/) {
    platform::Engine& engine = platform::Engine::Current();
    // Checked before anything else, so an unknown index sends no event and leaves the screen as it
    // was.
    if (!engine.HasScene(sceneIndex)) {
        Log::Error(fmt::format("[LoadSceneAsyn] No scene has the index {}", sceneIndex));
        return;
    }
    GameFirebase::LogEvent(GameEvent::Create("user_interact")
                               .Add("position", sceneIndex == GameScene::ByIndex::Home
                                                    ? GameScene::ByName::Home
                                                    : GameScene::ByName::Game));
    Log::Debug("[LoadSceneAsyn] start load scene");

    platform::Image* image = FadeImage();
    if (!image) {
        // Without an image there is no tween to wait for; the load starts at once and still goes
        // through the cover and WaitLoad().
        OnFadedIn(sceneIndex);
        return;
    }
    // The image is switched on with its object: it was turned off when the loader woke.
    image->gameObject()->SetActive(true);
    image->SetEnabled(true);
    // The tween runs across frames, during which the image or the loader can be destroyed. Its
    // callbacks therefore hold Refs and do nothing once the target is gone.
    platform::Ref<platform::Image> imageRef = image;
    platform::Ref<SceneLoader> self = this;
    // Real time, so a level frozen by a time scale of 0 can still be left.
    platform::Tweens::ToColor(
        image, [imageRef] { return imageRef ? imageRef->color : Color::Clear(); },
        [imageRef](Color c) {
            if (imageRef) imageRef->color = c;
        },
        Color::Black(), fadeDuration)
        .SetRealTime()
        .OnComplete([self, sceneIndex] {
            if (self) self->OnFadedIn(sceneIndex);
        });
}

void SceneLoader::OnFadedIn(int sceneIndex) {
    // The cover goes up before the load is requested, so it is in place when the scenes change.
    ShowCover(true);
    platform::Engine::Current().LoadSceneAsync(sceneIndex);
    StartRoutine(WaitLoad(sceneIndex));
}

platform::Routine SceneLoader::WaitLoad(int sceneIndex) {
    // Sets a minimum time under the cover: with a fadeDuration of 0.5, a scene ready after 0.1
    // seconds still stays hidden for 0.5. A slower one is held by the next wait until it is the
    // active scene.
    co_await platform::WaitRealSeconds{fadeDuration};
    co_await platform::WaitUntil{[sceneIndex] {
        return platform::Engine::Current().ActiveScene().buildIndex() == sceneIndex;
    }};
    FadeOff();
    ShowCover(false);
    Log::Debug("[LoadSceneAsyn] finish load scene");
}

void SceneLoader::FadeOff() {
    platform::Image* image = FadeImage();
    if (!image) return;
    image->gameObject()->SetActive(false);
    // The next fade starts from the image's current colour. Left black, it would run from black to
    // black and show no darkening.
    image->color = Color::Clear();
}
