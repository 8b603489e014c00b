/*
 * Builds the scene the launch starts in: a GameManager holding the manager templates in launch
 * order, a LoadingManager told which scene comes next, and the splash on a canvas.
 */
#include "GameScenes.h"
#include "ManagerTemplates.h"
#include "Splash.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/system/Log.h"
#include "services/startup/GameManager.h"
#include "services/startup/LoadingManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

void BuildLogoScene(Scene& scene, int nextScene) {
    AddCamera(scene, Color::FromHex(Palette::SKY));

    auto* game = scene.Create("GameManager")->AddComponent<GameManager>();
    game->multiTouchEnabled = false;  // one finger drags the hero
    for (const std::string& name : ManagerTemplateNames()) {
        // The template builders have to be registered before this lookup. A name without a
        // template is logged and left out, and the launch goes on with the others.
        Object* manager = Templates::Get(name);
        if (manager)
            game->managers.emplace_back(manager);
        else
            Log::Error("[GameManager] No manager template named " + name);
    }

    auto* loading = scene.Create("LoadingManager")->AddComponent<LoadingManager>();
    loading->nextScene = nextScene;

    AddSplash(AddCanvas(scene, "Logo Canvas", 0));
}

}  // namespace app
