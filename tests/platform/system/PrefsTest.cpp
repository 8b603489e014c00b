// The preference store: typed keys, the file it keeps, restarts and broken files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    TemporaryDataDirectory dir;
    std::string file = dir.Path() + "/prefs.json";

    std::string FileText() const { return AtomicFile::Read(file).value_or("<missing>"); }
    void WriteFile(const std::string& text) const { ASSERT_TRUE(AtomicFile::Write(file, text)); }
};

TEST_F(PrefsTest, TypedKeysReturnTheirDefaultOnMissingOrOtherType) {
    Prefs::SetInt("days_playing", 3);
    Prefs::SetFloat("MusicVolume", 0.25f);
    Prefs::SetString("lastday", "12/23/2024 00:00:00");

    EXPECT_EQ(Prefs::GetInt("days_playing"), 3);
    EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("lastday"), "12/23/2024 00:00:00");

    EXPECT_EQ(Prefs::GetInt("missing", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("missing", "none"), "none");

    // Reading a key as another type is a mismatch, not a conversion.
    EXPECT_EQ(Prefs::GetString("days_playing", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("days_playing", -2.0f), -2.0f);
    EXPECT_EQ(Prefs::GetInt("MusicVolume", 7), 7);
    EXPECT_EQ(Prefs::GetInt("lastday", 7), 7);

    // Setting another type replaces the value and its type.
    Prefs::SetString("days_playing", "many");
    EXPECT_EQ(Prefs::GetInt("days_playing", -1), -1);
    EXPECT_EQ(Prefs::GetString("days_playing"), "many");
}

TEST_F(PrefsTest, ValuesSurviveARestartWithTypesAndOrder) {
    Prefs::SetString("SETTING", R"({"MusicEnabled":true,"MusicVolume":1.0})");
    Prefs::SetInt("total_spent", -1500);
    Prefs::SetFloat("whole", 2.0f);
    Prefs::SetInt("level_reach", 2147483647);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetInt("total_spent", -1600);  // keeps its place
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(FileText(),
              "{\n"
              "  \"SETTING\": \"{\\\"MusicEnabled\\\":true,\\\"MusicVolume\\\":1.0}\",\n"
              "  \"total_spent\": -1600,\n"
              "  \"whole\": 2.0,\n"
              "  \"level_reach\": 2147483647,\n"
              "  \"tenth\": 0.1\n"
              "}\n");

    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("SETTING"), R"({"MusicEnabled":true,"MusicVolume":1.0})");
    EXPECT_EQ(Prefs::GetInt("total_spent"), -1600);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);  // still a float after the round trip
    EXPECT_EQ(Prefs::GetInt("level_reach"), 2147483647);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, UnsavedChangesAreLostOnReloadButSaveIfDirtyKeepsThem) {
    Prefs::SetInt("a", 1);
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));

    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::SaveIfDirty());
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_FALSE(Prefs::IsDirty());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, SaveIfDirtyWritesOnlyWhenSomethingChanged) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::SaveIfDirty());
    ASSERT_TRUE(Prefs::Flush());
    fs::remove(file);

    // Setting a value it already has, or deleting a key that is not there, changes nothing.
    Prefs::SetInt("a", 1);
    Prefs::DeleteKey("nothing");
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::SaveIfDirty());
    EXPECT_FALSE(fs::exists(file));

    // The same number as another type is a change.
    Prefs::SetFloat("a", 1.0f);
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_TRUE(Prefs::SaveIfDirty());
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(PrefsTest, AutomaticSavesWriteInTheBackgroundAndReportOnALaterCall) {
    Prefs::SetInt("level_reach", 4);
    ASSERT_TRUE(Prefs::Save());
    {
        // The write fails on the writer's thread; the frame that started it does not wait.
        LogCapture log;
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Flush);
        Prefs::SetInt("level_reach", 5);
        EXPECT_TRUE(Prefs::SaveIfDirty());
        // Changes made while a write is on its way go with the next one.
        Prefs::SetInt("days_playing", 2);
        EXPECT_FALSE(Prefs::Flush());
        EXPECT_EQ(log.Count("[Prefs] Save failed"), 1);
        EXPECT_TRUE(Prefs::IsDirty());
        EXPECT_FALSE(Prefs::SaveIfDirty());  // waits before trying again
    }
    EXPECT_NE(FileText().find("\"level_reach\": 4"), std::string::npos);

    LogCapture log;
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Contains("after an earlier failure"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level_reach"), 5);
    EXPECT_EQ(Prefs::GetInt("days_playing"), 2);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("ShowShopTutorial", 1);
    Prefs::SetInt("TutorialUseWeapon", 1);
    Prefs::DeleteKey("ShowShopTutorial");
    EXPECT_FALSE(Prefs::HasKey("ShowShopTutorial"));
    EXPECT_TRUE(Prefs::HasKey("TutorialUseWeapon"));
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("ShowShopTutorial"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("TutorialUseWeapon"));
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(FileText(), "{}\n");
}

TEST_F(PrefsTest, BrokenFilesAreSetAsideAndTheStoreStartsEmpty) {
    const char* const broken[] = {"{\"lastday\": \"12/23/2024\", ", "", "[1, 2, 3]", "\"text\""};
    size_t kept = 0;
    for (const char* text : broken) {
        LogCapture log;
        WriteFile(text);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("lastday")) << text;
        const std::string aside = file + ".bad." + std::to_string(++kept);
        EXPECT_EQ(AtomicFile::Read(aside), text);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(log.Contains("Kept the unreadable file as " + aside)) << text;
        EXPECT_GE(log.Count("[Prefs]"), 2);

        // The store goes on working and writes a fresh file.
        Prefs::SetInt("days_playing", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("days_playing"), 1);
    }
    // Every copy is still there: none was set aside over another.
    for (size_t n = 1; n <= kept; ++n)
        EXPECT_EQ(AtomicFile::Read(file + ".bad." + std::to_string(n)), broken[n - 1]);
}

TEST_F(PrefsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string stored = "{\"days_playing\": 12}";
    WriteFile(stored);
    {
        LogCapture log;
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Read, EIO, -1, file);
        Prefs::Reload();
        EXPECT_FALSE(Prefs::HasKey("days_playing"));
        EXPECT_TRUE(log.Contains("[Prefs] cannot read " + file));
        Prefs::SetInt("days_playing", 1);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_FALSE(Prefs::SaveIfDirty());
        EXPECT_EQ(log.Count("[Prefs] Not saved"), 1);
    }
    EXPECT_EQ(FileText(), stored);
    EXPECT_FALSE(fs::exists(file + ".bad.1"));

    // A read error that passes is tried again.
    {
        AtomicFile::InjectedFailure failure(AtomicFile::Step::ReadOpen, EIO, 1, file);
        Prefs::Reload();
    }
    EXPECT_EQ(Prefs::GetInt("days_playing"), 12);
}

// A file nested 100,000 deep would parse and then crash every launch when its values are
// copied or written; it is refused and set aside like a file that does not parse.
TEST_F(PrefsTest, ADeeplyNestedFileIsSetAsideLikeABrokenOne) {
    const std::string deep =
        "{\"lastday\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    WriteFile(deep);
    LogCapture log;
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("lastday"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(log.Contains("prefs.json: nested deeper than 128 levels; refused"));
    int kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.json") &&
            AtomicFile::Read(entry.path().string()) == deep)
            ++kept;
    EXPECT_EQ(kept, 1) << "the refused file is kept beside the store";

    Prefs::SetInt("days_playing", 1);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("days_playing"), 1);
}

TEST_F(PrefsTest, ValuesOfOtherKindsInTheFileAreKeptUntouched) {
    WriteFile(R"({"flag": true, "list": [1, 2], "n": 5, "huge": 99999999999, "none": null})");
    Prefs::Reload();
    EXPECT_TRUE(Prefs::HasKey("flag"));
    EXPECT_EQ(Prefs::GetInt("flag", -1), -1);
    EXPECT_EQ(Prefs::GetInt("huge", -1), -1);  // too large for an int
    EXPECT_EQ(Prefs::GetInt("n"), 5);
    Prefs::SetInt("n", 6);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(FileText(),
              "{\n  \"flag\": true,\n  \"list\": [\n    1,\n    2\n  ],\n  \"n\": 6,\n"
              "  \"huge\": 99999999999,\n  \"none\": null\n}\n");
}

TEST_F(PrefsTest, KeysAreDataNotPaths) {
    const std::string keys[] = {"../../escape", "/etc/passwd", "a/b\\c", "",
                                "line\nbreak",  "\"quoted\"",  "ünïcode"};
    int n = 0;
    for (const std::string& key : keys)
        Prefs::SetInt(key, ++n);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    n = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(Prefs::GetInt(key), ++n) << key;
    // Only the one file exists, in the data directory.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename(), "prefs.json");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFileAndTheValues) {
    Prefs::SetInt("level_reach", 4);
    ASSERT_TRUE(Prefs::Save());
    Prefs::SetInt("level_reach", 5);
    {
        LogCapture log;
        AtomicFile::InjectedFailure failure(AtomicFile::Step::Rename);
        EXPECT_FALSE(Prefs::Save());
        // Automatic saves wait before trying again, and do not log the same failure twice.
        EXPECT_FALSE(Prefs::SaveIfDirty());
        EXPECT_EQ(log.Count("[Prefs] Save failed"), 1);
    }
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_EQ(Prefs::GetInt("level_reach"), 5);
    EXPECT_NE(FileText().find("\"level_reach\": 4"), std::string::npos);

    LogCapture log;
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(log.Contains("after an earlier failure"));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("level_reach"), 5);
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefused) {
    LogCapture log;
    Prefs::SetFloat("MusicVolume", 0.5f);
    Prefs::SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("SoundVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetFloat("MusicVolume"), 0.5f);
    EXPECT_FALSE(Prefs::HasKey("SoundVolume"));
    EXPECT_EQ(log.Count("[Prefs] Refused"), 2);
}

TEST_F(PrefsTest, FollowsTheDataDirectory) {
    Prefs::SetInt("where", 1);
    ASSERT_TRUE(Prefs::Save());
    {
        TemporaryDataDirectory other;
        EXPECT_FALSE(Prefs::HasKey("where"));
        Prefs::SetInt("where", 2);
        ASSERT_TRUE(Prefs::Save());
        EXPECT_TRUE(fs::exists(other.Path() + "/prefs.json"));
    }
    // Back in the first directory, its own values come back.
    EXPECT_EQ(Prefs::GetInt("where"), 1);

    // Unsaved values are written to their own folder before the store moves.
    Prefs::SetInt("where", 3);
    std::string second = dir.Path() + "/second";
    DataDirectory::SetOverride(second);
    EXPECT_FALSE(Prefs::HasKey("where"));
    EXPECT_NE(FileText().find("\"where\": 3"), std::string::npos);
    DataDirectory::SetOverride(dir.Path());
}

}  // namespace
