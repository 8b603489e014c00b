#include <fmt/format.h>

#include "GameScenes.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level_screens/LevelBonusFrame.h"
#include "meta/daily/DailyFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SettingFrame.h"
#include "meta/spin/SpinFrame.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/RectTransform.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

namespace {

void Load(int sceneIndex) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneAsyn(sceneIndex);
}

// The saved level, the next one to play (0 when the data manager is not there).
int SavedLevel() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->PlayerData().Level : 0;
}

// The saved progress could not be read this session (a failing disk): the player plays on as a
// new player and is told that nothing is saved, so he does not take his progress for lost.
bool ProgressUnreadable() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data && !data->MayWriteSave();
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(Palette::SKY));
    Object* canvas = AddCanvas(scene, "Home Canvas", 0);
    AddFullPanel(canvas, "Sky", Color::FromHex(Palette::SKY));
    AddLabel(canvas, "Title", "Towerkin", Palette::TITLE_FONT, 620);

    int level = SavedLevel();
    // Levels count from 0 inside the game and show from 1.
    AddLabel(canvas, "Level", fmt::format("Level {}", level + 1), Palette::HEADLINE_FONT, 120,
             Color::FromHex(Palette::GOLD_LIGHT));
    if (ProgressUnreadable()) {
        AddLabel(canvas, "Save Notice", "Your progress could not be read.", Palette::BODY_FONT, 0);
        AddLabel(canvas, "Save Notice Detail", "This game will not be saved.", Palette::BODY_FONT,
                 -65);
    }

    AddButton(canvas, "Play", "Play", {520, 180}, -200, Color::FromHex(Palette::GREEN), [] {
        GamePlayManager::levelPending = SavedLevel();
        Load(GameScene::ByIndex::Game);
    });
    AddButton(canvas, "Castle", "Castle", {400, 130}, -440, Color::FromHex(Palette::BLUE),
              [] { Load(GameScene::ByIndex::Castle); });

    // The home scene's frames, over the home screen.
    LevelBonusFrame::Register();
    DailyFrame::Register();
    QuestFrame::Register();
    SpinFrame::Register();
    LuckyPrizeFrame::Register();
    RectTransform* frames = RectTransform::Of(canvas->CreateChild("Frames"));
    frames->Stretch();
    auto* manager = canvas->AddComponent<FrameManager>();
    manager->root = &frames->transform();
    SettingFrame::Register();
    manager->AddFrameTemplate(SettingFrame::TEMPLATE_NAME);
    manager->AddFrameTemplate(RatePanel::TEMPLATE_NAME);
}

}  // namespace app
