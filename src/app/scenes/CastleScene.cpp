/*
 * Fills the castle scene with a night-coloured camera and one canvas holding the title label and
 * the home button.
 */
#include "GameScenes.h"
#include "SceneWidgets.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace app {

using namespace platform;

void BuildCastleScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(colors::kNight));
    Object* canvas = AddCanvas(scene, "Castle Canvas", 0);
    AddLabel(canvas, "Title", "Castle", 130, 560);
    AddHomeButton(canvas);
}

}  // namespace app
