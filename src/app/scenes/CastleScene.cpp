#include "GameScenes.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

void BuildCastleScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(Palette::NIGHT));
    Object* canvas = AddCanvas(scene, "Castle Canvas", 0);
    AddLabel(canvas, "Title", "Castle", Palette::SCREEN_TITLE_FONT, 560);
    AddHomeButton(canvas);
}

}  // namespace app
