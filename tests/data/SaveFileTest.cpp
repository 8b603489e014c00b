// The save file: a new player's first save, exact to the byte; a save read back equal field
// by field; a write failing at any step leaving the previous save readable; an unreadable
// file kept aside before a new player starts.
#include <filesystem>

#include "data/GameDataFixture.h"
#include "data/PlayerSaveFile.h"
#include "platform/system/AtomicFile.h"

namespace fs = std::filesystem;
using platform::AtomicFile;

namespace {

class SaveFileTest : public GameDataFixture {
protected:
    int FilesInSaveDirectory() const {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(dir.Path() + "/SaveData"))
            n += entry.is_regular_file();
        return n;
    }

    // A record with something other than the default in every field and nested list.
    static PlayerData RichPlayer() {
        PlayerData p;
        p.Level = 42;
        p.eventory = {ItemStack(ItemID::Skin_0, 1), ItemStack(ItemID::COIN, 12345),
                      ItemStack(ItemID::KEY, 0), ItemStack(ItemID::Skin_5, 2)};
        p.SkinID = ItemID::Skin_5;
        p.ArmorID = ItemID::Armor_3;
        p.QuestMSave.str_date = "2024-03-04T00:00:00";
        p.QuestMSave.LstQuestDay[2].levelQuest = 2;
        p.QuestMSave.LstQuestDay[2].Amount = 7;
        p.QuestMSave.LstQuestDay[3].Received = true;
        p.QuestMSave.LstQuestAchie[2].Amount = 3;
        p.DailySave.lstIndexReceived = {0, 1, 2};
        p.DailySave.str_TimeStart = "2024-03-03T00:00:00";
        p.SpinSave.str_timeStart = "2024-03-05T09:15:59";
        p.CastleSave.LstCastleRoomS.push_back(CastleRoomS{3, true});
        p.CastleSave.lstCastleCharacterS.push_back(
            CastleCharacterS{CastleCharacterType::GIRL, 1, 3, 2});
        p.RateApp = true;
        return p;
    }
};

const char* const kFirstSave =
    R"({"Level":0,"eventory":[{"itemID":10,"amount":1},{"itemID":40,"amount":1},)"
    R"({"itemID":1,"amount":500}],"SkinID":10,"ArmorID":40,"QuestMSave":{"str_date":)"
    R"("2024-03-05T00:00:00","LstQuestDay":[)"
    R"({"QuestID":1,"levelQuest":0,"Amount":0,"Received":false,"charID":0},)"
    R"({"QuestID":3,"levelQuest":0,"Amount":0,"Received":false,"charID":0},)"
    R"({"QuestID":2,"levelQuest":0,"Amount":0,"Received":false,"charID":0},)"
    R"({"QuestID":4,"levelQuest":0,"Amount":0,"Received":false,"charID":2},)"
    R"({"QuestID":4,"levelQuest":0,"Amount":0,"Received":false,"charID":4}],"LstQuestAchie":[)"
    R"({"QuestID":201,"levelQuest":0,"Amount":0,"Received":false,"charID":0},)"
    R"({"QuestID":202,"levelQuest":0,"Amount":0,"Received":false,"charID":0},)"
    R"({"QuestID":203,"levelQuest":0,"Amount":0,"Received":false,"charID":0}]},)"
    R"("DailySave":{"lstIndexReceived":[],"str_TimeStart":"2024-03-04T00:00:00"},)"
    R"("SpinSave":{"str_timeStart":"2024-03-05T14:30:15"},"CastleSave":{"LstCastleRoomS":)"
    R"([{"Index":0,"UnLock":true}],"lstCastleCharacterS":[{"Type":1,"IndexChar":0,)"
    R"("IndexRoom":0,"IndexPosition":0}]},"RateApp":false})";

}  // namespace

TEST_F(SaveFileTest, FirstRunStartsANewPlayerAndWritesItsExactRecord) {
    DataManager* data = StartDataManager();

    EXPECT_EQ(AtomicFile::Read(SaveFilePath()), kFirstSave);
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SaveFilePath()));
    EXPECT_EQ(log.Count("CreateFile"), 1) << "the missing save directory is reported and made";
    EXPECT_TRUE(log.Contains(std::string("[DATA] Write file completed.\n <path>: ") +
                             SaveFilePath() + "\n <content>: " + kFirstSave));
    EXPECT_EQ(data->PlayerData(), PlayerData()) << "the live record is the new player's";
    EXPECT_EQ(FilesInSaveDirectory(), 1) << "no temporary file is left beside the save";
}

TEST_F(SaveFileTest, AStartUpOnAnExistingSaveKeepsItsProgress) {
    fs::create_directories(dir.Path() + "/SaveData");
    ASSERT_TRUE(PlayerSaveFile::Save(RichPlayer(), SaveFilePath()));
    log.Clear();

    DataManager* data = StartDataManager();
    EXPECT_EQ(data->PlayerData().Level, 42);
    EXPECT_EQ(data->PlayerData().SkinID, ItemID::Skin_5);
    EXPECT_EQ(log.Count("CreateFile"), 0);
    EXPECT_FALSE(log.Contains("Read file no found"));
}

// A hand-edited level beyond any player's would overflow the shown number (level + 1).
TEST_F(SaveFileTest, ASavedLevelOutOfRangeIsBroughtIntoItWithAWarning) {
    DataManager* data = StartDataManager();
    const struct {
        int32_t saved, kept;
    } cases[] = {
        {2147483647, PlayerData::LEVEL_MAX},
        {-5, 0},
        {PlayerData::LEVEL_MAX, PlayerData::LEVEL_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        PlayerData saved;
        saved.Level = c.saved;
        ASSERT_TRUE(PlayerSaveFile::Save(saved, SaveFilePath()));
        log.Clear();

        data->LoadData();
        EXPECT_EQ(data->PlayerData().Level, c.kept);
        EXPECT_EQ(log.Count(fmt::format("[DATA] The saved level {} is out of range; using {}",
                                        c.saved, c.kept)),
                  c.saved == c.kept ? 0 : 1);
    }
}

TEST_F(SaveFileTest, ARecordReadBackEqualsTheOneWrittenFieldByField) {
    PlayerData written = RichPlayer();
    ASSERT_TRUE(PlayerSaveFile::Save(written, SaveFilePath()));
    std::unique_ptr<PlayerData> read = PlayerSaveFile::Load(SaveFilePath());

    EXPECT_EQ(read->Level, written.Level);
    EXPECT_EQ(read->eventory, written.eventory);
    EXPECT_EQ(read->SkinID, written.SkinID);
    EXPECT_EQ(read->ArmorID, written.ArmorID);
    EXPECT_EQ(read->QuestMSave.str_date, written.QuestMSave.str_date);
    EXPECT_EQ(read->QuestMSave.LstQuestDay, written.QuestMSave.LstQuestDay);
    EXPECT_EQ(read->QuestMSave.LstQuestAchie, written.QuestMSave.LstQuestAchie);
    EXPECT_EQ(read->DailySave, written.DailySave);
    EXPECT_EQ(read->SpinSave, written.SpinSave);
    EXPECT_EQ(read->CastleSave.LstCastleRoomS, written.CastleSave.LstCastleRoomS);
    EXPECT_EQ(read->CastleSave.lstCastleCharacterS, written.CastleSave.lstCastleCharacterS);
    EXPECT_EQ(read->RateApp, written.RateApp);
    EXPECT_EQ(*read, written);
}

TEST_F(SaveFileTest, AWriteFailingAtAnyStepLeavesThePreviousSaveReadable) {
    DataManager* data = StartDataManager();
    data->PlayerData().Level = 3;
    ASSERT_TRUE(data->SaveData());

    for (AtomicFile::Step step : {AtomicFile::Step::Open, AtomicFile::Step::Write,
                                  AtomicFile::Step::Flush, AtomicFile::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        log.Clear();
        data->PlayerData().Level = 4;
        {
            AtomicFile::InjectedFailure failure(step);
            EXPECT_FALSE(data->SaveData());
        }
        EXPECT_TRUE(log.Contains("[DATA] Write file failed.\n <path>: " + SaveFilePath() +
                                 "\n <error>: cannot "));
        EXPECT_EQ(log.lines().back().level, platform::LogLevel::Error);
        EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath())->Level, 3);
        EXPECT_EQ(FilesInSaveDirectory(), 1);
        EXPECT_EQ(data->PlayerData().Level, 4) << "the live record is unchanged";
    }
    EXPECT_TRUE(data->SaveData()) << "the next save retries";
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath())->Level, 4);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsKeptAsideAndANewPlayerStarts) {
    const std::string aside = SaveFilePath() + ".bad";
    struct Case {
        const char* name;
        std::string content;
        const char* error;
    };
    for (const Case& c : {Case{"broken JSON", R"({"Level":12,"eventory":[)", "parse error"},
                          Case{"empty file", "", "parse error"},
                          Case{"not an object", "[12]", "the save holds no JSON object"},
                          Case{"a bare text", "\"Level 12\"", "the save holds no JSON object"}}) {
        SCOPED_TRACE(c.name);
        fs::create_directories(dir.Path() + "/SaveData");
        { std::ofstream(SaveFilePath(), std::ios::binary) << c.content; }
        log.Clear();

        std::unique_ptr<PlayerData> loaded = PlayerSaveFile::Load(SaveFilePath());

        EXPECT_EQ(*loaded, PlayerData());
        EXPECT_EQ(AtomicFile::Read(aside), c.content) << "the broken bytes are kept as they were";
        EXPECT_FALSE(fs::exists(SaveFilePath()));
        EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SaveFilePath() +
                                 "\n <error>: "));
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_TRUE(log.Contains("kept aside as " + aside));

        ASSERT_TRUE(PlayerSaveFile::Save(*loaded, SaveFilePath()));
        EXPECT_EQ(AtomicFile::Read(aside), c.content) << "saving again leaves the kept copy";
        fs::remove(SaveFilePath());
    }
}

TEST_F(SaveFileTest, FieldsMissingFromAFileReadAsANewPlayersAndWrongOnesAreReported) {
    fs::create_directories(dir.Path() + "/SaveData");
    {
        std::ofstream(SaveFilePath())
            << R"({"Level":7,"SkinID":"twelve","DailySave":{"lstIndexReceived":[0,"x",1]}})";
    }
    std::unique_ptr<PlayerData> read = PlayerSaveFile::Load(SaveFilePath());
    PlayerData fresh;
    EXPECT_EQ(read->Level, 7);
    EXPECT_EQ(read->eventory, fresh.eventory);
    EXPECT_EQ(read->SkinID, ItemID::Skin_0);
    EXPECT_EQ(read->DailySave.lstIndexReceived, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(read->DailySave.str_TimeStart, fresh.DailySave.str_TimeStart);
    EXPECT_EQ(read->CastleSave, fresh.CastleSave);
    EXPECT_TRUE(log.Contains("SkinID"));
    EXPECT_TRUE(log.Contains("DailySave.lstIndexReceived[1]"));
    EXPECT_TRUE(fs::exists(SaveFilePath())) << "a readable file is never moved aside";
}

TEST_F(SaveFileTest, TheFirstCallerOfTheRecordTriggersTheLoad) {
    fs::create_directories(dir.Path() + "/SaveData");
    ASSERT_TRUE(PlayerSaveFile::Save(RichPlayer(), SaveFilePath()));
    DataManager* data = CreateDataManager();  // start-up not run yet
    EXPECT_EQ(data->PlayerData().Level, 42);
    data->PlayerData().Level = 43;
    h.RunFrames(1);  // the start-up keeps the record already loaded
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath())->Level, 43);
}

TEST_F(SaveFileTest, AStartUpOnABrokenSaveWritesANewPlayerBesideTheKeptCopy) {
    fs::create_directories(dir.Path() + "/SaveData");
    { std::ofstream(SaveFilePath()) << R"({"Level":12,)"; }
    DataManager* data = StartDataManager();
    EXPECT_EQ(data->PlayerData().Level, 0);
    EXPECT_EQ(AtomicFile::Read(SaveFilePath() + ".bad"), R"({"Level":12,)");
    EXPECT_EQ(AtomicFile::Read(SaveFilePath()), kFirstSave);
}
