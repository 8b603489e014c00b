// The victory screen over a real level: what it shows for each pending level, and each of its
// payments: the amount, that it lands in the record only after its flight, once, and that the
// next level starts only then. A failed video leaves the screen as it was.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "level/LevelFixture.h"
#include "level/LevelServices.h"
#include "level_screens/SpinArrow.h"
#include "level_screens/VictoryPanel.h"
#include "meta/collection/CollectionController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/FakeAdMediation.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/ads/GameAds.h"
#include "support/Shots.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/ItemStackView.h"

namespace {

using platform::AdFormat;
using platform::FakeAdEvent;

// Each test opens the panel through Open with a chosen pending level, steps the level's harness
// and reads the coin total from the player's record. Payments are checked right after the press
// and again once the next level has started. The `Get(panel)` lookups need Open first, since
// `panel` is null until then.
class VictoryTest : public ::testing::Test {
protected:
    // The scripted SDK goes in at construction, so it is already in place when SetUp adds GameAds.
    VictoryTest()
        : sdk(platform::AdMediation::Use(std::make_unique<platform::FakeAdMediation>())) {}

    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        VictoryPanel::Register();
        platform::Scene& scene = level.harness.scene();
        platform::Object* canvas = ScreenKit::AddCanvas(scene, "Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        ASSERT_TRUE(frames->AddFrameTemplate(VictoryPanel::TEMPLATE_NAME));
        controller = platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
        scene.Create("GameAds")->AddComponent<GameAds>();
        level.Play(0);
        // The saved level the next one starts from; pending levels are set per test.
        Player().Level = 6;
    }

    PlayerData& Player() { return *LevelServices::Player(); }
    int Coins() { return LevelServices::Player()->GetItemSaveByItemId(ItemID::COIN).Amount(); }

    VictoryPanel* Open(int pendingLevel) {
        // The pending level is set before the push, so the panel finds it when it opens. A later
        // call replaces `panel` with whatever the new push returns.
        GamePlayManager::levelPending = pendingLevel;
        panel = frames->Push<VictoryPanel>();
        return panel;
    }
    SpinArrow* Arrow() { return panel->arrow.Get(panel); }
    // Steps until the arrow points at a field, and answers its multiplier.
    int WaitForField() {
        // The arrow gets up to two seconds to reach a field. This is an EXPECT because a gtest
        // ASSERT cannot be used in a function that returns a value; on a timeout the answer is 0.
        EXPECT_TRUE(level.harness.RunUntil([&] { return Arrow()->ViewCol() != nullptr; }, 2));
        return Arrow()->ViewCol() ? Arrow()->ViewCol()->Model().Amount() : 0;
    }
    // Null counts as not shown, and so does an active object under an inactive parent.
    bool Shown(platform::Object* o) { return o && o->activeInHierarchy(); }
    void ScriptVideo(bool earned) {
        // A video is ready in both scripts, so the unearned case fails when the video is displayed
        // and not for want of one.
        sdk.SetReady(AdFormat::Rewarded, true);
        if (earned)
            sdk.ScriptShows(AdFormat::Rewarded, {FakeAdEvent::Displayed,
                                                 FakeAdEvent::RewardReceived, FakeAdEvent::Hidden});
        else
            sdk.ScriptShows(AdFormat::Rewarded, {FakeAdEvent::DisplayFailed});
    }
    // Runs until the next level has started (the pending level is the saved one again).
    bool RunUntilNextLevel() {
        // Six is the level SetUp saves, and no test opens the panel with 6 pending, so a match
        // means the game has moved on. With 0 pending, for example, the value stays 0 through the
        // flight and then turns to 6. Answers false if that takes more than five seconds.
        return level.harness.RunUntil([&] { return GamePlayManager::levelPending == 6; }, 5);
    }

    LevelScene level;
    platform::FakeAdMediation& sdk;
    FrameManager* frames = nullptr;
    CollectionController* controller = nullptr;
    VictoryPanel* panel = nullptr;
};

TEST_F(VictoryTest, TheFirstTwoLevelsNeitherShowTheBadgeNorEverOfferDeclining) {
    // One flag settles two expectations: whether the video badge is shown and whether the decline
    // button ever appears. Levels 0 and 1 are free, 2 is the first paid by video, and 9 stands for
    // a later one.
    const struct {
        int pending;
        bool paidByVideo;
    } cases[] = {{0, false}, {1, false}, {2, true}, {9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pending);
        Open(c.pending);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel->adsOn.Get(panel)), c.paidByVideo);
        EXPECT_TRUE(Shown(panel->btn_Bonus.Get(panel)->gameObject()));
        EXPECT_FALSE(Shown(panel->btn_Nothanks.Get(panel)->gameObject()));
        // The two steps close in on a three-second delay: at 2.9 seconds the decline button must
        // still be hidden, and at 2.9 + 0.2 = 3.1 it must be there, unless the level is free.
        level.harness.RunFor(2.9);
        EXPECT_FALSE(Shown(panel->btn_Nothanks.Get(panel)->gameObject()));
        level.harness.RunFor(0.2);
        EXPECT_EQ(Shown(panel->btn_Nothanks.Get(panel)->gameObject()), c.paidByVideo);
        // Closing the panel and running a frame lets the next case start from a new opening, with
        // the decline button hidden again.
        panel->Hide(nullptr, true);
        level.harness.RunFrames(1);
    }
}

TEST_F(VictoryTest, AFreeBonusPaysTheFieldAfterItsFlightThenStartsTheNextLevel) {
    Open(0);
    int coins = Coins();
    int multiplier = WaitForField();
    ASSERT_GT(multiplier, 0);
    // Each step of the multiplier is worth 100 coins: a field of 3 reads "+300" on both labels and
    // adds 300 to the record below.
    std::string offer = fmt::format("+{}", multiplier * 100);
    EXPECT_EQ(panel->txt_bonus.Get(panel)->text(), offer);
    EXPECT_EQ(panel->txt_bonus2.Get(panel)->text(), offer);

    panel->OnBonus();
    panel->OnNothanks();  // a second press once paying has started pays nothing more
    EXPECT_TRUE(sdk.shows.empty()) << "no video on the first levels";
    EXPECT_FALSE(Arrow()->Swinging());
    EXPECT_EQ(Coins(), coins) << "nothing is paid before the coins have flown";
    // The level has not moved on either. By the time it does, the payment must already be in the
    // record.
    EXPECT_EQ(GamePlayManager::levelPending, 0);
    ASSERT_TRUE(RunUntilNextLevel());
    EXPECT_EQ(Coins(), coins + multiplier * 100);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // Two more seconds give a late second payment time to show, which the check at the start of
    // the next level could miss.
    level.harness.RunFor(2);
    EXPECT_EQ(Coins(), coins + multiplier * 100);
}

TEST_F(VictoryTest, AVideoBonusPaysOnlyWhenEarnedAndAFailureLeavesTheScreenAsItWas) {
    Open(2);
    level.harness.RunFrames(3);  // the ad manager has made its first loads
    // Taken before either press, so the failed try and the paid one are measured against the same
    // total.
    int coins = Coins();
    int multiplier = WaitForField();

    ScriptVideo(false);
    panel->OnBonus();
    level.harness.RunFor(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(panel->btn_Bonus.Get(panel)->gameObject()));
    EXPECT_FALSE(Arrow()->Swinging()) << "held on its field";
    // If the arrow stood on a field of 2, it must still stand there after the failure, and the
    // second press must pay 200.
    EXPECT_EQ(Arrow()->ViewCol()->Model().Amount(), multiplier);

    ScriptVideo(true);
    panel->OnBonus();
    ASSERT_TRUE(RunUntilNextLevel());
    EXPECT_EQ(Coins(), coins + multiplier * 100) << "the same field is offered again";
    // The failed try counts as a show too, one for each press.
    EXPECT_EQ(sdk.shows.size(), 2u);
}

TEST_F(VictoryTest, DecliningPaysExactlyOneHundred) {
    Open(2);
    int coins = Coins();
    // Just past the three seconds after which the decline button appears.
    level.harness.RunFor(3.1);
    panel->OnNothanks();
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel goes at once";
    // The panel is already inactive while the coins are still to come, so the flight and the
    // payment must finish without it. The 100 paid in the end does not depend on the arrow's
    // field.
    EXPECT_EQ(Coins(), coins);
    ASSERT_TRUE(RunUntilNextLevel());
    EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(VictoryTest, ABonusPressBeforeTheArrowHasPointedAtAFieldIsIgnored) {
    Open(0);
    // No frame has run since the push, so the arrow has no field yet. Stepping the harness before
    // this line would take away the case being tested.
    ASSERT_EQ(Arrow()->ViewCol(), nullptr);
    int coins = Coins();
    panel->OnBonus();
    level.harness.RunFor(2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // An ignored press must not stop the arrow either, or the player would be left without a field
    // to press for.
    EXPECT_TRUE(Arrow()->Swinging());
}

TEST_F(VictoryTest, TheGoldRimStandsOnTheFieldTheArrowPointsAt) {
    auto rimAt = [&] { return panel->rim.Get(panel); };
    // The second round opens the screen after a close, to show that the rim is hidden again and
    // does not keep the last field of the round before.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open(0);
        ASSERT_NE(rimAt(), nullptr);
        EXPECT_FALSE(Shown(rimAt()->gameObject())) << "no field pointed at yet";
        std::set<std::string> visited;
        for (int frame = 0; frame < 120; ++frame) {
            level.harness.RunFrames(1);
            ItemStackView* field = Arrow()->ViewCol();
            // Frames before the first field have nothing to compare. The count after the loop
            // keeps the test from passing when too many frames are skipped.
            if (!field) continue;
            // Names go into a set, so a field the arrow crosses several times counts once.
            visited.insert(field->gameObject()->name);
            ASSERT_TRUE(Shown(rimAt()->gameObject()));
            auto* fieldRect = field->GetComponent<platform::RectTransform>();
            EXPECT_EQ(rimAt()->anchoredPosition(), fieldRect->anchoredPosition())
                << field->gameObject()->name;
        }
        EXPECT_GE(visited.size(), 4u) << "the arrow swept the bar";
        panel->Hide(nullptr, true);
        level.harness.RunFrames(1);
    }
}

TEST_F(VictoryTest, TheScreenMidSwingIsPictured) {
    Open(2);
    int multiplier = WaitForField();
    // The arrow may reach another field in these 0.4 seconds, so the label is compared at the end
    // with the field read afresh and not with `multiplier`.
    level.harness.RunFor(0.4);
    platform::FrameCapture shot = shots::Shoot("towerkin_victory_shots", "victory_mid_swing.png");
    // The bonus button's green face, in the lower half, left of the video badge.
    platform::Vector2 bonus = platform::RectTransform::Of(panel->btn_Bonus.Get(panel)->gameObject())
                                  ->ScreenRect()
                                  .center();
    EXPECT_TRUE(shot.IsNear(static_cast<int>(bonus.x) - 100, static_cast<int>(bonus.y),
                            platform::Color::FromHex(Palette::GREEN), 0.1f));
    EXPECT_GT(multiplier, 0);
    EXPECT_EQ(panel->txt_bonus2.Get(panel)->text(),
              fmt::format("+{}", Arrow()->ViewCol()->Model().Amount() * 100));
}

TEST_F(VictoryTest, ForALevelWithAPrincessSheDancesInTheConfettiMidSwing) {
    GamePlayManager::levelPending = 10;  // an authored level with the princess to rescue
    // SetUp left level 0 in play, so level 10 is started first and the panel opened over it.
    level.manager->PlayGame();
    level.harness.RunFrames(2);
    Open(10);
    platform::Object* girl = panel->girl.Get(panel);
    ASSERT_TRUE(Shown(girl));
    auto* figure = girl->GetComponent<platform::SkeletonAnimation>();
    ASSERT_TRUE(figure && figure->valid());
    WaitForField();
    // Gives the confetti time to fill the air before its particles are counted.
    level.harness.RunFor(0.4);
    EXPECT_EQ(figure->state().GetCurrent(0).animationName(), "dance");
    std::vector<platform::ParticleSystem*> confetti;
    panel->particleEfx.Get(panel)->GetComponentsInChildren(confetti);
    ASSERT_EQ(confetti.size(), 2u);
    for (platform::ParticleSystem* particles : confetti)
        EXPECT_GT(particles->particleCount(), 0);
    shots::Shoot("towerkin_victory_shots", "victory_princess_mid_swing.png");

    // Closed, nothing is left in the air for the next opening.
    panel->Hide(nullptr, true);
    // No frame runs between the Hide and this count, so the particles must be gone as soon as it
    // returns.
    for (platform::ParticleSystem* particles : confetti)
        EXPECT_EQ(particles->particleCount(), 0);
}

TEST_F(VictoryTest, ThePrincessCheersOnlyForALevelThatHeldOne) {
    auto levelWith = [](CharID piece) {
        LevelData data;
        data.lstTowerData.resize(2);
        data.lstTowerData[1].lstFloorData.resize(2);
        // The piece sits last on the last floor of the last tower, behind another piece, with the
        // earlier tower and floor left empty. A search that stopped at the first entries would
        // miss it.
        data.lstTowerData[1].lstFloorData[1].lstCharData = {CharData(CharID::E_NORMAL, 3),
                                                            CharData(piece, 0)};
        return data;
    };
    EXPECT_TRUE(VictoryPanel::HasPrincess(levelWith(CharID::PRINCESS)));
    EXPECT_FALSE(VictoryPanel::HasPrincess(levelWith(CharID::KEY)));
    EXPECT_FALSE(VictoryPanel::HasPrincess(LevelData{}));
}

}  // namespace

TEST_F(VictoryTest, BothCountersStandAboveThePanelWhileItIsOpen) {
    // At their in-level places the key counter would stand on the panel.
    auto place = [&](platform::ChildRef<platform::RectTransform>& counter) {
        return counter.Get(controller)->anchoredPosition();
    };
    Open(2);
    level.harness.RunFor(0.1);
    EXPECT_EQ(place(controller->coinAmount), controller->posHome);
    EXPECT_EQ(place(controller->keyAmount), controller->posHomeKey);
    // The places are read with no frame run after the Hide, so both counters must be back before
    // it returns.
    panel->Hide(nullptr, true);
    EXPECT_EQ(place(controller->coinAmount), controller->posGame);
    EXPECT_EQ(place(controller->keyAmount), controller->posGameKey);
}
