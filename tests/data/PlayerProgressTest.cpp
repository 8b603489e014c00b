// Passing levels, wearing skins and armor, and the level reached: what changes and what is
// raised.
#include "data/GameDataFixture.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Prefs.h"

namespace {
// Checks what a player record changes and which events it raises when a level is passed or an item
// is put on, and that a reached level goes to both the preferences and the analytics file. An
// event recorder, made before the calls under test, turns events into text lines, so their number,
// order and content are compared at once.
class PlayerProgressTest : public GameDataFixture {};
}  // namespace

TEST_F(PlayerProgressTest, PassingALevelAdvancesOnlyTheCurrentOne) {
    struct Case {
        int levelBefore;
        int passed;
        int levelAfter;
        std::vector<std::string> events;
    };
    const std::string level = "QuestEvent 2 1 0", level500 = "QuestEvent 201 1 0";
    // Passing the current level or a higher one moves on by one, not to the number passed: level 3
    // passing 9 gives 4. The second event depends on the level after the pass, so it comes at 499
    // to 500 and also when level 600 replays 10. Passing 1001 changes and raises nothing.
    for (const Case& c :
         {Case{3, 3, 4, {level}}, Case{4, 2, 4, {}}, Case{3, 9, 4, {level}},
          Case{499, 499, 500, {level, level500}}, Case{600, 10, 600, {level500}},
          Case{1001, 1001, 1001, {}}, Case{5, 1001, 5, {}}, Case{600, 1001, 600, {}}}) {
        SCOPED_TRACE(fmt::format("Level {} passing {}", c.levelBefore, c.passed));
        PlayerData player;
        player.Level = c.levelBefore;
        EventRecorder events;
        player.PassLevel(c.passed);
        EXPECT_EQ(player.Level, c.levelAfter);
        EXPECT_EQ(events.lines, c.events);
    }
}

TEST_F(PlayerProgressTest, WearingRaisesAChangeOnlyForAnotherItem) {
    PlayerData player;
    EventRecorder events;
    player.SetSkinID(ItemID::Skin_0);
    player.SetArmorID(ItemID::Armor_0);
    // A new record already wears these two items, so setting them again is no change.
    EXPECT_TRUE(events.lines.empty());

    player.SetSkinID(ItemID::Skin_3);
    player.SetSkinID(ItemID::Skin_3);
    player.SetArmorID(ItemID::Armor_1);
    player.SetArmorID(ItemID::Armor_1);
    // Four calls leave two lines, each naming the old item and then the new one.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"EventSkinChange Skin_0 Skin_3",
                                                      "EventArmorChange Armor_0 Armor_1"}));
    EXPECT_EQ(player.SkinID, ItemID::Skin_3);
    EXPECT_EQ(player.ArmorID, ItemID::Armor_1);
}

TEST_F(PlayerProgressTest, TheLevelReachedIsStoredAndSentAsAUserProperty) {
    DataManager* data = StartDataManager();
    StartAnalytics();
    data->Reach_Level(7);
    data->Reach_Level(8);
    // The preference keeps only the latest level, while the analytics file below still holds both.
    EXPECT_EQ(platform::Prefs::GetInt("level_reach", 0), 8);
    auto lines = platform::AtomicFile::Read(platform::LocalAnalytics::FilePath());
    ASSERT_TRUE(lines);
    EXPECT_NE(lines->find(R"("property":"level_reach","value":"7")"), std::string::npos);
    EXPECT_NE(lines->find(R"("property":"level_reach","value":"8")"), std::string::npos);
}
