// The save file: a new player's first save, exact to the byte; a save read back equal field
// by field; a write failing at any step leaving the previous save readable; a file that does
// not read back whole and as typed kept aside (never over an earlier copy) before a new player
// starts; a file that cannot be read never written over; saves made off the frame landing in
// order.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "data/GameDataFixture.h"
#include "data/PlayerSaveFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/SetAsideFile.h"

namespace fs = std::filesystem;
using platform::AtomicFile;
using platform::SetAsideFile;

namespace {

// Drives the player's save through a real folder: first save, reload, broken content, failing disk
// steps and background writes. A test puts a save in place, loads it directly or through a data
// manager, then compares the record, the bytes, the folder and the log. Loading returns a record
// together with whether the file may be written. That flag separates content that reads badly,
// which is moved aside, from a file the disk will not deliver, which stays untouched. Injected
// failures last for a scope, so recovery is checked after leaving it.
class SaveFileTest : public GameDataFixture {
protected:
    void WriteSave(const std::string& content) const {
        // Succeeds when the folder already exists, so the loops can call this once per case.
        fs::create_directories(dir.Path() + "/SaveData");
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before a test loads it. Binary mode keeps them exactly as given.
        std::ofstream(SaveFilePath(), std::ios::binary) << content;
    }
    std::vector<std::string> Copies() const { return SetAsideFile::CopiesOf(SaveFilePath()); }

    int FilesInSaveDirectory() const {
        int n = 0;
        // Names starting with a dot are listed too, so a leftover temporary file would raise the
        // count above the save alone.
        for (const auto& entry : fs::directory_iterator(dir.Path() + "/SaveData"))
            n += entry.is_regular_file();
        return n;
    }

    // A record with something other than the default in every field and nested list.
    static PlayerData RichPlayer() {
        PlayerData p;
        p.Level = 42;
        // The stack of zero keys is deliberate data: it has to survive the round trip and not be
        // dropped as empty.
        p.eventory = {ItemStack(ItemID::Skin_0, 1), ItemStack(ItemID::COIN, 12345),
                      ItemStack(ItemID::KEY, 0), ItemStack(ItemID::Skin_5, 2)};
        p.SkinID = ItemID::Skin_5;
        p.ArmorID = ItemID::Armor_3;
        p.QuestMSave.str_date = "2024-03-04T00:00:00";
        // A new record already has five day quests and three achievements, so these entries are
        // changed in place, whereas the castle lists below grow by one.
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

// The pieces join into one line without spaces, in the order the fields are written, so a changed
// default or field order shows up here. The dates assume a clock standing at 2024-03-05 14:30:15:
// the spin keeps the full time, the quests midnight of that day and the daily reward midnight of
// the day before.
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

    // A file that cannot be read gives an empty optional, which never equals the text, so this
    // also fails when no save was written.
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
    // Drops the lines of the save made as set-up, so the checks below see only what the start-up
    // logged.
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
    // Too high comes down to LEVEL_MAX and below zero comes up to 0. LEVEL_MAX itself is still in
    // range and must pass without a warning.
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
        // Saving writes the level as it stands, so the range is enforced on reading, and the file
        // really holds the bad number.
        ASSERT_TRUE(PlayerSaveFile::Save(saved, SaveFilePath()));
        log.Clear();

        // Reads the file again into the manager that is already running, replacing the record it
        // had.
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
    // Moves the record out of the temporary result, so the test owns it after the rest of that
    // result is gone.
    std::unique_ptr<PlayerData> read = PlayerSaveFile::Load(SaveFilePath()).playerData;

    // Comparing field by field lets a failure name the field; the whole-record comparison at the
    // end backs up this list.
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
    // Puts level 3 on disk as the state each failed write below has to leave behind.
    ASSERT_TRUE(data->SaveData());

    // The steps of one write in order: a temporary file is opened, written and flushed, then
    // renamed over the save. The save's own path changes only with the rename, so a failure at any
    // of the four leaves the old content.
    for (AtomicFile::Step step : {AtomicFile::Step::Open, AtomicFile::Step::Write,
                                  AtomicFile::Step::Flush, AtomicFile::Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        log.Clear();
        data->PlayerData().Level = 4;
        {
            // The failure lasts as long as this object, so the inner braces end it before the file
            // is checked.
            AtomicFile::InjectedFailure failure(step);
            EXPECT_FALSE(data->SaveData());
        }
        EXPECT_TRUE(log.Contains("[DATA] Write file failed.\n <path>: " + SaveFilePath() +
                                 "\n <error>: cannot "));
        EXPECT_EQ(log.lines().back().level, platform::LogLevel::Error);
        EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 3);
        // The temporary file has to go on the failure path too, or it would be counted here.
        EXPECT_EQ(FilesInSaveDirectory(), 1);
        EXPECT_EQ(data->PlayerData().Level, 4) << "the live record is unchanged";
    }
    // A failed write does not close off later ones, and level 4 is still in memory to be written.
    EXPECT_TRUE(data->SaveData()) << "the next save retries";
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 4);
}

TEST_F(SaveFileTest, ASaveThatDoesNotReadBackAsStoredIsKeptAsideAndANewPlayerStarts) {
    struct Case {
        const char* name;
        std::string content;
        const char* error;
    };
    // The first four hold no JSON object at all; the rest parse, but one field has the wrong type
    // or range. One such field refuses the whole record, so a valid level 12 beside "RateApp":1 is
    // not loaded. The error gives the path to the field, counting list elements from 0.
    const Case cases[] = {
        {"broken JSON", R"({"Level":12,"eventory":[)", "parse error"},
        {"empty file", "", "parse error"},
        {"not an object", "[12]", "the save holds no JSON object"},
        {"a bare text", "\"Level 12\"", "the save holds no JSON object"},
        {"a number as text", R"({"Level":"12","SkinID":10})", "Level does not read as"},
        {"a number out of range", R"({"Level":1e12})", "Level does not read as"},
        {"a flag as a number", R"({"Level":12,"RateApp":1})", "RateApp does not read as"},
        {"a record as a list", R"({"Level":12,"CastleSave":[]})", "CastleSave does not read"},
        {"a bad list element", R"({"Level":12,"DailySave":{"lstIndexReceived":[0,"x",1]}})",
         "DailySave.lstIndexReceived does not read"},
        {"a bad nested field",
         R"({"Level":12,"eventory":[{"itemID":1,"amount":500},{"itemID":4,"amount":true}]})",
         "eventory[1].amount does not read"},
    };
    size_t kept = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSave(c.content);
        log.Clear();

        PlayerSaveFile::Loaded loaded = PlayerSaveFile::Load(SaveFilePath());

        EXPECT_EQ(*loaded.playerData, PlayerData());
        // The old bytes have moved to the copy, so the path is free and a new save destroys
        // nothing.
        EXPECT_TRUE(loaded.mayWrite);
        // The counter goes up with each case, but the folder keeps at most KEEP_LAST copies, so
        // the expected number stops rising there.
        ASSERT_EQ(Copies().size(), std::min<size_t>(++kept, SetAsideFile::KEEP_LAST));
        // Copies are listed oldest first, so the last is the one this load made.
        const std::string aside = Copies().back();
        EXPECT_EQ(AtomicFile::Read(aside), c.content) << "the broken bytes are kept as they were";
        // The file is moved and not duplicated; left in place, it would be met again at the next
        // load.
        EXPECT_FALSE(fs::exists(SaveFilePath()));
        EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SaveFilePath() +
                                 "\n <error>: "));
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_TRUE(log.Contains("kept aside as " + aside));

        ASSERT_TRUE(PlayerSaveFile::Save(*loaded.playerData, SaveFilePath()));
        EXPECT_EQ(AtomicFile::Read(aside), c.content) << "saving again leaves the kept copy";
        fs::remove(SaveFilePath());
    }
    // Only the oldest copies beyond the last few went; the newest holds the last case.
    EXPECT_EQ(Copies().back(), SaveFilePath() + ".bad." + std::to_string(std::size(cases)));
}

TEST_F(SaveFileTest, FieldsMissingFromAFileReadAsANewPlayersAndTheFileStays) {
    // Whole numbers written as decimals and fields this game does not know are read too.
    WriteSave(R"({"Level":7.0,"DailySave":{"lstIndexReceived":[0,1]},"Unknown":[1]})");
    PlayerSaveFile::Loaded loaded = PlayerSaveFile::Load(SaveFilePath());
    const PlayerData& read = *loaded.playerData;
    PlayerData fresh;
    // 7.0 is accepted because its value is whole, whereas a level given as the text "12" is
    // refused in the test above.
    EXPECT_EQ(read.Level, 7);
    EXPECT_EQ(read.eventory, fresh.eventory);
    EXPECT_EQ(read.SkinID, ItemID::Skin_0);
    EXPECT_EQ(read.DailySave.lstIndexReceived, (std::vector<int32_t>{0, 1}));
    // Defaults fill gaps inside a nested record as well: the list comes from the file and the
    // missing date from a new player.
    EXPECT_EQ(read.DailySave.str_TimeStart, fresh.DailySave.str_TimeStart);
    EXPECT_EQ(read.CastleSave, fresh.CastleSave);
    EXPECT_TRUE(loaded.mayWrite);
    EXPECT_TRUE(fs::exists(SaveFilePath())) << "a readable file is never moved aside";
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SaveFileTest, ASaveThatCannotBeReadIsNeverWrittenOver) {
    // Kept as text so that the file can be compared byte for byte after the failed session.
    const std::string level12 = platform::Json::Write(RichPlayer());
    struct Case {
        const char* name;
        AtomicFile::Step step;
        int code;
    };
    // The error code makes no difference: even ENOSPC, normally met when writing, means that the
    // content is unknown, not that it is broken.
    for (const Case& c : {Case{"open fails: EIO", AtomicFile::Step::ReadOpen, EIO},
                          Case{"read fails: EIO", AtomicFile::Step::Read, EIO},
                          Case{"read fails: ENOSPC", AtomicFile::Step::Read, ENOSPC}}) {
        SCOPED_TRACE(c.name);
        WriteSave(level12);
        log.Clear();
        {
            // The third argument is how many times the step fails; -1 outlasts the retries that
            // the next test relies on. The path limits the failure to the save file.
            AtomicFile::InjectedFailure failure(c.step, c.code, -1, SaveFilePath());
            DataManager* data = StartDataManager();
            EXPECT_EQ(data->PlayerData().Level, 0) << "play goes on as a new player";
            EXPECT_FALSE(data->MayWriteSave());
            EXPECT_TRUE(log.Contains("[DATA] The save file cannot be read (cannot "));
            EXPECT_TRUE(log.Contains(std::strerror(c.code)));

            // Nothing this session does writes over the file.
            data->PlayerData().PassLevel(0);
            EXPECT_FALSE(data->SaveData());
            data->SaveDataInBackground();
            // Gives a background write two frames to land, so that a wrongly accepted one would
            // show in the checks below.
            h.RunFrames(2);
            EXPECT_FALSE(data->SavePending());
            // Both the direct and the background save are refused, yet the reason is logged once
            // and not on each attempt.
            EXPECT_EQ(log.Count("[DATA] Not saved: the save file could not be read"), 1);
            EXPECT_EQ(log.Count("Write file completed"), 0);
            // Done while reads still fail, so the manager's end is covered too: it must not write
            // on its way out. It also clears the way for the next manager.
            platform::Object::DestroyImmediate(data->gameObject());
        }
        EXPECT_EQ(AtomicFile::Read(SaveFilePath()), level12);
        EXPECT_TRUE(Copies().empty()) << "a file that could not be read is not kept aside";
        EXPECT_EQ(FilesInSaveDirectory(), 1);

        // Once the disk reads again, so does the progress.
        EXPECT_EQ(StartDataManager()->PlayerData().Level, 42);
        platform::Object::DestroyImmediate(DataManager::Instance()->gameObject());
    }
}

TEST_F(SaveFileTest, AReadErrorThatPassesIsTriedAgain) {
    WriteSave(platform::Json::Write(RichPlayer()));
    // Loading tries up to READ_ATTEMPTS times, so one failure fewer than that is the most it can
    // absorb: the last attempt succeeds.
    for (int failures : {1, AtomicFile::READ_ATTEMPTS - 1}) {
        SCOPED_TRACE(failures);
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Read, EIO, failures, SaveFilePath());
        PlayerSaveFile::Loaded loaded = PlayerSaveFile::Load(SaveFilePath());
        EXPECT_EQ(loaded.playerData->Level, 42);
        EXPECT_TRUE(loaded.mayWrite);
    }
    EXPECT_TRUE(Copies().empty());
}

TEST_F(SaveFileTest, TheFirstCallerOfTheRecordTriggersTheLoad) {
    fs::create_directories(dir.Path() + "/SaveData");
    ASSERT_TRUE(PlayerSaveFile::Save(RichPlayer(), SaveFilePath()));
    DataManager* data = CreateDataManager();  // start-up not run yet
    // Asking for the record loads it when it is not there yet, so callers need not wait for the
    // start-up.
    EXPECT_EQ(data->PlayerData().Level, 42);
    data->PlayerData().Level = 43;
    // Level 43 exists only in memory at this point; a start-up that loaded again would bring back
    // 42 and lose it.
    h.RunFrames(1);  // the start-up keeps the record already loaded
    // No save was asked for here, so the 43 on disk was written by the start-up itself.
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 43);
}

TEST_F(SaveFileTest, StartUpsOnBrokenSavesKeepEveryCopyBesideTheNewPlayer) {
    // A torn level-12 save, then (the new player's save torn too) a torn level-0 one: the
    // second copy goes beside the first, never over it.
    for (const char* torn : {R"({"Level":12,)", R"({"Level":0,"eventory":[)"}) {
        WriteSave(torn);
        DataManager* data = StartDataManager();
        EXPECT_EQ(data->PlayerData().Level, 0);
        // Each start-up leaves a complete new save at the path, which the next round then tears.
        EXPECT_EQ(AtomicFile::Read(SaveFilePath()), kFirstSave);
        // The manager has to go before the next round, which starts another one on the same file.
        platform::Object::DestroyImmediate(data->gameObject());
    }
    ASSERT_EQ(Copies().size(), 2u);
    EXPECT_EQ(AtomicFile::Read(Copies()[0]), R"({"Level":12,)");
    EXPECT_EQ(AtomicFile::Read(Copies()[1]), R"({"Level":0,"eventory":[)");
}

TEST_F(SaveFileTest, AStartUpRemovesTheTemporaryFileOfAKilledSave) {
    // The process id of a process that has ended.
    pid_t dead = fork();
    // The child leaves through _exit so that it runs none of the parent's exit handlers and does
    // not flush copied output buffers.
    if (dead == 0) _exit(0);
    // A failed fork returns -1, and waitpid would take that as "any child", so the test stops here
    // first.
    ASSERT_GT(dead, 0);
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running one.
    waitpid(dead, nullptr, 0);
    fs::create_directories(dir.Path() + "/SaveData");
    // The name carries the id of the process that wrote it, which lets a start-up tell the
    // leftover of an ended process from a file still being written.
    const std::string stale =
        fmt::format("{}/SaveData/.GameData.dat.{}-1.tmp", dir.Path(), static_cast<long>(dead));
    std::ofstream(stale) << R"({"Level":3,"eventory":[{"ite)";

    StartDataManager();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(log.Contains("[DATA] Removed the temporary file of an interrupted save: " + stale));
    EXPECT_EQ(FilesInSaveDirectory(), 1);
}

TEST_F(SaveFileTest, BackgroundSavesLandInTheOrderTheyWereMade) {
    DataManager* data = StartDataManager();
    log.Clear();
    // No frame runs between these saves, so several may be pending at once. Only the final level
    // and at least one completed write are required, which leaves room for skipping states already
    // outdated.
    for (int level = 1; level <= 20; ++level) {
        data->PlayerData().Level = level;
        data->SaveDataInBackground();
    }
    // Returns once the pending saves are done; reading the file before that could find an older
    // level.
    data->FinishBackgroundSaves();
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 20);
    EXPECT_GE(log.Count("[DATA] Write file completed."), 1);

    // A save made now lands after the background one before it, never under it.
    data->PlayerData().Level = 21;
    data->SaveDataInBackground();
    data->PlayerData().Level = 22;
    // The direct save has to land after the pending 21. If the background write came later, the
    // file would go back from 22 to 21.
    EXPECT_TRUE(data->SaveData());
    // Gives a late background write time to show itself before the file is read.
    h.RunFrames(2);
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 22);

    // One still on its way when the manager goes lands too.
    data->PlayerData().Level = 23;
    data->SaveDataInBackground();
    // No frame runs and no finishing call is made here, so it is the manager's own end that has to
    // complete the pending save.
    platform::Object::DestroyImmediate(data->gameObject());
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 23);
}

TEST_F(SaveFileTest, AFailedBackgroundSaveIsReportedAndTheNextOneRetries) {
    DataManager* data = StartDataManager();
    data->PlayerData().Level = 5;
    {
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Flush);
        data->SaveDataInBackground();
        // Has to finish inside the braces: the write runs off the frame and could otherwise happen
        // after the failure is lifted, and succeed.
        data->FinishBackgroundSaves();
    }
    EXPECT_TRUE(log.Contains("[DATA] Write file failed.\n <path>: " + SaveFilePath()));
    // Level 0 is the new player's save made at start-up, still whole after the failed write.
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 0);
    // The record in memory still holds level 5, so asking again is enough to store it.
    data->SaveDataInBackground();
    data->FinishBackgroundSaves();
    EXPECT_EQ(PlayerSaveFile::Load(SaveFilePath()).playerData->Level, 5);
}
