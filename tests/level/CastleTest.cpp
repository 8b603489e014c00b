// Castle levels: three columns of rooms built bottom up, gaps kept for empty records, the crown
// on the middle column's last record, rooms that stay when emptied, and a castle won.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "FinaleFixture.h"
#include "level/FloorCastle.h"
#include "support/Shots.h"

namespace {

using enum CharID;

// The room at a column (0 to 2) and record of the castle, or null.
FloorBase* RoomAt(CastleCS* castle, int column, int record) {
    float w = castle->prefFloor->WithFloor();
    float h = castle->prefFloor->HightFloor();
    for (const auto& f : castle->LstFloor()) {
        platform::Vector3 p = f->transform().localPosition;
        if (std::abs(p.x - (column - 1) * w) < 1e-4f && std::abs(p.y - record * h) < 1e-4f)
            return f.Get();
    }
    return nullptr;
}

bool Crowned(FloorBase* room) {
    return room && room->transform().Find("crown") != nullptr;
}

TEST(Castle, RoomsStandBottomUpAndEmptyRecordsKeepTheirGaps) {
    std::string hero = FloorOf({Piece(HERO, 10)});
    std::string enemy = FloorOf({Piece(E_Bua, 1)});
    std::string empty = FloorOf({});
    struct Case {
        const char* name;
        std::string middle;
        std::vector<int> middleRooms;  // records of the middle column that get a room
        int crownedRecord;             // -1: no castle top
    };
    for (const Case& c : {Case{"top after a gap", TowerOf({enemy, empty, empty, enemy}), {0, 3}, 3},
                          Case{"empty top record", TowerOf({enemy, enemy, empty}), {0, 1}, -1}}) {
        LevelScene s;
        s.Override(13, CastleJson(TowerOf({hero, enemy}), c.middle, TowerOf({enemy})));
        PlayLevelScene(s, 13);
        ASSERT_EQ(s.manager->LstTowerEnemy().size(), 1u) << c.name;
        auto* castle = dynamic_cast<CastleCS*>(s.Tower(0));
        ASSERT_NE(castle, nullptr);
        EXPECT_EQ(castle->transform().localPosition, platform::Vector3(0, -7, 0));
        EXPECT_EQ(s.manager->BossBonus(), nullptr);
        float h = castle->prefFloor->HightFloor();
        EXPECT_FLOAT_EQ(h, CastleTemplates::ROOM_HEIGHT - FloorCastle::sizeWall);

        EXPECT_EQ(castle->LstFloor().size(), 3 + c.middleRooms.size()) << c.name;
        for (int record = 0; record < 4; ++record) {
            bool expected = std::find(c.middleRooms.begin(), c.middleRooms.end(), record) !=
                            c.middleRooms.end();
            FloorBase* room = RoomAt(castle, 1, record);
            EXPECT_EQ(room != nullptr, expected) << c.name << " record " << record;
            EXPECT_EQ(Crowned(room), record == c.crownedRecord) << c.name << " record " << record;
        }
        // The side columns stand one room width either side; only the middle is crowned.
        EXPECT_NE(RoomAt(castle, 0, 1), nullptr);
        EXPECT_NE(RoomAt(castle, 2, 0), nullptr);
        EXPECT_FALSE(Crowned(RoomAt(castle, 0, 1)));
        // The hero is made on his room as one of its pieces.
        ASSERT_NE(s.Hero(), nullptr);
        EXPECT_EQ(s.Hero()->Floor.Get(), RoomAt(castle, 0, 0));
    }
}

TEST(Castle, RoomCountsOneWallLessAndStaysWhenEmptied) {
    // The wall thickness is exactly the float of bits 3E04403C.
    EXPECT_EQ(std::bit_cast<uint32_t>(FloorCastle::sizeWall), 0x3E04403Cu);
    EXPECT_FLOAT_EQ(FloorCastle::sizeWall, 0.12915128f);

    LevelScene s;
    s.Override(13, CastleJson(TowerOf({FloorOf({Piece(HERO, 10)}), FloorOf({Piece(E_Bua, 1)})}),
                              TowerOf({FloorOf({Piece(E_Bua, 2)})}),
                              TowerOf({FloorOf({Piece(E_Bua, 3)})})));
    PlayLevelScene(s, 13);
    auto* castle = dynamic_cast<CastleCS*>(s.Tower(0));
    ASSERT_NE(castle, nullptr);
    auto* room = dynamic_cast<FloorCastle*>(RoomAt(castle, 0, 1));
    ASSERT_NE(room, nullptr);
    EXPECT_FLOAT_EQ(room->WithFloor(), CastleTemplates::ROOM_WIDTH - FloorCastle::sizeWall);
    EXPECT_FLOAT_EQ(room->HightFloor(), CastleTemplates::ROOM_HEIGHT - FloorCastle::sizeWall);

    ASSERT_TRUE(s.DropOn(room));
    EXPECT_TRUE(room->lstCharBase.empty());
    // Leaving the emptied room only lets the hero go: the room and the castle stay as built.
    ASSERT_TRUE(s.DropOn(dynamic_cast<FloorEnemy*>(RoomAt(castle, 1, 0))));
    s.harness.RunFor(1);
    EXPECT_EQ(RoomAt(castle, 0, 1), room);
    EXPECT_TRUE(room->gameObject()->activeSelf());
    EXPECT_EQ(room->Hero.Get(), nullptr);
    EXPECT_EQ(castle->LstFloor().size(), 4u);
    EXPECT_EQ(castle->STT(), TowerCS::Status::IDLE);
    EXPECT_EQ(s.Hero()->Cur_Power, 13);
}

TEST(Castle, TooFewColumnsIsLoggedAndBuildsWhatThereIs) {
    LevelScene s;
    platform::LogCapture log;
    s.Override(13, "{\"styleLevel\":1,\"lstTowerData\":[" +
                       TowerOf({FloorOf({Piece(HERO, 10)}), FloorOf({Piece(E_Bua, 1)})}) + "," +
                       TowerOf({FloorOf({Piece(E_Bua, 2)})}) + "]}");
    PlayLevelScene(s, 13);
    EXPECT_TRUE(log.Contains("[CastleCS] a castle needs 3 tower records, the level has 2"));
    auto* castle = dynamic_cast<CastleCS*>(s.Tower(0));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->LstFloor().size(), 3u);
    ASSERT_NE(s.Hero(), nullptr);
    ASSERT_TRUE(s.DropOn(dynamic_cast<FloorEnemy*>(RoomAt(castle, 0, 1))));
    EXPECT_EQ(s.Hero()->Cur_Power, 11);
}

TEST(Castle, AuthoredCastleLevelIsWonRoomByRoom) {
    LevelScene s;
    platform::LogCapture log;
    PlayLevelScene(s, 13);
    auto* castle = dynamic_cast<CastleCS*>(s.Tower(0));
    ASSERT_NE(castle, nullptr);
    ASSERT_EQ(castle->LstFloor().size(), 7u);
    ASSERT_NE(s.Hero(), nullptr);
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::IDLE);  // a castle has no preview
    shots::Shoot("towerkin_level_shots", "castle_level.png");

    // Weakest first: 6, 15, the weapon of 8, 25, 40, then the 60 under the castle top.
    struct Step {
        int column, record, powerAfter;
    };
    for (Step step : {Step{1, 0, 16}, Step{0, 1, 31}, Step{2, 0, 39}, Step{1, 1, 64},
                      Step{2, 1, 104}, Step{1, 2, 164}}) {
        auto* room = dynamic_cast<FloorEnemy*>(RoomAt(castle, step.column, step.record));
        ASSERT_NE(room, nullptr) << step.column << "/" << step.record;
        ASSERT_TRUE(s.DropOn(room)) << step.column << "/" << step.record;
        EXPECT_EQ(s.Hero()->Cur_Power, step.powerAfter);
    }
    EXPECT_TRUE(Crowned(RoomAt(castle, 1, 2)));
    ASSERT_TRUE(
        s.harness.RunUntil([&]() { return log.Contains("[GamePlayManager] level 13 won"); }, 5));
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::WIN);
    EXPECT_EQ(castle->LstFloor().size(), 7u);  // every room still stands
}

}  // namespace
