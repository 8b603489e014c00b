// The castle scene: what a player finds there, dragging characters with the pointer, buying
// rooms, the coin spawners and the interstitial timer.
#include "CastleFixture.h"

namespace {

using T = CastleCharacterType;

// Either dance name is accepted, so the tests do not depend on which of the two is playing.
bool Dancing(CastleCharacter* c) {
    std::string name = CastleFixture::Playing(c);
    return name == "dance" || name == "dance_2";
}

// Number 0 is the hero whom a new castle already holds in room 0, place 0. The test looks at him
// from both sides, by his number and through the place he occupies, because both must name the
// same character.
TEST_F(CastleFixture, ANewPlayerFindsTheHeroDancingInRoomZeroAndTheOtherRoomsPriced) {
    Open();
    CastleCharacter* hero = Character(0);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->CharacterType(), T::MAIN);
    EXPECT_EQ(Room(0)->GetPointByIndex(0)->Character(), hero);
    EXPECT_TRUE(Dancing(hero)) << Playing(hero);
    EXPECT_FALSE(Room(0)->IsLock());

    // What one locked room should offer. An empty amount stands beside byAds, where no price is
    // compared.
    struct Case {
        int room;
        bool byAds;
        const char* amount;
    };
    for (Case c : {Case{1, false, "30"}, Case{2, true, ""}, Case{3, false, "120"},
                   Case{4, false, "300"}, Case{5, true, ""}}) {
        SCOPED_TRACE(c.room);
        CastleRoom* room = Room(c.room);
        EXPECT_TRUE(room->IsLock());
        // The two tags exclude each other: room 1 must show its coin tag and hide the ads tag,
        // room 2 the other way round.
        EXPECT_EQ(room->btn_Ads->gameObject()->activeSelf(), c.byAds);
        EXPECT_EQ(room->btn_Coin->gameObject()->activeSelf(), !c.byAds);
        if (!c.byAds) {
            EXPECT_EQ(room->amountCoin->text, c.amount);
        }
        // Decorations stay hidden while the room is locked; the purchase test below checks that
        // they appear once it opens.
        for (const auto& decoration : room->lstGameObjet)
            EXPECT_FALSE(decoration->activeSelf());
    }
}

TEST_F(CastleFixture, RescuedGirlsWaitInTheCourtyardsUntilPlaced) {
    // The hero has number 0, so the two girls added here become 1 and 2, the numbers the loop asks
    // for.
    Open([](PlayerData& p) {
        p.CastleSave.Add(T::GIRL);
        p.CastleSave.Add(T::GIRL);
    });
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        CastleCharacter* girl = Character(index);
        ASSERT_NE(girl, nullptr);
        // Waiting in a courtyard is not stored as a place: the record keeps -1, -1 although the
        // girl stands somewhere in the scene.
        EXPECT_EQ(Record(index), (CastleCharacterS{T::GIRL, index, -1, -1}));
        EXPECT_EQ(girl->point.Get(), nullptr);
        EXPECT_EQ(Playing(girl), "idle");
        // In one of the two courtyards, within its range.
        bool inOne = false;
        // Either courtyard will do, so the result is gathered with |= over both. Her x may differ
        // from the middle by up to rangeRoomRandom, while her y must match it.
        for (CastleRoomArea* area : {manager->room1.Get(), manager->room2.Get()}) {
            platform::Vector3 middle = area->transform().GetPosition();
            inOne |= std::fabs(Feet(girl).x - middle.x) <= area->rangeRoomRandom &&
                     std::fabs(Feet(girl).y - middle.y) < 1e-4f;
        }
        EXPECT_TRUE(inOne) << Feet(girl).x;
    }
}

// Where a girl dragged from the courtyard ends up, in a castle with rooms 0 and 1 open and the
// hero in room 0 place 0.
struct DropCase {
    const char* name;
    int overRoom;                   // the room she is let go over (-1: the sky)
    std::vector<int> takenInRoom0;  // places of room 0 other girls stand on already
    int room, place;                // where she stands after (-1, -1: back where she was)
};

class CastleDrop : public CastleFixture, public ::testing::WithParamInterface<DropCase> {};

// The girl is dragged from her courtyard to a point, then checked in three ways: her stored
// record, the place that holds her, and where her feet are. These must agree, or the castle would
// look different after the next load.
TEST_P(CastleDrop, AGirlTakesTheFirstFreeFittingPlaceOfAnOpenRoomElseDropsBack) {
    const DropCase& c = GetParam();
    Open([&](PlayerData& p) {
        // Room 1 is opened here, and the girl to be dragged is added before the others so that she
        // is number 1. Those already standing in room 0 follow as 2 and 3.
        p.CastleSave.Add(CastleRoomS{1, true});
        p.CastleSave.Add(T::GIRL);
        for (int place : c.takenInRoom0) {
            p.CastleSave.Add(T::GIRL);
            p.CastleSave.lstCastleCharacterS.back().IndexRoom = 0;
            p.CastleSave.lstCastleCharacterS.back().IndexPosition = place;
        }
    });
    CastleCharacter* girl = Character(1);
    platform::Vector2 start = Feet(girl);
    // With no room to aim at, the girl is let go at a fixed point in the sky.
    platform::Vector2 over = c.overRoom >= 0 ? Over(c.overRoom) : platform::Vector2{0, 9};
    Drag(girl, over);

    EXPECT_EQ(Record(1).IndexRoom, c.room);
    EXPECT_EQ(Record(1).IndexPosition, c.place);
    // A refused drop leaves the record at -1, -1 and puts her back where the drag began. The test
    // ends here because there is no place whose position could be compared.
    if (c.room < 0) {
        EXPECT_NEAR(Feet(girl).x, start.x, 1e-3f);
        EXPECT_NEAR(Feet(girl).y, start.y, 1e-3f);
        EXPECT_EQ(Playing(girl), "idle");
        return;
    }
    CastlePointRoom* place = Room(c.room)->GetPointByIndex(c.place);
    EXPECT_EQ(place->Character(), girl);
    // She is let go over the room in general, yet must end exactly on the position of the place
    // she was given.
    platform::Vector3 at = place->transform().GetPosition();
    EXPECT_NEAR(Feet(girl).x, at.x, 1e-3f);
    EXPECT_NEAR(Feet(girl).y, at.y, 1e-3f);
    EXPECT_TRUE(Dancing(girl)) << Playing(girl);
    EXPECT_EQ(Room(0)->GetPointByIndex(0)->Character(), Character(0)) << "the hero stays";
}

// The hero holds place 0 of room 0 throughout. With nobody else there the girl gets place 1; with
// place 1 taken she gets 2; with both taken the room is full and she drops back. Room 3 is not
// opened in the setup, so it refuses her even though it is empty.
INSTANTIATE_TEST_SUITE_P(Drops, CastleDrop,
                         ::testing::Values(DropCase{"HeroPlaceTakenNextOfHerKind", 0, {}, 0, 1},
                                           DropCase{"HerKindTakenPlaceForAnyone", 0, {1}, 0, 2},
                                           DropCase{"NoFreePlaceLeft", 0, {1, 2}, -1, -1},
                                           DropCase{"OpenRoomFirstPlaceHers", 1, {}, 1, 0},
                                           DropCase{"LockedRoom", 3, {}, -1, -1},
                                           DropCase{"TheSky", -1, {}, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Three characters stand in rooms 0 and 1: the hero at 0/0, girl 1 at 0/1 and girl 2 at 1/0. The
// ground spawner therefore reads 3. Room 2 is open but empty, so the upper one reads 0 and hides
// its coin.
TEST_F(CastleFixture, SpawnersPayOneCoinPerOccupiedPlaceAndFollowMovesAtOnce) {
    Open([](PlayerData& p) {
        p.CastleSave.Add(CastleRoomS{1, true});
        p.CastleSave.Add(CastleRoomS{2, true});
        for (auto [room, place] : {std::pair{0, 1}, std::pair{1, 0}}) {
            p.CastleSave.Add(T::GIRL);
            p.CastleSave.lstCastleCharacterS.back().IndexRoom = room;
            p.CastleSave.lstCastleCharacterS.back().IndexPosition = place;
        }
    });
    CastleCoinSpawner* ground = Spawner(0);
    CastleCoinSpawner* upper = Spawner(1);
    EXPECT_EQ(Label(ground), "3");
    EXPECT_EQ(Label(upper), "0");
    EXPECT_TRUE(ground->img_coin->activeSelf());
    EXPECT_FALSE(upper->img_coin->activeSelf()) << "no character in its rooms";

    // Without a coin counter to fly to, a payout is added at once.
    int coins = Player().GetItemSaveByItemId(ItemID::COIN).Amount();
    // Runs just past one check interval, so a single payout of 3 is expected.
    h.RunFor(ground->timeCheck + 0.1);
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), coins + 3)
        << "three coins from the ground storey, none from the empty upper one";

    // The girl of room 1 moves up into room 2: both labels change as she is let go.
    CastleCharacter* girl = Character(2);
    // The drag is made step by step, with one frame after the press, the move and the release. The
    // labels are read after that single last frame, so a change that waited for the next payout
    // would fail the test.
    auto& finger = platform::InputDriver::Get();
    finger.Press(Screen(Feet(girl) + platform::Vector2{0, 1}));
    h.RunFrames(1);
    finger.MoveTo(Screen(Over(2)));
    h.RunFrames(1);
    finger.Release();
    h.RunFrames(1);
    // One character has left the ground storey, 3 - 1 = 2, and one has joined the upper, 0 + 1 =
    // 1.
    EXPECT_EQ(Label(ground), "2");
    EXPECT_EQ(Label(upper), "1");
    EXPECT_TRUE(upper->img_coin->activeSelf());
}

// The room's coin tag pressed through the pointer: one coin short, then with exactly its price.
TEST_F(CastleFixture, ARoomBoughtWithExactlyItsPriceOpensAndOneCoinShortItDoesNot) {
    // Room 1 costs 30, so 29 is the largest amount that must still be refused.
    Open([](PlayerData& p) {
        ItemStack& coins = p.GetItemSaveByItemId(ItemID::COIN);
        coins.SetAmount(29);
    });
    EventRecorder events;
    Tap(TagOf(1));
    EXPECT_TRUE(Room(1)->IsLock());
    EXPECT_FALSE(Player().CastleSave.GetCastleRoomSByIndex(1).UnLock);
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 29);
    TextNotify* notice = TextNotify::Instance();
    EXPECT_EQ(notice->txt_Notify.Get(notice)->text(), CastleRoom::NOT_ENOUGH);
    // The empty check comes first because the second half reads element 0. Searching backwards
    // from position 0 can match only at the start of the line, so this is a test for the prefix.
    EXPECT_TRUE(events.lines.empty() || events.lines[0].rfind("EventCastleChange", 0) != 0);

    // 29 + 1 = 30 is exactly the price, so the purchase must succeed and leave 0. The recorded
    // lines are cleared so that the event found below belongs to the second press.
    Player().AddItem(ItemStack(ItemID::COIN, 1));
    events.lines.clear();
    Tap(TagOf(1));
    EXPECT_FALSE(Room(1)->IsLock());
    EXPECT_TRUE(Player().CastleSave.GetCastleRoomSByIndex(1).UnLock);
    EXPECT_EQ(Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 0);
    EXPECT_NE(std::find(events.lines.begin(), events.lines.end(), "EventCastleChange 1 true"),
              events.lines.end());
    EXPECT_FALSE(Room(1)->btn_Coin->gameObject()->activeInHierarchy());
    for (const auto& decoration : Room(1)->lstGameObjet)
        EXPECT_TRUE(decoration->activeSelf());
}

// The advertisement tag: a video watched to its reward opens the room; one that is not
// ready says so and changes nothing.
TEST_F(CastleFixture, ARoomOpenedByAVideoOnlyWhenItsRewardIsEarned) {
    Open();
    // Readiness is changed before the tap and two frames pass, so the castle has had time to run
    // with the new state.
    sdk.SetReady(platform::AdFormat::Rewarded, false);
    h.RunFrames(2);
    Tap(AdsTagOf(2));
    h.RunFor(1);
    EXPECT_TRUE(Room(2)->IsLock());
    TextNotify* notice = TextNotify::Instance();
    EXPECT_EQ(notice->txt_Notify.Get(notice)->text(), CastleRoom::ADS_NOT_READY);

    sdk.SetReady(platform::AdFormat::Rewarded, true);
    h.RunFrames(2);
    Tap(AdsTagOf(2));
    // The room opens when the reward arrives, not on the tap, so the test steps until it is
    // unlocked, for 60 seconds at most.
    ASSERT_TRUE(h.RunUntil([&] { return !Room(2)->IsLock(); }, 60));
    EXPECT_TRUE(Player().CastleSave.GetCastleRoomSByIndex(2).UnLock);
}

TEST_F(CastleFixture, AnInterstitialIsAskedForThreeSecondsInThenEveryTimeCallAds) {
    Open();
    // Shows already made while the scene opened are left out by counting from this index. Other ad
    // formats shown later are filtered out by the comparison, which adds 1 or 0.
    int before = static_cast<int>(sdk.shows.size());
    auto interstitials = [&] {
        int n = 0;
        for (size_t i = static_cast<size_t>(before); i < sdk.shows.size(); ++i)
            n += sdk.shows[i].format == platform::AdFormat::Interstitial;
        return n;
    };
    // At 2.9 seconds there is none and at 3.1 there is one. Two more periods of timeCallAds then
    // bring the total to 1 + 2 = 3.
    h.RunFor(2.9);
    EXPECT_EQ(interstitials(), 0);
    h.RunFor(0.2);
    EXPECT_EQ(interstitials(), 1);
    h.RunFor(manager->timeCallAds * 2);
    EXPECT_EQ(interstitials(), 3);
}

// A stored place this castle cannot give is not a crash and loses nobody: the character waits
// in a courtyard and its record says so.
TEST_F(CastleFixture, ACharacterStoredWhereItCannotStandWaitsOutside) {
    struct Case {
        int room, place;
    };
    const Case cases[] = {{9, 0}, {0, 7}, {3, 0}, {0, 0}};  // no room, no place, locked, taken
    // The records are added in the order of the cases, so case 0 belongs to character 1 and case 3
    // to character 4. The last asks for the place the hero already has.
    Open([&](PlayerData& p) {
        for (Case c : cases) {
            p.CastleSave.Add(T::GIRL);
            p.CastleSave.lstCastleCharacterS.back().IndexRoom = c.room;
            p.CastleSave.lstCastleCharacterS.back().IndexPosition = c.place;
        }
    });
    // The hero keeps the contested place; the girl stored on the same one is the one who gives
    // way.
    EXPECT_EQ(Room(0)->GetPointByIndex(0)->Character(), Character(0));
    for (int index = 1; index <= 4; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(Character(index), nullptr);
        EXPECT_EQ(Character(index)->point.Get(), nullptr);
        EXPECT_EQ(Record(index).IndexRoom, -1);
        EXPECT_EQ(Record(index).IndexPosition, -1);
    }
    // One log line for each of the four characters sent outside.
    EXPECT_EQ(log.Count("[CastleManager] Character"), 4);
}

}  // namespace
