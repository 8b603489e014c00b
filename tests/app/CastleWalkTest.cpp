// A player's walk through the castle in the whole game, by the pointer alone: from the home
// screen into the castle, a room bought, a rescued girl carried into it, the coins she earns
// flown to the counter, and back home. The save written when the game goes to the background
// then holds all of it.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/castle/ButtonInGame.h"
#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleCoinSpawner.h"
#include "meta/castle/CastleFrame.h"
#include "meta/castle/CastleManager.h"
#include "meta/castle/CastleRoom.h"
#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"

namespace app {
namespace {

using platform::Vector2;

// Runs the game's registered scenes from the logo onwards and plays them through the shared input
// driver. Reach waits for a scene, Screen turns a world point into pointer coordinates, and Tap
// and Carry press, move and release there, running frames in between. The steps of the test build
// on each other: the coins pay for the room, the room takes the girl, and the saved file is then
// compared with both.
class CastleWalk : public ::testing::Test {
protected:
    CastleWalk() {
        // The size is set before the first scene loads, so the scenes start out at it.
        platform::Screen::SetSize(1080, 1920);
        RegisterGameScenes(harness.engine());
        harness.LoadScene(GameScene::ByIndex::Logo);
    }
    int ActiveScene() { return harness.engine().ActiveScene().buildIndex(); }
    bool Reach(int scene) {
        // The comma expression runs one more second after the scene has become active and then
        // yields true; a wait that times out at 10 seconds skips it and returns false.
        return harness.RunUntil([&] { return ActiveScene() == scene; }, 10) &&
               (harness.RunFor(1), true);
    }
    static Vector2 Screen(platform::Vector3 world) {
        platform::Vector3 s = platform::Camera::main()->WorldToScreen(world);
        return {s.x, s.y};
    }
    void Tap(Vector2 screen) {
        auto& finger = platform::InputDriver::Get();
        finger.Press(screen);
        // The frame between press and release lets the game see the finger down; without it both
        // changes would fall into the same frame.
        harness.RunFrames(1);
        finger.Release();
        harness.RunFrames(1);
    }
    void Carry(Vector2 from, Vector2 to) {
        auto& finger = platform::InputDriver::Get();
        finger.Press(from);
        harness.RunFrames(1);
        // The drag goes in fifths, one frame each: over 100 pixels it stops at 20, 40, 60, 80 and
        // 100. The last step lands on the target itself, so the release happens there.
        for (int i = 1; i <= 5; ++i) {
            finger.MoveTo(from + (to - from) * (static_cast<float>(i) / 5));
            harness.RunFrames(1);
        }
        finger.Release();
        harness.RunFrames(1);
    }
    // Looked up anew on each call, so no reference is kept across a scene change.
    PlayerData& Player() { return SceneLookup::Find<DataManager>()->PlayerData(); }

    // Declared before the harness, so it is built first and destroyed last, and already captures
    // while the constructor loads the first scene.
    platform::LogCapture log;
    platform::Harness harness;
};

TEST_F(CastleWalk, ARoomBoughtAGirlPlacedAndHerCoinsCollectedAreSaved) {
    ASSERT_TRUE(Reach(GameScene::ByIndex::Home));
    // A player who has rescued one girl and saved 40 coins.
    Player().GetItemSaveByItemId(ItemID::COIN).SetAmount(40);
    Player().CastleSave.Add(CastleCharacterType::GIRL);

    SceneLoader::Instance()->LoadSceneAsyn(GameScene::ByIndex::Castle);
    ASSERT_TRUE(Reach(GameScene::ByIndex::Castle));
    auto* castle = SceneLookup::Find<CastleManager>();
    ASSERT_NE(castle, nullptr);
    CastleRoom* room1 = castle->GetRoomByIndex(1);

    Tap(Screen(room1->btn_Coin->transform().GetPosition()));
    ASSERT_FALSE(room1->IsLock());
    // 40 coins less the 10 left means that the room cost 30.
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 10);

    CastleCharacter* girl = castle->lstCharacter[1].Get();
    platform::Vector3 body = girl->transform().GetPosition() + platform::Vector3{0, 1, 0};
    platform::Vector3 over = room1->transform().GetPosition() + platform::Vector3{0, 1.7f, 0};
    Carry(Screen(body), Screen(over));
    EXPECT_EQ(girl->point.Get(), room1->GetPointByIndex(0));

    // The ground spawner pays her and the hero: 2 coins a cycle, added when they land.
    CastleCoinSpawner* spawner = castle->lstCoinSpanwer[0].Get();
    EXPECT_EQ(spawner->text->text, "2");
    // 12 is the 10 coins left after the purchase plus one payment of 2. The limit is the spawner's
    // own cycle time plus 3 seconds for the coins to land.
    ASSERT_TRUE(
        harness.RunUntil([&] { return Player().GetItemSaveByItemId(ItemID::COIN).Amount() == 12; },
                         spawner->timeCheck + 3));

    auto* frame = SceneLookup::Find<CastleFrame>();
    ASSERT_NE(frame, nullptr);
    Tap(platform::RectTransform::Of(frame->btn_Back.Get(frame)->gameObject())->ScreenPosition());
    ASSERT_TRUE(Reach(GameScene::ByIndex::Home));

    // The pause has to come before the file is opened, as it is what makes the game write the
    // save.
    harness.engine().SendApplicationPause(true);
    std::ifstream file(DataManager::FilePath());
    ASSERT_TRUE(file.good());
    platform::JsonValue saved = platform::JsonValue::parse(file);
    const auto& save = saved["CastleSave"];
    // The room is searched for by its Index, so its place in the saved list does not matter; the
    // girl is read by place, 1, as in lstCharacter above.
    bool room1Open = false;
    for (const auto& room : save["LstCastleRoomS"])
        room1Open |= room["Index"] == 1 && room["UnLock"] == true;
    EXPECT_TRUE(room1Open);
    const auto& girlSaved = save["lstCastleCharacterS"][1];
    EXPECT_EQ(girlSaved["IndexRoom"], 1);
    // Position 0 is the point the girl was seen to take after the carry, GetPointByIndex(0).
    EXPECT_EQ(girlSaved["IndexPosition"], 0);
    for (const platform::LogLine& line : log.lines())
        EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace app
