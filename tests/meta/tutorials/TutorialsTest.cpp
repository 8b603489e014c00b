// The drag tutorials of the first two levels played through to the win, the weapon tutorial
// of the fifth level, and what the manager does with a tutorial it lacks or one that is done.

#include <gtest/gtest.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/FloorBase.h"
#include "level/LevelFixture.h"
#include "level_screens/HudFixture.h"
#include "meta/tutorials/PointHand.h"
#include "meta/tutorials/Tutorial.h"
#include "meta/tutorials/TutorialManager.h"
#include "meta/tutorials/TutorialUseWeapon.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"

namespace {

using platform::Vector3;

TutorialManager* Tutorials() {
    return SceneLookup::Find<TutorialManager>();
}

PointHand* Hand() {
    TutorialManager* m = Tutorials();
    Tutorial* t = m ? m->Current() : nullptr;
    return t ? t->gameObject()->GetComponentInChildren<PointHand>() : nullptr;
}

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

// The hand points from `from` to floor `floor` of tower `tower`, one unit above both.
void ExpectPointing(LevelScene& s, Vector3 from, int tower, int floor) {
    PointHand* hand = Hand();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->Showing()) << "tower " << tower << " floor " << floor;
    FloorBase* target = s.Tower(tower)->GetFloorByIndex(floor);
    ASSERT_NE(target, nullptr);
    ExpectNear(hand->start, from + Vector3{0, 1, 0}, "start");
    ExpectNear(hand->end, target->transform().GetPosition() + Vector3{0, 1, 0}, "end");
}

struct TutorialLevelScene : LevelScene {
    TutorialLevelScene() {
        TutorialManager::Register();
        AddCamera();
    }
    // Plays `level` until its preview is over, when the tutorial comes.
    void Start(int level) {
        Play(level);
        ASSERT_TRUE(harness.RunUntil(
            [this] { return Hero() && Hero()->STTHero() == HeroMain::Status::IDLE; }, 10));
        ASSERT_NE(Tutorials(), nullptr);
    }
};

// Level 0 as authored: the lower enemy (3) first, then the upper one (7) the hero can beat
// only after the first. The win ends the tutorial at once; its object goes 2 s later.
TEST(Tutorials, LevelZeroPointsLowerFloorThenUpperAndEndsWithTheWin) {
    TutorialLevelScene s;
    s.Start(0);
    EXPECT_EQ(Tutorials()->CurTutorial(), TutorialID::LEVEL0);
    EXPECT_EQ(s.Floor(1, 1)->lstCharBase.back()->Power(), 3);
    EXPECT_EQ(s.Floor(1, 0)->lstCharBase.back()->Power(), 7);
    ExpectPointing(s, s.Hero()->transform().GetPosition(), 1, 1);

    ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
    ExpectPointing(s, s.Hero()->transform().GetPosition(), 1, 0);

    platform::Ref<platform::Object> shown(Tutorials()->Current()->gameObject());
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    ASSERT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
    s.harness.RunFor(1.2);  // the win waits a second for the enemy's death
    EXPECT_FALSE(Tutorials()->HasTutorial());
    EXPECT_TRUE(shown) << "destroyed before its 2 s";
    s.harness.RunFor(2.2);
    EXPECT_FALSE(shown);
}

// Level 1: three pointings in turn, each from the hero's floor, each played as shown.
TEST(Tutorials, LevelOnePointsThreeFloorsInTurnFromTheHerosFloor) {
    TutorialLevelScene s;
    s.Start(1);
    EXPECT_EQ(Tutorials()->CurTutorial(), TutorialID::LEVEL1);
    struct Step {
        int tower, floor, power;
    };
    for (Step step : {Step{1, 0, 6}, Step{2, 1, 9}, Step{2, 0, 20}}) {
        SCOPED_TRACE(testing::Message() << "tower " << step.tower << " floor " << step.floor);
        FloorEnemy* floor = s.Floor(step.tower, step.floor);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->lstCharBase.front()->Power(), step.power);
        ExpectPointing(s, s.Hero()->Floor->transform().GetPosition(), step.tower, step.floor);
        ASSERT_TRUE(s.DropOn(floor));
    }
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
    s.harness.RunFor(1.2);
    EXPECT_FALSE(Tutorials()->HasTutorial());
}

// A lost level leaves the tutorial (and the shop closed); the next start shows it afresh.
TEST(Tutorials, ALostLevelKeepsItsTutorialUntilTheNextStart) {
    TutorialLevelScene s;
    s.Override(0, LevelJson(5, TowerOf({FloorOf({Piece(CharID::E_Bua, 9)}),
                                        FloorOf({Piece(CharID::E_Bua, 3)})})));
    s.Start(0);
    Tutorial* first = Tutorials()->Current();
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    ASSERT_EQ(s.Hero()->STTHero(), HeroMain::Status::DIE);
    s.harness.RunFor(3);
    EXPECT_TRUE(Tutorials()->HasTutorial());
    EXPECT_FALSE(Hand()->Showing());

    s.manager->Replay();
    s.harness.RunFrames(2);
    EXPECT_NE(Tutorials()->Current(), first);
    ExpectPointing(s, s.Hero()->transform().GetPosition(), 1, 1);
}

TEST(Tutorials, AMissingTutorialIsLoggedAndNothingShows) {
    platform::Harness harness;
    TutorialManager::Register();
    TutorialManager* manager = TutorialManager::Find();
    ASSERT_NE(manager, nullptr);
    platform::LogCapture log;
    bool completed = false;
    manager->ShowTutorial(TutorialID::LEVEL2, [&] { completed = true; });
    EXPECT_TRUE(log.Contains("[TutorialManager] Show tutorial LEVEL2 failed! Tutorialno found."));
    EXPECT_FALSE(manager->HasTutorial());
    EXPECT_FALSE(completed);
    // Its canvas draws in front of everything on the board, on the tutorial layer.
    auto* canvas = manager->canvas.Get(manager);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName(), "Tutorial");
    EXPECT_EQ(canvas->sortingOrder, 0);
}

TEST(Tutorials, ArrowTurnsTheWayTheHandGoes) {
    struct Case {
        Vector3 to;
        float degrees;
    };
    for (Case c : {Case{{2, 2, 0}, 45}, Case{{2, -2, 0}, -45}, Case{{0, 3, 0}, 90},
                   Case{{-1, 0, 0}, 180}, Case{{0, 0, 0}, 0}})
        EXPECT_NEAR(PointHand::ArrowAngle({0, 0, 0}, c.to), c.degrees, 1e-3)
            << c.to.x << "," << c.to.y;
}

// The weapon tutorial on the fifth level, for a player who has passed four levels.
struct WeaponTutorialScene : HudScene {
    explicit WeaponTutorialScene(int pref) : HudScene(4) {
        platform::Prefs::SetInt(TutorialUseWeapon::PREF_KEY, pref);
        TutorialManager::Register();
        AddCamera();
        Override(4, SmallLevel());
        Play(4);
    }
    platform::Button* WeaponButton() { return WeaponBlock()->BtnWeapon(); }
};

TEST(Tutorials, WeaponTutorialShowsOnlyUntilItHasBeenAnswered) {
    for (int pref : {0, 1}) {
        WeaponTutorialScene s(pref);
        bool shown = Tutorials() && Tutorials()->CurTutorial() == TutorialID::USEWEAPON;
        EXPECT_EQ(shown, pref == 0) << pref;
        auto* canvas = s.WeaponButton()->gameObject()->GetComponent<platform::Canvas>();
        EXPECT_EQ(canvas != nullptr, pref == 0) << "the button is lifted only while shown";
    }
}

// Either answer ends it for good: the weapon button (whose own offer runs too) or the dimmed
// background. Both are pressed with the pointer where they are on screen.
TEST(Tutorials, WeaponTutorialEndsOnTheButtonOrTheBackground) {
    for (bool onButton : {true, false}) {
        SCOPED_TRACE(onButton ? "button" : "background");
        WeaponTutorialScene s(0);
        ASSERT_EQ(Tutorials()->CurTutorial(), TutorialID::USEWEAPON);
        platform::Button* button = s.WeaponButton();
        s.NextRewarded(false);
        platform::Vector2 at =
            onButton ? platform::RectTransform::Of(button->gameObject())->ScreenPosition()
                     : platform::Vector2{platform::Screen::width() * 0.5f,
                                         platform::Screen::height() * 0.5f};
        auto& input = platform::InputDriver::Get();
        input.Press(at);
        input.Release(at);
        s.harness.RunFrames(4);
        EXPECT_FALSE(Tutorials()->HasTutorial());
        EXPECT_EQ(platform::Prefs::GetInt(TutorialUseWeapon::PREF_KEY), 1);
        EXPECT_EQ(button->gameObject()->GetComponent<platform::Canvas>(), nullptr);
        EXPECT_EQ(s.RewardedShows(), onButton ? 1 : 0);
        s.harness.RunFor(2.5);
        EXPECT_EQ(button->gameObject()->GetComponentInChildren<TutorialUseWeapon>(), nullptr);
    }
}

// A level start before the player answered (a replay) takes the tutorial away from
// the HUD entirely: no lifted button, no pointer left on it, and a later press of the button
// is only the offer, not an answer.
TEST(Tutorials, WeaponTutorialClearedByANewStartLeavesNothingOnTheHud) {
    WeaponTutorialScene s(0);
    platform::Button* button = s.WeaponButton();
    ASSERT_NE(button->gameObject()->GetComponentInChildren<platform::Canvas>(), nullptr);
    s.Override(4, SmallLevel());
    s.manager->Replay();
    s.harness.RunFrames(3);
    ASSERT_EQ(Tutorials()->CurTutorial(), TutorialID::USEWEAPON) << "shown again";
    Tutorials()->Clear();
    s.harness.RunFrames(2);
    EXPECT_EQ(button->gameObject()->GetComponentInChildren<platform::Canvas>(), nullptr);
    s.NextRewarded(false);
    HudScene::Press(button);
    s.harness.RunFrames(2);
    EXPECT_EQ(platform::Prefs::GetInt(TutorialUseWeapon::PREF_KEY), 0);
}

}  // namespace
