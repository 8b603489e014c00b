// Includes point down the layers of the game (CONVENTIONS.md): every quoted include in src/
// is checked against the table below, so a wrong one fails the normal test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest first. Folders of one layer may include each other.
const std::vector<std::vector<std::string_view>> LAYERS = {
    {"platform"}, {"foundation"}, {"data"},
    {"services"}, {"ui"},         {"level", "level_screens", "meta"},
    {"app"},
};
const int DATA_LAYER = 2;

// Stored records that live with their feature but belong to the data layer: the player
// record holds them and the game's events carry them, so they include nothing above data.
const std::vector<std::string_view> RECORDS = {
    "foundation/events/EventKey", "meta/castle/CastleCharacterS", "meta/castle/CastleCharacterType",
    "meta/castle/CastleRoomS",    "meta/castle/CastleSave",       "meta/daily/DailySave",
    "meta/quests/LevelQuest",     "meta/quests/QuestData",        "meta/quests/QuestID",
    "meta/quests/QuestMSave",     "meta/quests/QuestSave",        "meta/settings/SettingSave",
    "meta/spin/SpinSave",
};

// The layer of a path relative to src/ ("data/PlayerData.h"); none for a file outside the
// table (a local include such as "Splash.h").
std::optional<int> LayerOf(std::string_view path) {
    std::string_view stem = path.substr(0, path.rfind('.'));
    for (std::string_view record : RECORDS)
        if (stem == record) return DATA_LAYER;
    std::string_view top = path.substr(0, path.find('/'));
    if (top.size() == path.size()) return std::nullopt;
    for (size_t layer = 0; layer < LAYERS.size(); ++layer)
        for (std::string_view folder : LAYERS[layer])
            if (top == folder) return static_cast<int>(layer);
    return std::nullopt;
}

bool MayInclude(std::string_view from, std::string_view included) {
    std::optional<int> a = LayerOf(from), b = LayerOf(included);
    return !a || !b || *b <= *a;
}

// The game reaches SDL only through the platform; the program itself may too.
bool MayIncludeSdl(std::string_view from) {
    std::string_view top = from.substr(0, from.find('/'));
    return top == "platform" || top == "app";
}

fs::path SourceRoot() {
    return fs::path(TOWERKIN_SOURCE_ASSETS).parent_path() / "src";
}

}  // namespace

TEST(IncludeLayersTest, TheRuleAllowsDownwardAndSiblingIncludesOnly) {
    struct Case {
        const char* from;
        const char* included;
        bool allowed;
    };
    for (Case c : {
             Case{"level/HeroMain.cpp", "data/DataManager.h", true},
             Case{"level/GamePlayManager.cpp", "level_screens/GamePanel.h", true},
             Case{"level_screens/GamePanel.cpp", "meta/settings/SoundManager.h", true},
             Case{"ui/frames/ButtonClose.cpp", "services/ads/GameAds.h", true},
             Case{"data/PlayerData.h", "meta/quests/QuestMSave.h", true},
             Case{"foundation/events/EventKey.h", "meta/castle/CastleRoomS.h", true},
             Case{"app/scenes/HomeScene.cpp", "GameScenes.h", true},
             Case{"data/PlayerData.cpp", "services/analytics/GameFirebase.h", false},
             Case{"data/ItemStackView.cpp", "ui/widgets/TextNumber.h", false},
             Case{"meta/quests/QuestMSave.cpp", "meta/settings/SoundManager.h", false},
             Case{"foundation/utilities/UIHelper.cpp", "data/CharID.h", false},
             Case{"services/ads/GameAds.cpp", "ui/kit/Palette.h", false},
             Case{"ui/widgets/TextNotify.cpp", "level/HeroMain.h", false},
             Case{"platform/core/Object.cpp", "foundation/events/EventKey.h", false},
             Case{"level/HeroMain.cpp", "app/scenes/Scenes.h", false},
         })
        EXPECT_EQ(MayInclude(c.from, c.included), c.allowed) << c.from << " -> " << c.included;
}

TEST(IncludeLayersTest, EveryIncludeInTheSourcesPointsDown) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            if (!line.starts_with("#include ")) continue;
            const std::string target = line.substr(9);
            if (target.starts_with("<SDL")) {
                EXPECT_TRUE(MayIncludeSdl(from)) << from << ":" << lineNumber << " includes SDL";
                continue;
            }
            if (!target.starts_with("\"")) continue;
            const std::string included = target.substr(1, target.find('"', 1) - 1);
            EXPECT_TRUE(MayInclude(from, included))
                << from << ":" << lineNumber << " includes " << included
                << ", which is above it (layers, lowest first: platform, foundation, data, "
                   "services, ui, level / level_screens / meta, app)";
        }
    }
    EXPECT_GT(files, 100) << "the sources were not found under " << root;
}
