// The stored castle: rooms added or replaced with their event, lookups that append what is
// missing, and new characters numbered by the list.
#include "data/GameDataFixture.h"
#include "meta/castle/CastleSave.h"

namespace {
class CastleSaveTest : public GameDataFixture {};
}  // namespace

TEST_F(CastleSaveTest, StoringARoomReplacesItsRecordOrAppendsOneAndAnnouncesIt) {
    CastleSave castle;  // room 0 open
    EventRecorder events;
    castle.Add(CastleRoomS{2, true});
    castle.Add(CastleRoomS{0, false});
    castle.Add(CastleRoomS{2, true});
    EXPECT_EQ(castle.LstCastleRoomS,
              (std::vector<CastleRoomS>{CastleRoomS{0, false}, CastleRoomS{2, true}}));
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"EventCastleChange 2 true", "EventCastleChange 0 false",
                                        "EventCastleChange 2 true"}));
}

TEST_F(CastleSaveTest, LookingUpAMissingRoomAppendsItLocked) {
    CastleSave castle;
    EventRecorder events;
    EXPECT_TRUE(castle.GetCastleRoomSByIndex(0).UnLock);
    EXPECT_EQ(castle.GetCastleRoomSByIndex(4), (CastleRoomS{4, false}));
    EXPECT_EQ(castle.LstCastleRoomS.size(), 2u);
    EXPECT_EQ(&castle.GetCastleRoomSByIndex(4), &castle.LstCastleRoomS.back());
    EXPECT_TRUE(events.lines.empty()) << "a lookup announces nothing";
}

TEST_F(CastleSaveTest, NewCharactersAreNumberedByTheListAndStandInNoRoom) {
    CastleSave castle;
    castle.Add(CastleCharacterType::GIRL);
    castle.Add(CastleCharacterType::GIRL);
    using T = CastleCharacterType;
    EXPECT_EQ(castle.lstCastleCharacterS,
              (std::vector<CastleCharacterS>{
                  {T::MAIN, 0, 0, 0}, {T::GIRL, 1, -1, -1}, {T::GIRL, 2, -1, -1}}));
    EXPECT_EQ(&castle.GetCastleCharacterSByIndex(1), &castle.lstCastleCharacterS[1]);
    // A missing number makes a girl numbered by the list length, not by the number asked.
    EXPECT_EQ(castle.GetCastleCharacterSByIndex(9), (CastleCharacterS{T::GIRL, 3, -1, -1}));
    EXPECT_EQ(castle.lstCastleCharacterS.size(), 4u);
}
