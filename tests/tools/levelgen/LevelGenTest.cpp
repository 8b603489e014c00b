// The level generator: repeatable, winnable levels of the kind asked for, built only from the
// pieces open at their level; and the difficulty it scores them by.

#include <gtest/gtest.h>

#include <set>

#include "Board.h"
#include "LevelFile.h"
#include "LevelGenerator.h"
#include "platform/system/Json.h"

namespace levelgen {
namespace {

// Generates levels from the shipped piece catalogue and has independent code judge them: the
// solver plays the result, two small helpers scan its pieces, and the file writer turns it into
// text that can be compared or read back. The tests share one catalogue, loaded on first use,
// while each builds its own generator and requests, so they can run in any order. A generation may
// come back empty, so each test asserts the result before looking inside.
const std::string kTemplates = std::string(TOWERKIN_SOURCE_ASSETS) + "/Characters";

// The function-local static loads on the first call and lives until the program ends, so the
// reference handed to a generator cannot dangle. Load problems do not stop the call; they show in
// Errors(), which the first test asserts to be empty.
const PieceCatalogue& Catalogue() {
    static const PieceCatalogue catalogue = PieceCatalogue::Load(kTemplates);
    return catalogue;
}

std::vector<CharData> AllPieces(const LevelData& level) {
    std::vector<CharData> pieces;
    for (const TowerData& tower : level.lstTowerData)
        for (const FloorData& floor : tower.lstFloorData)
            pieces.insert(pieces.end(), floor.lstCharData.begin(), floor.lstCharData.end());
    // The boss bonus is stored beside the towers, so the loops above would miss it.
    if (level.HasBoss()) pieces.push_back(*level.BossBonus());
    return pieces;
}

bool Holds(const LevelData& level, CharID kind) {
    for (const CharData& piece : AllPieces(level))
        if (piece.charID == kind) return true;
    return false;
}

TEST(LevelGenerator, MakesWinnableLevelsOfTheKindAsked) {
    ASSERT_TRUE(Catalogue().Errors().empty());
    const struct {
        LevelKind kind;
        int towers;
        bool castle, boss;
        CharID goal;  // NONE: clear every floor
    } cases[] = {
        {LevelKind::Towers, 0, false, false, CharID::NONE},
        {LevelKind::Towers, 4, false, false, CharID::NONE},
        {LevelKind::Boss, 0, false, true, CharID::NONE},
        {LevelKind::Castle, 0, true, false, CharID::NONE},
        {LevelKind::Chest, 0, false, false, CharID::CHEST},
        {LevelKind::Princess, 0, false, false, CharID::PRINCESS},
    };
    const LevelGenerator generator(Catalogue());
    for (const auto& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        GenerateRequest request;
        request.levelNumber = 60;
        request.difficulty = 42;
        request.kind = c.kind;
        request.towers = c.towers;
        request.seed = 7;
        const auto made = generator.Generate(request);
        ASSERT_TRUE(made.has_value());
        // Given the requested level number, so the board stands for the level that was generated.
        const levelcheck::Board board = levelcheck::Board::FromLevel(made->level, 60);
        ASSERT_TRUE(board.Errors().empty());
        const levelcheck::SolveResult result = levelcheck::Solver(board).Solve();
        EXPECT_TRUE(result.winnable);
        EXPECT_LE(result.peakPower, LevelGenerator::kMaxPeak);
        EXPECT_LE(static_cast<int>(result.line.size()), LevelGenerator::kMaxMoves);
        // The score may miss by up to 4 either way: for 42, anything from 38 to 46 passes.
        EXPECT_NEAR(made->difficulty.Total(), request.difficulty, 4);
        EXPECT_EQ(board.castle, c.castle);
        EXPECT_EQ(made->level.HasBoss(), c.boss);
        if (c.towers > 0) {
            EXPECT_EQ(static_cast<int>(made->level.lstTowerData.size()), c.towers);
        }
        // Both goals are checked in each case: a chest level must hold CHEST and no PRINCESS, and
        // where the goal is NONE neither may appear.
        for (CharID goal : {CharID::CHEST, CharID::PRINCESS})
            EXPECT_EQ(Holds(made->level, goal), goal == c.goal);
        // Never the bonus level's chests, never an advertisement weapon counted on.
        EXPECT_FALSE(Holds(made->level, CharID::ChestBonus));
        EXPECT_FALSE(Holds(made->level, CharID::W_Ads));
    }
}

TEST(LevelGenerator, TheSameRequestGivesTheSameLevel) {
    const LevelGenerator generator(Catalogue());
    GenerateRequest request;
    request.levelNumber = 45;
    request.difficulty = 38;
    request.seed = 11;
    const auto first = generator.Generate(request);
    const auto again = generator.Generate(request);
    ASSERT_TRUE(first && again);
    // Comparing the written text covers whatever reaches a level file. Only the seed differs in
    // the third request below, so a change in the text comes from it alone.
    EXPECT_EQ(LevelFile::Write(first->level), LevelFile::Write(again->level));
    request.seed = 12;
    const auto other = generator.Generate(request);
    ASSERT_TRUE(other);
    EXPECT_NE(LevelFile::Write(first->level), LevelFile::Write(other->level));
}

TEST(LevelGenerator, UsesOnlyPiecesOpenAtItsLevel) {
    // Level 8: no keys and locks yet (9), no princess (11), no chest goal (12).
    const LevelGenerator generator(Catalogue());
    std::set<CharID> seen;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        GenerateRequest request;
        request.levelNumber = 8;
        request.difficulty = 28;
        request.seed = seed;
        const auto made = generator.Generate(request);
        ASSERT_TRUE(made);
        for (const CharData& piece : AllPieces(made->level)) {
            EXPECT_TRUE(Catalogue().Unlocked(piece.charID, 8))
                << static_cast<int>(piece.charID) << " before its level";
            seen.insert(piece.charID);
        }
    }
    // Counted over all six seeds together: at least five different kinds, not five in each level.
    EXPECT_GT(seen.size(), 4u);  // not one kind over and over
}

TEST(LevelFile, WritesWhatTheGameReadsBack) {
    const LevelGenerator generator(Catalogue());
    for (LevelKind kind : {LevelKind::Boss, LevelKind::Castle}) {
        GenerateRequest request;
        request.kind = kind;
        const auto made = generator.Generate(request);
        ASSERT_TRUE(made);
        LevelData read;
        // `read` starts from defaults, so a value the writer dropped shows up as a difference
        // unless the generated level held the default there.
        ASSERT_TRUE(platform::Json::Read(LevelFile::Write(made->level), read, "generated"));
        EXPECT_EQ(read, made->level);
    }
}

}  // namespace
}  // namespace levelgen
