#include "GameScenes.h"
#include "SolverHintSource.h"
#include "level/LevelSceneBuilder.h"
#include "level_screens/BagPanel.h"
#include "level_screens/GamePanel.h"
#include "level_screens/LosePanel.h"
#include "level_screens/StartWeaponPanel.h"
#include "level_screens/VictoryPanel.h"
#include "meta/settings/RatePanel.h"
#include "meta/skins/ShopFrame.h"
#include "meta/tutorials/TutorialManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/frames/ButtonBack.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;

// The level: the board from the level work, and over it the level's frames (the HUD pushed by
// the level controller, the weapon bag) with the floating notice above them.
void BuildLevelScene(Scene& scene) {
    ::BuildLevelScene(scene);
    GamePanel::Register();
    BagPanel::Register();
    VictoryPanel::Register();
    LosePanel::Register();
    ShopFrame::Register();
    StartWeaponPanel::Register();
    RatePanel::Register();
    TutorialManager::Register();  // made when the level controller first asks for a tutorial
    ActivationBatch batch;        // the frame manager and the notice wake once they are set up

    Object* canvas = ScreenKit::AddCanvas(scene, "Game Canvas", 0);
    RectTransform* frames = RectTransform::Of(canvas->CreateChild("Frames"));
    frames->Stretch();
    auto* manager = canvas->AddComponent<FrameManager>();
    manager->root = &frames->transform();
    manager->AddFrameTemplate(GamePanel::TEMPLATE_NAME);
    manager->AddFrameTemplate(BagPanel::TEMPLATE_NAME);
    manager->AddFrameTemplate(VictoryPanel::TEMPLATE_NAME);
    manager->AddFrameTemplate(LosePanel::TEMPLATE_NAME);
    manager->AddFrameTemplate(ShopFrame::TEMPLATE_NAME);
    manager->AddFrameTemplate(StartWeaponPanel::TEMPLATE_NAME);
    manager->AddFrameTemplate(RatePanel::TEMPLATE_NAME);  // asked for at levels 3, 8, 13, ...
    ButtonBack::AddBackKey(canvas);  // Escape closes the bag as its close button does

    // The HUD's hint button asks the level solver through this.
    scene.Create("LevelHint")->AddComponent<SolverHintSource>();

    ScreenKit::AddNotice(canvas);
}

}  // namespace app
