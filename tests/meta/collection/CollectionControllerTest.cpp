// The reward fly-in: how many icons fly, to which counter, and that the payment riding on a
// flight arrives once, only after the flight has landed, whatever happens meanwhile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/GameDataFixture.h"
#include "meta/collection/CollectionController.h"
#include "meta/collection/CollectionItem.h"
#include "meta/collection/CollectionPack.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "support/Shots.h"

namespace {

using platform::Vector3;

// Keeps one controller and one data manager for a whole test, even across scene changes, and
// counts in paid how often a payment callback has run.
class CollectionTest : public GameDataFixture {
protected:
    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        // The two scenes are empty. They exist so that tests can change between them and see the
        // controller react to the scene number.
        h.engine().RegisterScene(1, "Home", [](platform::Scene&) {});
        h.engine().RegisterScene(2, "Level", [](platform::Scene&) {});
        data = StartDataManager();
        // The data manager and the controller are both kept through scene loads, because a flight
        // begun in one scene must still find its counter and the player's items in the next.
        platform::Object::DontDestroyOnLoad(data->gameObject());
        auto* templ = CollectionController::BuildTemplate()->GetComponent<CollectionController>();
        controller = platform::Instantiate(templ);
        platform::Object::DontDestroyOnLoad(controller->gameObject());
        h.RunFrames(1);
    }

    int Coins() { return data->PlayerData().GetItemSaveByItemId(ItemID::COIN).Amount(); }
    int Keys() { return data->PlayerData().GetItemSaveByItemId(ItemID::KEY).Amount(); }

    // A callback that pays `reward` and counts how often it ran.
    CollectionController::Callback Pay(ItemStack reward) {
        // The reward is copied into the callback, which runs long after the caller's argument is
        // gone. It need not equal the stack that flies: a test may send 1 coin and pay 10, which
        // shows that the amount comes from the callback.
        return [this, reward] {
            ++paid;
            data->PlayerData().AddItem(reward);
        };
    }

    CollectionPack* CoinPack() { return controller->packItem.Get(controller); }
    CollectionPack* KeyPack() { return controller->packItemKey.Get(controller); }

    // Steps until the payment ran (or `seconds` passed), noting the icons' largest number in
    // the air and which counters pulsed.
    struct Watch {
        int mostInFlight = 0;
        bool coinPulsed = false;
        bool keyPulsed = false;
    };
    // Call it with paid at 0, otherwise it can stop before the new flight has landed. It also
    // returns when the time runs out, so callers check paid themselves.
    Watch RunUntilPaid(double seconds = 5) {
        Watch w;
        h.RunUntil(
            [&] {
                // The condition is evaluated as the harness steps, which makes it the place to
                // sample values that last a few frames only. A counter counts as pulsing above
                // 1.05 times its size.
                w.mostInFlight = std::max(w.mostInFlight, controller->InFlight());
                w.coinPulsed |= CoinPack()->transform().localScale.x > 1.05f;
                w.keyPulsed |= KeyPack()->transform().localScale.x > 1.05f;
                return paid > 0 && controller->InFlight() == 0;
            },
            seconds);
        return w;
    }

    DataManager* data = nullptr;
    CollectionController* controller = nullptr;
    int paid = 0;
};

struct StackCase {
    ItemStack stack;
    int icons;
    bool toKeyCounter;
};

TEST_F(CollectionTest, IconsFlyToTheStacksCounterAndPayOnceAfterTheLastLands) {
    // Small stacks fly one icon per unit, 3 coins as 3 icons. The 500 coins fly as just 5, while
    // the payment is still the full 500.
    const StackCase cases[] = {
        {ItemStack(ItemID::COIN, 1), 1, false},
        {ItemStack(ItemID::COIN, 3), 3, false},
        {ItemStack(ItemID::COIN, 500), 5, false},
        {ItemStack(ItemID::KEY, 2), 2, true},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.stack.Amount());
        // The cases share one controller, so the count is reset and gains are measured from the
        // amounts held now.
        paid = 0;
        int coins = Coins(), keys = Keys();
        controller->StartCollection(c.stack, Vector3(270, 300, 0), Pay(c.stack));
        h.RunFor(0.3);
        // Mid-flight: nothing is paid yet.
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(Coins(), coins);
        Watch w = RunUntilPaid();
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(w.mostInFlight, c.icons);
        // The counter of the other item must stay still, so both flags are compared in each case.
        EXPECT_EQ(w.keyPulsed, c.toKeyCounter);
        EXPECT_EQ(w.coinPulsed, !c.toKeyCounter);
        int gained = c.toKeyCounter ? Keys() - keys : Coins() - coins;
        EXPECT_EQ(gained, c.stack.Amount());
        // Another second passes so that a late second payment would be noticed.
        h.RunFor(1);
        EXPECT_EQ(paid, 1) << "a payment runs once";
    }
}

TEST_F(CollectionTest, NothingToFlyMeansNoIconAndNoCallback) {
    // Zero is tried through StartCollection and a negative amount through GetItem, so both ways in
    // are covered.
    controller->StartCollection(ItemStack(ItemID::COIN, 0), Vector3(100, 100, 0),
                                Pay(ItemStack(ItemID::COIN, 0)));
    controller->GetItem(ItemStack(ItemID::COIN, -5), Pay(ItemStack(ItemID::COIN, -5)));
    h.RunFor(2);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(controller->InFlight(), 0);
    // The backdrop does not stay up waiting for a landing that never comes.
    EXPECT_FALSE(controller->backGround.Get(controller)->activeSelf());
}

TEST_F(CollectionTest, FromTheMiddleTheBackdropStaysUntilTheLastOfEveryFlightLands) {
    int coins = Coins();
    // Two flights share one backdrop: 300 coins and a single key. Which lands first does not
    // matter here.
    controller->GetItem(ItemStack(ItemID::COIN, 300), Pay(ItemStack(ItemID::COIN, 300)));
    controller->GetItem(ItemStack(ItemID::KEY, 1), Pay(ItemStack(ItemID::KEY, 1)));
    platform::Object* dim = controller->backGround.Get(controller);
    EXPECT_TRUE(dim->activeSelf());
    // Waits for the moment when exactly one payment has run. The two landings must fall in
    // different steps, or the count would go straight from 0 to 2 and this wait would time out.
    ASSERT_TRUE(h.RunUntil([&] { return paid == 1; }, 5));
    EXPECT_TRUE(dim->activeSelf()) << "the other flight is still under the backdrop";
    ASSERT_TRUE(h.RunUntil([&] { return paid == 2; }, 5));
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_EQ(Coins(), coins + 300);
}

TEST_F(CollectionTest, QuickArrivalsOnOneCounterEachPay) {
    // The second stack lands while the counter still pulses for the first: the pulse is cut
    // short, and the payment it carried must not be dropped with it.
    controller->StartCollection(ItemStack(ItemID::COIN, 1), Vector3(270, 500, 0),
                                Pay(ItemStack(ItemID::COIN, 10)));
    h.RunFrames(1);
    controller->StartCollection(ItemStack(ItemID::COIN, 1), Vector3(270, 500, 0),
                                Pay(ItemStack(ItemID::COIN, 20)));
    // Read after both flights have started but before either lands, so the whole gain is counted.
    int coins = Coins();
    h.RunFor(3);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(Coins(), coins + 30);
}

TEST_F(CollectionTest, AFlightStartedInOneSceneLandsAndPaysOnceAfterTheChange) {
    h.LoadScene(2);
    int coins = Coins();
    controller->StartCollection(ItemStack(ItemID::COIN, 5), Vector3(270, 300, 0),
                                Pay(ItemStack(ItemID::COIN, 250)));
    h.RunFor(0.2);
    // The scene changes 0.2 seconds into the flight. The change itself must neither pay nor drop
    // the payment, which is why paid is still 0 here and becomes 1 later.
    h.LoadScene(1);
    EXPECT_EQ(paid, 0);
    RunUntilPaid();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Coins(), coins + 250);
    h.RunFor(1);
    EXPECT_EQ(paid, 1);
}

TEST_F(CollectionTest, IconsPutAwayMidFlightStillDeliverOnce) {
    int coins = Coins();
    controller->StartCollection(ItemStack(ItemID::COIN, 3), Vector3(270, 300, 0),
                                Pay(ItemStack(ItemID::COIN, 30)));
    h.RunFor(0.3);
    platform::Object* icons = controller->icons.Get(controller)->gameObject();
    // Hiding the parent of the icons ends their flight. The payment is checked without stepping a
    // frame, so it has to be made during this call, and once for the three icons together.
    icons->SetActive(false);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Coins(), coins + 30);
    // Showing the icons again must not resume the old flight or repeat its payment.
    icons->SetActive(true);
    h.RunFor(2);
    EXPECT_EQ(paid, 1);
    // The icons are back in the pool and fly again.
    paid = 0;
    controller->StartCollection(ItemStack(ItemID::COIN, 2), Vector3(270, 300, 0),
                                Pay(ItemStack(ItemID::COIN, 2)));
    RunUntilPaid();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(controller->InFlight(), 0);
}

TEST_F(CollectionTest, AnItemWithoutCatalogueEntryStillFliesAndPays) {
    // The number is cast to an item id that the catalogue does not have. The flight goes ahead and
    // the gap is logged; the callback pays an ordinary coin, so the payment does not rest on the
    // unknown item.
    controller->StartCollection(ItemStack(static_cast<ItemID>(999), 2), Vector3(270, 300, 0),
                                Pay(ItemStack(ItemID::COIN, 1)));
    RunUntilPaid();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(log.Contains("[Collection] The item 999 has no catalogue entry"));
}

TEST_F(CollectionTest, OneIconFliesToAPointAndCallsBackThere) {
    Vector3 end(400, 800, 0);
    bool iconAtEnd = false;
    controller->StartCollection(
        platform::Sprite{}, Vector3(100, 100, 0), end,
        [&] {
            ++paid;
            // Looked up inside the callback, because the icon may be put away once the flight is
            // over. Any child within half a unit of the end on both axes will do.
            for (platform::Transform* icon : controller->icons.Get(controller)->children()) {
                Vector3 at = icon->GetPosition();
                iconAtEnd |= std::abs(at.x - end.x) < 0.5f && std::abs(at.y - end.y) < 0.5f;
            }
        },
        1.5f);
    // The icon counts as in flight as soon as the call returns, before a frame has run.
    EXPECT_EQ(controller->InFlight(), 1);
    ASSERT_TRUE(h.RunUntil([&] { return paid > 0; }, 5));
    EXPECT_TRUE(iconAtEnd);
    EXPECT_EQ(controller->InFlight(), 0);
}

TEST_F(CollectionTest, CountersStandAtTheirPlacesForEachScene) {
    auto* coin = controller->coinAmount.Get(controller);
    auto* key = controller->keyAmount.Get(controller);
    // Placed at once, before any scene load.
    EXPECT_EQ(coin->anchoredPosition(), controller->posHome);
    EXPECT_EQ(key->anchoredPosition(), controller->posHomeKey);
    // Goes to the level, home and back to the level, so that a move is checked in both directions
    // and not just the first time.
    const struct {
        int scene;
        platform::Vector2 coinAt, keyAt;
    } cases[] = {
        {2, controller->posGame, controller->posGameKey},
        {1, controller->posHome, controller->posHomeKey},
        {2, controller->posGame, controller->posGameKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        h.LoadScene(c.scene);
        h.RunFrames(1);
        EXPECT_EQ(coin->anchoredPosition(), c.coinAt);
        EXPECT_EQ(key->anchoredPosition(), c.keyAt);
    }
    // The last scene loaded was the level, so the coin counter has to leave its place there and go
    // to the home one.
    controller->TurnOnCoin(true);
    EXPECT_EQ(coin->anchoredPosition(), controller->posHome);
}

// The gold of a coin (its face), undimmed: the icons fly above the backdrop.
int CoinPixels(const platform::FrameCapture& shot, int x0, int x1, int y0, int y1) {
    // Counts the pixels close to this gold. The upper ends of both ranges are excluded, so the
    // picture's own width and height can be passed as limits.
    const platform::Color gold = platform::Color::FromHex(0xffc233);
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += shot.IsNear(x, y, gold, 0.1f);
    return n;
}

TEST_F(CollectionTest, CoinsInFlightArePictured) {
    controller->GetItem(ItemStack(ItemID::COIN, 5), Pay(ItemStack(ItemID::COIN, 500)));
    // Taken while the five icons are still under way, as the first check below needs coins in the
    // middle of the picture.
    h.RunFor(0.55);
    platform::FrameCapture shot = shots::Shoot("towerkin_collection_shots", "coins_in_flight.png");
    int w = shot.width(), hgt = shot.height();
    // Icons on their way, away from the corner, and the counter's own coin in the top-right
    // corner (pixel rows count from the bottom).
    EXPECT_GT(CoinPixels(shot, w / 4, w * 3 / 4, hgt / 4, hgt * 3 / 4), 200);
    // The right two fifths of the top eighth, columns 324 to 539 and rows 840 to 959 at the same
    // size.
    EXPECT_GT(CoinPixels(shot, w * 3 / 5, w, hgt * 7 / 8, hgt), 200);
}

}  // namespace
