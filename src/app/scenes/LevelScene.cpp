#include <fmt/format.h>

#include <string>

#include "GameScenes.h"
#include "level/GamePlayManager.h"
#include "level/LevelSceneBuilder.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

// The level: the board from the level work, with the level's number and a way home on a
// canvas above it until the level's own HUD exists.
void BuildLevelScene(Scene& scene) {
    ::BuildLevelScene(scene);

    Object* canvas = AddCanvas(scene, "Game Canvas", 0);
    int level = GamePlayManager::levelPending;
    std::string title = level == GamePlayManager::LevelBonus ? std::string("Bonus level")
                                                             : fmt::format("Level {}", level + 1);
    // On the Home button's row at the top edge, centred in the width right of the button, so
    // a long title never runs under it and a taller screen never moves it down into the sky.
    RectTransform* rt =
        AddLabel(canvas, "Level", title, Palette::LEVEL_TITLE_FONT, 0)->rectTransform();
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetAnchoredPosition({150, Palette::HOME_BUTTON_Y});
    AddHomeButton(canvas);
}

}  // namespace app
