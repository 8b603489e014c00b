// The HUD's hint button in the level scene as the game builds it: a press points the hand at
// the floor the solver names, until the hero moves; when no way to win is left it says so and
// points at replay; while the hero is busy it only says so. A hint costs a rewarded video but
// the first one after a loss of the level.

#include <gtest/gtest.h>

#include "HintScene.h"
#include "level_screens/GamePanel.h"
#include "level_screens/GamePanelHint.h"
#include "level_screens/LosePanel.h"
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

// Presses hint and watches the video it asks for to the end, or closes it early.
void PressHintWatching(HintScene& scene, bool earned) {
    scene.NextRewarded(earned);
    PressHint();
    scene.harness.RunFor(0.5);
}

bool Shown(platform::Button* button, const char* child) {
    platform::Transform* t = button->transform().Find(child);
    return t && t->gameObject()->activeSelf();
}

// Onto the 7 of the trap level with his 5: the hero falls and the level is lost.
void LoseTheTrapLevel(HintScene& scene) {
    const auto& floors = scene.Manager()->LstTowerEnemy()[1]->LstFloor();
    ASSERT_TRUE(HeroGestures::Get().DragTo(dynamic_cast<FloorEnemy*>(floors[0].Get())));
    ASSERT_TRUE(scene.harness.RunUntil(
        [&] { return scene.log.Contains("[GamePlayManager] level 2 lost"); }, 20));
}

// The defeat screen's replay, once it shows.
void ReplayFromTheDefeatScreen(HintScene& scene) {
    platform::Button* replay = nullptr;
    ASSERT_TRUE(scene.harness.RunUntil(
        [&] {
            LosePanel* lose = SceneLookup::Find<LosePanel>();
            replay = lose ? lose->btnReplay.Get(lose) : nullptr;
            return replay && replay->gameObject()->activeInHierarchy();
        },
        10));
    replay->onClick.Invoke();
    ASSERT_TRUE(scene.harness.RunUntil([&] { return !scene.Ended(); }, 10));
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

    PressHintWatching(scene, true);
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
    // On a larger window the hand still stands on the floor.
    platform::Screen::SetSize(1080, 1920);
    scene.harness.RunFrames(3);
    floorOnScreen = platform::Camera::main()->WorldToScreen({drop.x, drop.y, 0});
    EXPECT_NEAR(HandAt().x, floorOnScreen.x, 1);
    EXPECT_NEAR(HandAt().y, floorOnScreen.y, 1);
    shots::Shoot("towerkin_hint_shots", "hint_level_13_1080.png");

    // Followed, the hand goes; the next press points at the line's next floor.
    ASSERT_TRUE(scene.Play(expected));
    EXPECT_FALSE(hint->HandShown());
    const LevelHintAnswer next = solver.Ask(*scene.Manager());
    ASSERT_EQ(next.verdict, LevelHintAnswer::Verdict::Move) << next.why;
    PressHintWatching(scene, true);
    EXPECT_EQ(hint->PointedFloor(), next.floor);
}

// What a hint costs: a video, but the first hint after a loss of the level; a video closed
// early shows nothing and leaves the price as it was.
TEST(HintButton, CostsAVideoButTheFirstHintAfterALoss) {
    struct Case {
        const char* name;
        bool lostBefore;  // the level was lost once, then replayed
        int hintsBefore;  // hints already taken (each video watched) since
        bool earned;      // the video, if one is asked for, is watched to its reward
        bool handShown;   // a failed video leaves an earlier hint's hand as it was
        int videos;       // videos asked for by the last press
        bool freeAfter;
    };
    const Case cases[] = {
        {"first try", false, 0, true, true, 1, false},
        {"first try, video closed early", false, 0, false, false, 1, false},
        {"first hint after a loss", true, 0, false, true, 0, false},
        {"second hint after a loss", true, 1, true, true, 1, false},
        {"second hint after a loss, video closed early", true, 1, false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssetOverrides assets;
        assets.SetLevel(2, TRAP_FIRST_LOSES);
        HintScene scene(2);
        ASSERT_TRUE(scene.Settle());
        if (c.lostBefore) {
            LoseTheTrapLevel(scene);
            ReplayFromTheDefeatScreen(scene);
            ASSERT_TRUE(scene.Settle());
        }
        GamePanelHint* hint = Hint();
        platform::Button* button = hint->btnHint.Get(hint);
        EXPECT_EQ(hint->NextHintFree(), c.lostBefore);
        for (int i = 0; i < c.hintsBefore; ++i)
            PressHintWatching(scene, true);
        // The button wears the price of its next press.
        EXPECT_EQ(Shown(button, "FreeTag"), hint->NextHintFree());
        EXPECT_EQ(Shown(button, "AdBadge"), !hint->NextHintFree());
        if (hint->NextHintFree()) shots::Shoot("towerkin_hint_shots", "hint_free_after_loss.png");

        const int videosBefore = scene.RewardedShows();
        scene.harness.RunFor(2);  // the notice of an earlier press fades
        PressHintWatching(scene, c.earned);
        EXPECT_EQ(scene.RewardedShows() - videosBefore, c.videos);
        EXPECT_EQ(hint->HandShown(), c.handShown);
        if (c.videos > 0 && !c.earned) {
            EXPECT_EQ(Notice(), GamePanelHint::AD_FAILED);
        }
        EXPECT_EQ(hint->NextHintFree(), c.freeAfter);
        EXPECT_TRUE(Shown(button, "AdBadge"));
    }
}

// The free hint belongs to the lost level: the next level starts at the video's price.
TEST(HintButton, AFreeHintIsNotCarriedToAnotherLevel) {
    AssetOverrides assets;
    assets.SetLevel(2, TRAP_FIRST_LOSES);
    HintScene scene(2);
    ASSERT_TRUE(scene.Settle());
    LoseTheTrapLevel(scene);
    ASSERT_TRUE(Hint()->NextHintFree());
    GamePlayManager::levelPending = 3;
    scene.Manager()->PlayGame();
    ASSERT_TRUE(scene.Settle());
    EXPECT_FALSE(Hint()->NextHintFree());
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
