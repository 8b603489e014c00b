// The HUD's hint button in the level scene as the game builds it: a press points the hand at
// the floor the solver names, until the hero moves; when no way to win is left it says so and
// points at replay; while the hero is busy it only says so.

#include <gtest/gtest.h>

#include "HintScene.h"
#include "level_screens/GamePanel.h"
#include "level_screens/GamePanelHint.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "support/AssetOverrides.h"
#include "support/Shots.h"
#include "ui/widgets/TextNotify.h"

namespace app {
namespace {

GamePanelHint* Hint() {
    GamePanel* hud = SceneLookup::Find<GamePanel>();
    return hud ? hud->gameObject()->GetComponent<GamePanelHint>() : nullptr;
}

void PressHint() {
    GamePanelHint* hint = Hint();
    ASSERT_NE(hint, nullptr);
    hint->btnHint.Get(hint)->onClick.Invoke();
}

platform::Vector2 HandAt() {
    GamePanelHint* hint = Hint();
    platform::Vector3 at = hint->hand.Get(hint)->transform().GetPosition();
    return {at.x, at.y};
}

std::string Notice() {
    TextNotify* notify = SceneLookup::Find<TextNotify>();
    platform::Text* text = notify ? notify->txt_Notify.Get(notify) : nullptr;
    return text ? text->text() : std::string();
}

TEST(HintButton, PointsAtTheFloorTheSolverNamesUntilTheHeroMoves) {
    HintScene scene(12);
    platform::Screen::SetSize(540, 960);
    ASSERT_TRUE(scene.Settle());
    LevelHint solver;
    std::string error;
    ASSERT_TRUE(solver.Bind(*scene.Manager(), error)) << error;
    const LevelHintAnswer expected = solver.Ask(*scene.Manager());
    ASSERT_EQ(expected.verdict, LevelHintAnswer::Verdict::Move) << expected.why;

    PressHint();
    GamePanelHint* hint = Hint();
    ASSERT_TRUE(hint->HandShown());
    EXPECT_EQ(hint->PointedFloor(), expected.floor);
    EXPECT_TRUE(scene.log.Contains("Log Event: hint_used"));
    scene.harness.RunFrames(1);
    platform::Vector2 drop = expected.floor->ProbeCenter();
    platform::Vector3 floorOnScreen = platform::Camera::main()->WorldToScreen({drop.x, drop.y, 0});
    EXPECT_NEAR(HandAt().x, floorOnScreen.x, 1);
    EXPECT_NEAR(HandAt().y, floorOnScreen.y, 1);
    shots::Shoot("towerkin_hint_shots", "hint_level_13.png");

    // Followed, the hand goes; the next press points at the line's next floor.
    ASSERT_TRUE(scene.Play(expected));
    EXPECT_FALSE(hint->HandShown());
    const LevelHintAnswer next = solver.Ask(*scene.Manager());
    ASSERT_EQ(next.verdict, LevelHintAnswer::Verdict::Move) << next.why;
    PressHint();
    EXPECT_EQ(hint->PointedFloor(), next.floor);
}

TEST(HintButton, SaysWhenNoWayToWinIsLeftAndPointsAtReplay) {
    AssetOverrides assets;
    assets.SetLevel(2, TRAP_FIRST_LOSES);
    HintScene scene(2);
    ASSERT_TRUE(scene.Settle());
    const auto& floors = scene.Manager()->LstTowerEnemy()[1]->LstFloor();
    ASSERT_TRUE(HeroGestures::Get().DragTo(dynamic_cast<FloorEnemy*>(floors[2].Get())));
    scene.harness.RunUntil([] { return !HeroGestures::Get().Busy(); }, 10);
    scene.harness.RunFrames(2);

    // On his way the hero is busy: the button says so and shows nothing.
    PressHint();
    EXPECT_EQ(Notice(), GamePanelHint::HERO_BUSY);
    EXPECT_FALSE(Hint()->HandShown());

    ASSERT_TRUE(scene.Settle());
    ASSERT_FALSE(scene.Ended());
    PressHint();
    EXPECT_EQ(Notice(), GamePanelHint::NO_WAY_TO_WIN);
    ASSERT_TRUE(Hint()->PointsAtReplay());
    scene.harness.RunFrames(1);
    GamePanel* hud = SceneLookup::Find<GamePanel>();
    platform::Vector2 replay =
        platform::RectTransform::Of(hud->btn_Replay.Get(hud)->gameObject())->ScreenPosition();
    EXPECT_NEAR(HandAt().x, replay.x, 1);
    EXPECT_NEAR(HandAt().y, replay.y, 1);

    // Replayed, the level is new: the hand goes.
    hud->btn_Replay.Get(hud)->onClick.Invoke();
    scene.harness.RunFrames(2);
    EXPECT_FALSE(Hint()->HandShown());
}

}  // namespace
}  // namespace app
