// What a chest or an emerald pays reaches the player record only when its flight to the
// counter has landed, once; and a flight still in the air when the game is sent away or quits
// lands at once and is saved, so no reward is lost.

#include <gtest/gtest.h>

#include "data/PlayerSaveFile.h"
#include "level/CoinChest.h"
#include "level/LevelFixture.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Templates.h"
#include "platform/render/Screen.h"

namespace {

struct RewardCase {
    const char* name;
    CharID piece;
    ItemID item;
    int amount;
};

const RewardCase REWARDS[] = {
    {"a chest", CharID::CHEST, ItemID::COIN, 10},
    {"an emerald", CharID::EMERAL, ItemID::KEY, 1},
};

// A level scene with the reward flights, one per case.
class ChestLevel {
public:
    ChestLevel() {
        platform::Screen::SetSize(540, 960);
        flights = platform::Instantiate(
            CollectionController::BuildTemplate()->GetComponent<CollectionController>());
    }
    int Held(ItemID item) {
        return level.harness.engine()
            .FindFirstObjectOfType<DataManager>()
            ->PlayerData()
            .GetItemSaveByItemId(item)
            .Amount();
    }
    // Plays a level whose one floor holds the piece behind an enemy of 1, until the piece's
    // reward label shows (the reward is on its way).
    void TakePiece(CharID piece) {
        level.Override(
            0, LevelJson(5, TowerOf({FloorOf({Piece(piece, 0), Piece(CharID::E_Bua, 1)})})));
        level.AddCamera();
        level.Play(0);
        ASSERT_TRUE(level.harness.RunUntil(
            [&] { return level.Hero() && level.Hero()->STTHero() == HeroMain::Status::IDLE; }, 10));
        // Tower 0 is the hero's own.
        ASSERT_TRUE(HeroGestures::Get().DragTo(level.Floor(1, 0)));
        ASSERT_TRUE(level.harness.RunUntil(
            [&] { return level.harness.engine().FindFirstObjectOfType<CoinChest>() != nullptr; },
            20));
    }

    platform::LogCapture log;
    LevelScene level;
    CollectionController* flights = nullptr;
};

TEST(ChestPayment, TheRewardIsAddedOnceWhenItsFlightLands) {
    for (const RewardCase& c : REWARDS) {
        SCOPED_TRACE(c.name);
        ChestLevel s;
        const int before = s.Held(c.item);
        s.TakePiece(c.piece);
        EXPECT_GT(s.flights->InFlight(), 0);
        EXPECT_EQ(s.Held(c.item), before) << "nothing is paid while it flies";
        // Paid as the counter pulses, once the last icon is in.
        EXPECT_TRUE(
            s.level.harness.RunUntil([&] { return s.Held(c.item) == before + c.amount; }, 5));
        EXPECT_EQ(s.flights->InFlight(), 0);
        s.level.harness.RunFor(3);
        EXPECT_EQ(s.Held(c.item), before + c.amount) << "and never twice";
    }
}

TEST(ChestPayment, AFlightInTheAirLandsAndIsSavedWhenTheGameIsSentAwayOrQuits) {
    const struct {
        const char* name;
        void (*sendAway)(platform::Engine&);
    } ways[] = {
        {"paused", [](platform::Engine& e) { e.SendApplicationPause(true); }},
        {"quit", [](platform::Engine& e) { e.SendApplicationQuit(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ChestLevel s;
        const int before = s.Held(ItemID::COIN);
        s.TakePiece(CharID::CHEST);
        ASSERT_GT(s.flights->InFlight(), 0);
        way.sendAway(s.level.harness.engine());
        EXPECT_EQ(s.flights->InFlight(), 0);
        EXPECT_EQ(s.Held(ItemID::COIN), before + 10);
        auto* data = s.level.harness.engine().FindFirstObjectOfType<DataManager>();
        data->FinishBackgroundSaves();
        auto saved = PlayerSaveFile::Load(DataManager::FilePath()).playerData;
        EXPECT_EQ(saved->GetItemSaveByItemId(ItemID::COIN).Amount(), before + 10);
        s.level.harness.RunFor(3);
        EXPECT_EQ(s.Held(ItemID::COIN), before + 10) << "the landed flight pays nothing more";
    }
}

}  // namespace
