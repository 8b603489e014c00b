// The hero's drag input through the real level scene and the pointer: when a touch becomes a
// drag or a flick, the floors lighting up under the finger, where a release sends the hero,
// and his drop onto a floor.

#include <gtest/gtest.h>

#include <string>

#include "DragFixture.h"
#include "level/HeroMove.h"
#include "level/HeroSound.h"
#include "level/HeroSpine.h"
#include "level/SwipeDetector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace drag_test {
namespace {

using enum CharID;
using platform::Vector2;

// Level 2 with the hero already on the enemy tower's bottom floor, facing a piece of 5 after
// beating the 1 (from level 2 on he waits for the player after each piece). A top floor of 3
// stands above.
void HeroFacingAPiece(DragScene& s) {
    s.PlayLevel(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)}),
                                          FloorOf({Piece(E_Bua, 5), Piece(E_Riu, 1)})})));
    ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
    ASSERT_EQ(s.Hero()->Cur_Power, 11);
    ASSERT_EQ(s.Floor(1, 1)->lstCharBase.size(), 1u);
}

const std::string kTwoFloors =
    LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)}), FloorOf({Piece(E_Bua, 1)})}));

TEST(HeroTourch, OnAPieceFreeFloorTheDragStartsAtThePressAndLightsTheFloors) {
    DragScene s;
    s.PlayLevel(2, kTwoFloors);
    HeroTourch* touch = s.Touch();
    platform::Object* marker = touch->trainRender.Get(touch);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeSelf()) << "hidden until a drag starts";
    FloorEnemy* own = s.OwnFloor();
    FloorEnemy* top = s.Floor(1, 0);
    FloorEnemy* bottom = s.Floor(1, 1);

    TourchLog events;
    Vector2 finger = touch->TouchPoint();
    s.PressHero();
    EXPECT_TRUE(s.Hero()->IsHeroHolder());
    EXPECT_EQ(touch->styleMove, HeroTourchEnum::DRAG_VER);
    ASSERT_GE(events.seen.size(), 2u);
    EXPECT_TRUE(events.seen[0].holding);
    EXPECT_EQ(events.seen[0].floor, nullptr) << "the drag's start names no floor";
    EXPECT_EQ(events.seen[1].floor, own) << "then the floor under the finger";
    EXPECT_TRUE(SoundPlaying(touch->musicSelect));
    EXPECT_TRUE(marker->activeSelf());
    platform::Vector3 at = s.Hero()->transform().GetPosition();
    EXPECT_NEAR(at.x, finger.x + touch->offset.x, 0.05f);
    EXPECT_NEAR(at.y, finger.y + touch->offset.y, 0.05f) << "lifted above the finger";
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE) << "idle while dragged";
    // The hero's own tower never lights; every enemy floor is tinted.
    EXPECT_FALSE(DragScene::Glow(own) || DragScene::Pupple(own));
    EXPECT_TRUE(DragScene::Pupple(top) && DragScene::Pupple(bottom));

    s.MoveFinger(DragScene::Over(bottom));
    EXPECT_TRUE(DragScene::Glow(bottom));
    EXPECT_FALSE(DragScene::Pupple(bottom));
    EXPECT_TRUE(DragScene::Pupple(top));
    EXPECT_FALSE(DragScene::Glow(top));
    EXPECT_EQ(events.seen.back().floor, bottom);

    s.ReleaseFinger();
    EXPECT_FALSE(events.seen.back().holding);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(s.Hero()->IsHeroHolder());
    for (FloorEnemy* f : {own, top, bottom})
        EXPECT_FALSE(DragScene::Glow(f) || DragScene::Pupple(f));
    EXPECT_EQ(s.Hero()->Floor.Get(), bottom) << "sent to the floor he was let go over";
    ASSERT_TRUE(s.Settle());
    EXPECT_EQ(s.Hero()->Cur_Power, 11);
}

TEST(HeroTourch, WithAPieceOnHisFloorOnlyAFlickToTheRightMovesHimOn) {
    enum Outcome { Flick, Drag, Undecided };
    struct Case {
        const char* name;
        Vector2 move;  // world units from the press
        Outcome outcome;
    };
    const Case cases[] = {
        {"right past the distance", {1.5f, 0}, Flick},
        {"right and nearly as far up", {1.25f, 1.2f}, Flick},
        {"right within the distance", {0.6f, 0.2f}, Undecided},
        {"left", {-1.5f, 0}, Drag},
        {"more up than right", {0.5f, 1.5f}, Drag},
        {"down", {0, -0.8f}, Drag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene s;
        HeroFacingAPiece(s);
        HeroTourch* touch = s.Touch();
        TourchLog events;
        Vector2 start = touch->TouchPoint();
        s.PressHero();
        EXPECT_TRUE(events.seen.empty()) << "undecided while the finger rests";
        s.MoveFinger(start + c.move);
        switch (c.outcome) {
            case Flick:
                EXPECT_FALSE(touch->IsBeingHold());
                EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::ACTION);
                s.ReleaseFinger();
                EXPECT_TRUE(events.seen.empty()) << "a flick raises no drag event";
                ASSERT_TRUE(s.Settle());
                EXPECT_EQ(s.Hero()->Cur_Power, 16);
                EXPECT_FALSE(DragScene::Pupple(s.Floor(1, 0)));
                break;
            case Drag:
                EXPECT_TRUE(touch->IsBeingHold());
                EXPECT_EQ(touch->styleMove, HeroTourchEnum::DRAG_VER);
                EXPECT_TRUE(events.AnyHolding());
                EXPECT_TRUE(DragScene::Pupple(s.Floor(1, 0)) || DragScene::Glow(s.Floor(1, 0)));
                break;
            case Undecided:
                EXPECT_TRUE(touch->IsBeingHold());
                EXPECT_EQ(touch->styleMove, HeroTourchEnum::NONE);
                EXPECT_TRUE(events.seen.empty());
                EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE);
                break;
        }
    }
}

TEST(HeroTourch, ATapPutsHimBackToDealWithHisFloorButIsIgnoredWhileHeIsBusy) {
    {
        DragScene s;
        HeroFacingAPiece(s);
        TourchLog events;
        ASSERT_TRUE(s.Gestures().Tap());
        s.FinishGesture();
        ASSERT_EQ(events.seen.size(), 1u) << "only the release step's notice";
        EXPECT_FALSE(events.seen[0].holding);
        EXPECT_EQ(s.Hero()->Floor.Get(), s.Floor(1, 1));
        ASSERT_TRUE(s.Settle());
        EXPECT_EQ(s.Hero()->Cur_Power, 16) << "put back, he dealt with the piece he faced";
    }
    {
        // Busy with a piece: the whole touch is ignored.
        DragScene s;
        HeroFacingAPiece(s);
        s.Hero()->HandleFloor();
        ASSERT_EQ(s.Hero()->STTHero(), HeroMain::Status::ACTION);
        TourchLog events;
        s.PressHero();
        s.ReleaseFinger();
        EXPECT_TRUE(events.seen.empty());
        EXPECT_FALSE(s.Touch()->IsBeingHold());
    }
}

TEST(HeroTourch, ATouchOnAFullScreenAdIsTheAdsNotTheHeros) {
    DragScene s;
    s.PlayLevel(2, kTwoFloors);
    auto& ads = platform::HouseAdPlayer::Current();
    platform::HouseAdShow interstitial;
    interstitial.closableAfterSeconds = platform::HouseAdPlayer::INTERSTITIAL_CLOSE_SECONDS;
    ASSERT_TRUE(ads.Play(interstitial));
    TourchLog events;
    s.PressHero();
    s.ReleaseFinger();
    EXPECT_TRUE(events.seen.empty());
    EXPECT_FALSE(s.Touch()->IsBeingHold());
    // Once the ad is gone (headless, it closes when a player first could) the hero answers.
    ASSERT_TRUE(s.harness.RunUntil([&]() { return !ads.IsShowing(); }, 3));
    s.PressHero();
    EXPECT_TRUE(s.Touch()->IsBeingHold());
    s.ReleaseFinger();
}

TEST(HeroTourch, ReleaseOverAnUnlockedFloorSendsHimThereOtherwiseBack) {
    enum Target { HisFloor, LockedFloor, EmptySpace };
    struct Case {
        const char* name;
        Target target;
        bool movesOn;  // he deals with the piece on his floor
    };
    for (Case c :
         {Case{"his own floor", HisFloor, true}, Case{"a locked floor", LockedFloor, false},
          Case{"empty space", EmptySpace, false}}) {
        SCOPED_TRACE(c.name);
        DragScene s;
        // The hero on the bottom floor facing a 5; the top floor is locked by a chain.
        s.PlayLevel(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(CHAIN, 0)}),
                                              FloorOf({Piece(E_Bua, 5), Piece(E_Riu, 1)})})));
        ASSERT_TRUE(s.DropOn(s.Floor(1, 1)));
        FloorEnemy* his = s.Floor(1, 1);
        FloorEnemy* locked = s.Floor(1, 0);
        ASSERT_FALSE(locked->IsUnLock());
        HeroTourch* touch = s.Touch();
        Vector2 start = touch->TouchPoint();
        Vector2 to = c.target == HisFloor      ? DragScene::Over(his)
                     : c.target == LockedFloor ? DragScene::Over(locked)
                                               : Vector2{0, 8};
        s.PressHero();
        s.MoveFinger(start + Vector2{0, 1});  // up first: a drag, not a flick
        s.MoveFinger(to);
        if (c.target == LockedFloor) {
            EXPECT_TRUE(DragScene::Glow(locked)) << "lit all the same";
        }
        s.ReleaseFinger();
        EXPECT_EQ(s.Hero()->Floor.Get(), his);
        EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::SELECT) << "dropping back";
        ASSERT_TRUE(s.Settle());
        platform::Vector3 back = s.Hero()->transform().GetPosition();
        EXPECT_NEAR(back.y, his->DropPoint().y, 0.01f) << "back on his floor";
        EXPECT_EQ(s.Hero()->Cur_Power, c.movesOn ? 16 : 11);
        EXPECT_EQ(locked->lstCharBase.size(), 2u);
    }
}

TEST(HeroTourch, TheMarkerStandsAllThroughTheDragWhereTheReleasePutsHim) {
    enum Target { OtherFloor, HisFloor, LockedFloor, EmptySpace };
    struct Case {
        const char* name;
        Target target;
        bool landsThere;  // on the floor under the finger, else back on his own
    };
    for (Case c :
         {Case{"another floor", OtherFloor, true}, Case{"his own floor", HisFloor, true},
          Case{"a locked floor", LockedFloor, false}, Case{"empty space", EmptySpace, false}}) {
        SCOPED_TRACE(c.name);
        DragScene s;
        // The hero on the first enemy tower's floor facing a 5; beside it a tower whose top
        // floor is locked by a chain and whose bottom floor is free.
        s.PlayLevel(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 5), Piece(E_Riu, 1)})}) + "," +
                                         TowerOf({FloorOf({Piece(E_Bua, 1), Piece(CHAIN, 0)}),
                                                  FloorOf({Piece(E_Bua, 2)})})));
        ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
        FloorEnemy* his = s.Floor(1, 0);
        FloorEnemy* locked = s.Floor(2, 0);
        FloorEnemy* other = s.Floor(2, 1);
        ASSERT_TRUE(his && locked && other && !locked->IsUnLock());
        HeroTourch* touch = s.Touch();
        platform::Object* marker = touch->trainRender.Get(touch);
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->activeSelf()) << "hidden until a drag";
        FloorEnemy* under = c.target == OtherFloor    ? other
                            : c.target == HisFloor    ? his
                            : c.target == LockedFloor ? locked
                                                      : nullptr;
        Vector2 to = under ? DragScene::Over(under) : Vector2{0, 8};
        s.PressHero();
        s.MoveFinger(touch->TouchPoint() + Vector2{0, 1});  // up first: a drag, not a flick
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_EQ(touch->MarkedFloor(), his) << "at first, his own floor";
        s.MoveFinger(to);

        FloorEnemy* expected = c.landsThere ? under : his;
        EXPECT_EQ(touch->MarkedFloor(), expected);
        EXPECT_TRUE(marker->activeSelf());
        platform::Vector3 at = marker->transform().GetPosition();
        platform::Vector3 landing = expected->DropPoint();
        EXPECT_NEAR(at.x, landing.x, 1e-3);
        EXPECT_NEAR(at.y, landing.y, 1e-3);
        // The marker lies inside the marked floor, the hero is drawn clear of the finger.
        auto* arrow = marker->transform().Find("arrow");
        ASSERT_NE(arrow, nullptr);
        const platform::ColliderShape probe =
            expected->GetComponent<platform::Collider2D>()->WorldShape();
        EXPECT_GT(arrow->GetPosition().y, probe.min.y);
        EXPECT_LT(arrow->GetPosition().y + 1.55f, probe.max.y);
        EXPECT_GT(s.Hero()->transform().GetPosition().y, to.y) << "his feet above the fingertip";

        s.ReleaseFinger();
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_EQ(touch->MarkedFloor(), nullptr);
        EXPECT_EQ(s.Hero()->Floor.Get(), expected) << "he drops where the marker stood";
        ASSERT_TRUE(s.Settle());
    }
}

TEST(HeroTourch, TheDropFallsTwoUnitsInHalfASecondThenLandsBeforeIdle) {
    DragScene s;
    s.PlayLevel(2, kTwoFloors);
    HeroMain* hero = s.Hero();
    HeroMove* move = hero->GetComponent<HeroMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_FLOAT_EQ(move->DropSeconds(), 0.5f);
    // Let go over open sky: he drops back onto his place.
    platform::Vector3 landing = s.OwnFloor()->DropPoint();
    ASSERT_TRUE(s.Gestures().DragTo(Vector2{0, 8}));
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return hero->STTHero() == HeroMain::Status::SELECT; }, 2));
    platform::Vector3 top = hero->transform().GetPosition();
    EXPECT_NEAR(top.x, landing.x, 0.01f);
    EXPECT_NEAR(top.y, landing.y + 2, 0.01f) << "starts 2 units above";

    auto* figure = hero->Spine()->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->state().GetCurrent(0).animationName(), hero->Hr_Spine()->animDrop);
    double fell = 0;
    while (hero->transform().GetPosition().y > landing.y + 1e-3f && fell < 2) {
        s.harness.RunFrames(1);
        fell += platform::Harness::kStep;
    }
    EXPECT_NEAR(fell, 0.5, 1.5 * platform::Harness::kStep);
    // Landed: smoke, the landing sound and the landing animation, still not idle.
    EXPECT_GT(move->smoke.Get(move)->particleCount(), 0);
    EXPECT_TRUE(SoundPlaying(hero->Hr_Sound()->sounDropEnd));
    EXPECT_EQ(hero->STTHero(), HeroMain::Status::SELECT);
    EXPECT_EQ(figure->state().GetCurrent(0).animationName(), hero->Hr_Spine()->animDropEnd);
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return hero->STTHero() != HeroMain::Status::SELECT; }, 2));
    EXPECT_EQ(hero->STTHero(), HeroMain::Status::IDLE);
    EXPECT_EQ(figure->state().GetCurrent(0).animationName(), hero->animIdle);
    EXPECT_EQ(hero->Floor.Get(), s.OwnFloor());
}

TEST(HeroTourch, AHeroSetToWorkWhileFallingKeepsWorkingWhenHeLands) {
    DragScene s;
    HeroFacingAPiece(s);
    HeroMain* hero = s.Hero();
    hero->DropTarget(s.Floor(1, 1)->DropPoint(), nullptr);
    hero->HandleFloor();
    ASSERT_TRUE(s.Settle());
    EXPECT_EQ(hero->Cur_Power, 16) << "the landing did not cancel the fight";
}

// A weapon is destroyed once taken; the enemy behind it must still face the hero.
TEST(HeroTourch, OnLevelOneADropOnAWeaponAndAnEnemyTakesBoth) {
    DragScene s;
    s.PlayLevel(1, LevelJson(4, TowerOf({FloorOf({Piece(E_Bua, 6), Piece(W_Kiem1, 3)})})));
    FloorEnemy* floor = s.Floor(1, 0);
    ASSERT_TRUE(s.Gestures().DragTo(floor));
    s.FinishGesture();
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::WIN; }, 20));
    EXPECT_EQ(s.Hero()->Cur_Power, 13);
}

// A swipe detector in the scene: a swipe to the right anywhere moves the idle hero on; a drag of
// the hero to the right is a drag, never also such a swipe.
TEST(HeroTourch, ASwipeRightMovesTheIdleHeroOnButNotDuringADrag) {
    for (bool right : {true, false}) {
        DragScene s;
        HeroFacingAPiece(s);
        s.harness.scene().Create("swipes")->AddComponent<SwipeDetector>();
        Vector2 from{0, 6};  // open sky, away from the hero
        platform::InputDriver::Get().Press(DragScene::Screen(from));
        s.harness.RunFrames(1);
        s.MoveFinger(from + Vector2{right ? 2.f : -2.f, 0});
        s.ReleaseFinger();
        ASSERT_TRUE(s.Settle());
        EXPECT_EQ(s.Hero()->Cur_Power, right ? 16 : 11) << right;
    }
    DragScene s;
    HeroFacingAPiece(s);
    s.harness.scene().Create("swipes")->AddComponent<SwipeDetector>();
    FloorEnemy* his = s.Floor(1, 1);
    // Up onto the floor above and across it to the right: swipes up and right along the way.
    ASSERT_TRUE(s.Gestures().DragTo(DragScene::Over(s.Floor(1, 0)) + Vector2{2, 0}));
    bool setOff = false;
    ASSERT_TRUE(s.harness.RunUntil([&]() {
        setOff = setOff || s.Hero()->STTHero() == HeroMain::Status::ACTION;
        return !s.Gestures().Busy();
    }));
    EXPECT_FALSE(setOff) << "the swipes of the drag did not set him off";
    EXPECT_EQ(s.Hero()->Floor.Get(), s.Floor(1, 0));
    EXPECT_EQ(his->lstCharBase.size(), 1u) << "the piece he left stays";
    // A replayed level makes a new hero: only the live one listens to swipes.
    s.manager->Replay();
    s.harness.RunFrames(3);
    EXPECT_EQ(SwipeDetector::OnSwipe.listenerCount(), 1);
}

TEST(SwipeDetector, ReportsEachStretchBeyondTheThresholdInItsDirection) {
    using enum SwipeDirection;
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // finger positions after the press at (100, 100)
        bool onlyAfterRelease;
        std::vector<SwipeDirection> expected;
        // The last swipe runs from where the finger is back to where its stretch began
        // (checked when given).
        Vector2 lastStart{}, lastEnd{};
    };
    const Case cases[] = {
        {"right", {{130, 100}}, false, {Right}},
        {"left", {{70, 100}}, false, {Left}},
        {"up (screen y grows upward)", {{100, 130}}, false, {Up}},
        {"down", {{105, 70}}, false, {Down}},
        {"a diagonal is horizontal", {{125, 125}}, false, {Right}},
        {"the threshold itself is not enough", {{120, 100}}, false, {}},
        {"three stretches of 25",
         {{125, 100}, {150, 100}, {175, 100}},
         false,
         {Right, Right, Right}},
        {"small steps add up once",
         {{110, 100}, {121, 100}, {130, 100}},
         false,
         {Right},
         {121, 100},
         {100, 100}},
        {"right then back left", {{130, 100}, {100, 100}}, false, {Right, Left}},
        {"only the release counts", {{125, 100}, {150, 100}, {175, 100}}, true, {Right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Harness harness;
        auto* detector = harness.scene().Create("swipes")->AddComponent<SwipeDetector>();
        detector->detectSwipeOnlyAfterRelease = c.onlyAfterRelease;
        std::vector<SwipeData> seen;
        platform::ListenerId id =
            SwipeDetector::OnSwipe.AddListener([&](const SwipeData& d) { seen.push_back(d); });
        auto& driver = platform::InputDriver::Get();
        driver.Press({100, 100});
        for (Vector2 m : c.moves)
            driver.MoveTo(m);
        driver.Release();
        harness.RunFrames(static_cast<int>(c.moves.size()) + 3);
        SwipeDetector::OnSwipe.RemoveListener(id);
        ASSERT_EQ(seen.size(), c.expected.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i].Direction, c.expected[i]) << i;
        if (c.lastStart != Vector2{} && !seen.empty()) {
            EXPECT_EQ(seen.back().StartPosition, c.lastStart);
            EXPECT_EQ(seen.back().EndPosition, c.lastEnd);
        }
    }
}

}  // namespace
}  // namespace drag_test
