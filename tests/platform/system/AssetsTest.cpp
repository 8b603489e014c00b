// Assets by path: names without extension, folders, the replaceable reader, refused paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/Assets.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Every test gets a small assets folder inside a temporary directory and points Assets at it. Each
// file's text names its own path, so a test can tell exactly which file was read. Root and reader
// are shared by the whole process, so TearDown puts both back for the tests that follow.
class AssetsTest : public ::testing::Test {
protected:
    // Must stay above root, which is built from its path: members are initialised in the order
    // they are declared.
    TemporaryDataDirectory scratch;
    std::string root = scratch.Path() + "/assets";

    void SetUp() override {
        // The names are chosen to be confused: Level_3 has two extensions and is the start of
        // Level_30, and one file and one folder are hidden by a leading dot.
        for (const char* file :
             {"LevelData/Level_0.json", "LevelData/Level_3.json", "LevelData/Level_3.txt",
              "LevelData/Level_30.json", "Characters/Hero.json", "Characters/Enemy.json",
              "Characters/sub/Boss.json", "Characters/.hidden.json", "Characters/.cache/x.json",
              "sprites/hero/head.svg", "config/settings.json", "notes/readme"})
            Put(root + "/" + file, std::string("text of ") + file);
        // A real file just outside the root, so that a path such as ../secret.txt is turned down
        // for where it leads and not because nothing is there.
        Put(scratch.Path() + "/secret.txt", "outside");
        // Comes after the files, since SetRoot logs a complaint when the folder does not exist.
        Assets::SetRoot(root);
    }
    void TearDown() override {
        Assets::SetRoot("");
        Assets::SetReader({});
    }
    static void Put(const std::string& path, const std::string& text) {
        // AtomicFile::Write does not create missing folders, so they are made first.
        fs::create_directories(fs::path(path).parent_path());
        ASSERT_TRUE(AtomicFile::Write(path, text));
    }
};

TEST_F(AssetsTest, LoadFindsAnAssetByItsNameWithoutExtension) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no such asset
    };
    for (const Case& c : {Case{"LevelData/Level_0", "LevelData/Level_0.json"},
                          Case{"LevelData/Level_3", "LevelData/Level_3.json"},  // .json first
                          Case{"sprites/hero/head", "sprites/hero/head.svg"},
                          Case{"sprites/hero/head.svg", "sprites/hero/head.svg"},
                          Case{"notes/readme", "notes/readme"}, Case{"LevelData/Level_", nullptr},
                          Case{"LevelData/Level_1001", nullptr}, Case{"LevelData", nullptr},
                          Case{"Characters/", nullptr}, Case{"", nullptr}}) {
        LogCapture log;
        auto asset = Assets::Load(c.name);
        EXPECT_TRUE(log.lines().empty()) << c.name;  // a missing asset is the caller's business
        // Exists has to agree with Load in every case, folders and half names such as Level_
        // included.
        EXPECT_EQ(Assets::Exists(c.name), c.file != nullptr) << c.name;
        if (!c.file) {
            EXPECT_FALSE(asset) << c.name;
            continue;
        }
        ASSERT_TRUE(asset) << c.name;
        EXPECT_EQ(asset->file, c.file);
        // The name never has the extension, even when the caller asked with it:
        // sprites/hero/head.svg is named sprites/hero/head.
        EXPECT_EQ(asset->name, fs::path(c.file).replace_extension().generic_string());
        EXPECT_EQ(asset->text, std::string("text of ") + c.file);
    }
}

TEST_F(AssetsTest, ReadTextTakesTheExactPath) {
    EXPECT_EQ(Assets::ReadText("config/settings.json"), "text of config/settings.json");
    // Unlike Load, ReadText tries no extensions.
    EXPECT_FALSE(Assets::ReadText("config/settings"));
    EXPECT_FALSE(Assets::ReadText("config"));
    EXPECT_EQ(Assets::FullPath("sprites/hero/head.svg"), root + "/sprites/hero/head.svg");
}

TEST_F(AssetsTest, LoadAllListsAFolderAndItsSubfoldersSortedByName) {
    std::vector<std::string> names, files;
    for (const Asset& a : Assets::LoadAll("Characters")) {
        names.push_back(a.name);
        files.push_back(a.file);
        EXPECT_EQ(a.text, "text of " + a.file);
    }
    // The hidden file and the one in the hidden folder are left out, while sub/Boss is found.
    EXPECT_EQ(names, (std::vector<std::string>{"Characters/Enemy", "Characters/Hero",
                                               "Characters/sub/Boss"}));
    EXPECT_EQ(files[0], "Characters/Enemy.json");

    // Same name, two files: both, in file order.
    files.clear();
    for (const Asset& a : Assets::LoadAll("LevelData/"))
        files.push_back(a.file);
    EXPECT_EQ(files,
              (std::vector<std::string>{"LevelData/Level_0.json", "LevelData/Level_3.json",
                                        "LevelData/Level_3.txt", "LevelData/Level_30.json"}));

    LogCapture log;
    // A missing folder gives an empty list and a log line, where Load stays silent about a missing
    // asset.
    EXPECT_TRUE(Assets::LoadAll("Quests").empty());
    EXPECT_TRUE(log.Contains("[Assets] No folder \"Quests\""));
}

TEST_F(AssetsTest, PathsLeavingTheRootAreRefused) {
    for (const char* path :
         {"../secret.txt", "../secret", "LevelData/../../secret.txt", "..", "/etc/passwd",
          "\\etc\\passwd", "..\\secret.txt", "C:/Windows", "LevelData/..\\..\\secret"}) {
        LogCapture log;
        EXPECT_FALSE(Assets::ReadText(path)) << path;
        EXPECT_FALSE(Assets::Load(path)) << path;
        EXPECT_FALSE(Assets::Exists(path)) << path;
        EXPECT_TRUE(Assets::LoadAll(path).empty()) << path;
        EXPECT_EQ(Assets::FullPath(path), "") << path;
        // One refusal for each of the five calls above, so none of them skips the check or reports
        // twice.
        EXPECT_EQ(log.Count("[Assets] Refused path"), 5) << path;
    }
    // A name that merely contains dots stays inside.
    Put(root + "/LevelData/..Level.json", "dots");
    // Only a whole ".." segment leads upwards; "..Level.json" is an ordinary file name.
    EXPECT_EQ(Assets::ReadText("LevelData/..Level.json"), "dots");
    EXPECT_EQ(Assets::ReadText("./LevelData/Level_0.json"), "text of LevelData/Level_0.json");
}

TEST_F(AssetsTest, EveryReadGoesThroughTheReader) {
    std::vector<std::string> asked;
    // The reader receives the full path, root included. It holds a reference to asked, so it must
    // be replaced before that vector is gone.
    Assets::SetReader([&](const std::string& fullPath) -> std::optional<std::string> {
        asked.push_back(fullPath);
        if (fullPath.ends_with("Hero.json")) return std::nullopt;  // a packaging gap
        return "packed";
    });
    EXPECT_EQ(Assets::ReadText("config/settings.json"), "packed");
    EXPECT_EQ(Assets::Load("LevelData/Level_0")->text, "packed");
    LogCapture log;
    auto all = Assets::LoadAll("Characters");
    // Three files are listed under Characters, and Hero gives nothing back.
    ASSERT_EQ(all.size(), 2u);  // the unreadable one is logged and left out
    EXPECT_TRUE(log.Contains("Cannot read Characters/Hero.json"));
    EXPECT_EQ(asked.front(), root + "/config/settings.json");
    // One read for ReadText, one for Load and three for LoadAll, the failed one included. Load
    // does not ask the reader about each extension in turn.
    EXPECT_EQ(asked.size(), 5u);

    Assets::SetReader({});
    EXPECT_EQ(Assets::ReadText("config/settings.json"), "text of config/settings.json");
}

// Runs without the fixture, so it has to put the root back itself at the end.
TEST(AssetsRoot, DefaultsToAFolderThatExists) {
    Assets::SetRoot("");
    EXPECT_TRUE(fs::is_directory(Assets::Root())) << Assets::Root();
    LogCapture log;
    Assets::SetRoot("/somewhere/else/");
    // The closing slash is dropped, and the folder becomes the root although it does not exist;
    // that is only logged.
    EXPECT_EQ(Assets::Root(), "/somewhere/else");
    EXPECT_TRUE(log.Contains("[Assets] The assets folder /somewhere/else does not exist"));
    Assets::SetRoot("");
}

}  // namespace
