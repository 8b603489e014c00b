/*
 * Opens one screen by name when the Home scene is up, then removes itself. Create puts the
 * component on an object in the persistent scene, and Update waits there for Home, hides the
 * frames already showing and calls the screen's open function.
 */
#include "ScreenOpener.h"

#include <fmt/format.h>

#include "OpenScreens.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/system/Log.h"
#include "services/startup/GameScene.h"
#include "ui/frames/FrameManager.h"

namespace app {

ScreenOpener* ScreenOpener::Create(platform::Engine& engine, std::string screenName) {
    platform::Object* o = engine.PersistentScene().Create("ScreenOpener");
    auto* opener = o->AddComponent<ScreenOpener>();
    opener->screenName = std::move(screenName);
    return opener;
}

void ScreenOpener::CloseOfferedFrames() {
    FrameManager* frames = SceneLookup::Find<FrameManager>();
    if (!frames) return;
    // Entry 0 is never hidden; empty and inactive entries are passed over.
    for (size_t i = 1; i < frames->lstFrameReleases.size(); ++i)
        if (FrameBase* frame = frames->lstFrameReleases[i].Get();
            frame && frame->gameObject()->activeSelf())
            frame->Hide(nullptr, true);
}

void ScreenOpener::Update() {
    if (platform::Engine::Current().ActiveScene().buildIndex() != GameScene::ByIndex::Home) {
        homeFrameSeen = false;
        return;
    }
    // The first update in Home only sets the flag and the next one opens the screen; leaving Home
    // in between starts the wait again.
    if (!homeFrameSeen) {
        homeFrameSeen = true;
        return;
    }
    const OpenScreen* screen = FindOpenScreen(screenName);
    if (screen && screen->open) {
        CloseOfferedFrames();
        platform::Log::Info(fmt::format("[App] Opening the {} screen", screenName));
        screen->open();
    } else {
        platform::Log::Error(fmt::format("[App] No way to open the {} screen", screenName));
    }
    // Reached for an unknown name too, so there is a single attempt.
    platform::Object::Destroy(gameObject());
}

}  // namespace app
