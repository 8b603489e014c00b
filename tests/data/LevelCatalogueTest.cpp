// Level lookup with its two fallbacks, reading a level file, the piece template loader and
// the template lookup by kind.
#include "data/GameDataFixture.h"
#include "platform/core/Templates.h"

namespace {

// Checks how numbered level files and piece templates become live data, mostly by writing small
// asset files into a scratch folder and asking the data manager or the loader for them. Marked
// levels carry their own number as the hero's power, so the level that comes back tells which file
// it was read from. Files are written first and the manager is created or started after them. Log
// lines are part of the checked result, because a missing file, a bad template or an unknown kind
// is reported there while the rest goes on loading.
class LevelCatalogueTest : public GameDataFixture {
protected:
    // A level file whose hero number tells which file it was.
    static std::string MarkedLevel(int mark) {
        // Doubled braces are fmt's escape for literal ones and the lone {} takes the number, so
        // mark 37 gives {"floorHero":{"lstCharData":[{"charID":1,"power":37}]}}.
        return fmt::format(R"({{"floorHero":{{"lstCharData":[{{"charID":1,"power":{}}}]}}}})",
                           mark);
    }
    // No level reads as -1, which no marked file can give since the marks start at 0. An empty
    // hero list makes at(0) throw, which fails the test instead of reading past the end.
    static int Mark(const std::optional<LevelData>& level) {
        return level ? level->FloorHero().lstCharData.at(0).Power() : -1;
    }
};

}  // namespace

TEST_F(LevelCatalogueTest, ALevelIsFoundByNumberElseARandomOneElseTheFirst) {
    ScratchAssets assets;
    for (int n : {0, 1, 37})
        assets.Write(fmt::format("LevelData/Level_{}.json", n), MarkedLevel(n));
    // 1001 lies outside the random draw, so this file can only be reached by asking for its
    // number.
    assets.Write("LevelData/Level_1001.json", MarkedLevel(1001));
    // The file exists but its JSON is cut short, so a draw of 5 has to end at level 0 just as a
    // missing file does.
    assets.Write("LevelData/Level_5.json", R"({"floorHero": {)");  // broken
    DataManager* data = CreateDataManager();

    EXPECT_EQ(Mark(data->GetLevelDataByLevel(0)), 0);
    EXPECT_EQ(Mark(data->GetLevelDataByLevel(1)), 1);
    EXPECT_EQ(Mark(data->GetLevelDataByLevel(1001)), 1001);
    // Past the authored levels: a draw from 0..99, level 0 when the drawn one is missing.
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // The generator is seeded twice with the same value: once to learn the draw and once so
        // that the lookup makes the same one. This holds only while the lookup's first draw is
        // Range(0, 100).
        platform::Random::InitState(seed);
        int drawn = platform::Random::Range(0, 100);
        platform::Random::InitState(seed);
        // A draw of 37 gives level 37, while a draw of 62 (no file) or 5 (broken file) gives level
        // 0.
        int expected = (drawn == 1 || drawn == 37) ? drawn : 0;
        ASSERT_EQ(Mark(data->GetLevelDataByLevel(5000)), expected) << "seed " << seed;
    }
    // Level 5 has not been asked for by number yet, so the report has to come from the loop above,
    // by one of the seeds drawing 5. Fixed seeds make that the same on every run.
    EXPECT_TRUE(log.Contains("Level_5.json")) << "a broken file is reported and passed over";
    platform::Random::InitState(3);
    // A broken level falls back to a draw like a missing one. Which level comes back depends on
    // the seed, so only "not -1" is required.
    EXPECT_GE(Mark(data->GetLevelDataByLevel(5)), 0);
}

TEST_F(LevelCatalogueTest, WithoutLevelZeroThereIsNoLevelAndTheLogSaysSo) {
    ScratchAssets assets;
    assets.Write("LevelData/Level_3.json", MarkedLevel(3));
    DataManager* data = CreateDataManager();
    // Level 0 matters only as the last fallback; a level that has its own file is served without
    // it.
    EXPECT_EQ(Mark(data->GetLevelDataByLevel(3)), 3);
    EXPECT_FALSE(data->GetLevelDataByLevel(4).has_value());
    // The log names the fallback that was missing, Level_0, and not the level 4 that was asked
    // for.
    EXPECT_TRUE(log.Contains("[DATA] LevelData/Level_0 is missing"));
}

TEST_F(LevelCatalogueTest, ALevelFileReadsWithItsTowersTopFloorFirst) {
    // The format as a file holds it: towers left to right, floors top first, pieces in slot
    // order (the last one faces the hero first).
    const char* text = R"({"styleLevel":0,
        "floorHero":{"lstCharData":[{"charID":1,"power":8}]},
        "lstTowerData":[
            {"lstFloorData":[{"lstCharData":[{"charID":41,"power":3}]}]},
            {"lstFloorData":[{"lstCharData":[{"charID":43,"power":20},{"charID":14,"power":-3}]},
                             {"lstCharData":[{"charID":42,"power":15}]}]}],
        "bossBonus":{"charID":55,"power":60}})";
    LevelData level;
    ASSERT_TRUE(platform::Json::Read(text, level, "test"));
    EXPECT_EQ(level.StyleLevel(), StyleLevel::NORMAL);
    EXPECT_EQ(level.FloorHero().lstCharData, (std::vector<CharData>{{CharID::HERO, 8}}));
    ASSERT_EQ(level.LstTowerData().size(), 2u);
    const TowerData& second = level.LstTowerData()[1];
    ASSERT_EQ(second.lstFloorData.size(), 2u);
    // Index 0 is the top floor, with powers 20 and -3, and the floor with power 15 lies below it.
    // Reading the floors in reverse would swap these two checks.
    EXPECT_EQ(second.lstFloorData[0].lstCharData,
              (std::vector<CharData>{{CharID::E_Kiem, 20}, {CharID::MinusPower, -3}}));
    EXPECT_EQ(second.lstFloorData[1].lstCharData.back(), CharData(CharID::E_Riu, 15));
    EXPECT_TRUE(level.HasBoss());
    EXPECT_EQ(*level.BossBonus(), CharData(CharID::E_DauTrau, 60));

    DataManager* data = CreateDataManager();
    EXPECT_TRUE(data->GetLevelDataByLevel(2)) << "the authored level 2 reads";

    struct Case {
        const char* text;
        bool hasBoss;
    };
    // The kind decides whether there is a boss, not the power: charID 0 with power 9 is none,
    // while charID 53 without any power is one. A null boss reads like an absent one.
    for (Case c : {Case{R"({})", false}, Case{R"({"bossBonus":null})", false},
                   Case{R"({"bossBonus":{"charID":0,"power":9}})", false},
                   Case{R"({"bossBonus":{"charID":53}})", true}}) {
        LevelData read;
        ASSERT_TRUE(platform::Json::Read(c.text, read, "test"));
        EXPECT_EQ(read.HasBoss(), c.hasBoss) << c.text;
        EXPECT_TRUE(read.LstTowerData().empty()) << "no towers is a valid level";
    }
    CharData none;
    EXPECT_EQ(none, CharData(CharID::NONE, 0));
}

TEST_F(LevelCatalogueTest, TheLoaderMakesOneTemplateOfTheNamedClassPerFile) {
    // A template file names its class as text, so the class must be registered before the load;
    // otherwise the TestPiece files here would be refused like NoSuchPiece below.
    CharClassRegistry::Register<TestPiece>();
    EXPECT_TRUE(CharClassRegistry::Has("TestPiece")) << "registered under its class name";
    ScratchAssets assets;
    assets.Write("Characters/E_Bua.json",
                 R"({"class":"TestPiece","charID":41,"lvlUnLock":3,"nameChar":"Hammer Guy"})");
    // Lies one folder deeper, so it is found only if the loader goes into subfolders.
    assets.Write("Characters/Weapons/W_Kiem1.json", R"({"class":"TestPiece","charID":56})");
    assets.Write("Characters/Unknown.json", R"({"class":"NoSuchPiece","charID":42})");
    assets.Write("Characters/NoClass.json", R"({"charID":43})");
    assets.Write("Characters/Broken.json", R"({"class":"TestPiece",)");
    assets.Write("Characters/Array.json", R"([1,2])");
    assets.Write("Characters/E_Bua.svg", "<svg/>");

    std::vector<CharTemplate*> loaded = CharTemplateLoader::LoadAll("Characters");

    // Seven files are written and two become templates; each bad one drops out alone without
    // ending the load. The check is an ASSERT because the lines below index the list.
    ASSERT_EQ(loaded.size(), 2u);
    auto* bua = dynamic_cast<TestPiece*>(loaded[0]);
    ASSERT_NE(bua, nullptr);
    // The object is named after its file, without folder or extension.
    EXPECT_EQ(bua->gameObject()->name, "E_Bua");
    EXPECT_TRUE(bua->gameObject()->isTemplate());
    EXPECT_EQ(bua->CharID(), CharID::E_Bua);
    EXPECT_EQ(bua->LvlUnLock(), 3);
    EXPECT_EQ(bua->nameChar, "Hammer Guy");
    EXPECT_EQ(loaded[1]->gameObject()->name, "W_Kiem1");
    EXPECT_EQ(loaded[1]->CharID(), CharID::W_Kiem1);
    EXPECT_TRUE(log.Contains("Characters/Unknown.json: unknown piece class \"NoSuchPiece\""));
    EXPECT_TRUE(log.Contains("Characters/NoClass.json: the template names no \"class\""));
    EXPECT_TRUE(log.Contains("Characters/Broken.json"));
    EXPECT_TRUE(log.Contains("Characters/Array.json: a piece template is a JSON object"));

    // A copy made from the template carries the authored fields.
    auto* copy = platform::Instantiate(bua);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->nameChar, "Hammer Guy");
    // The template mark stays with the original, so a copy counts as an ordinary object even
    // though its other fields came along.
    EXPECT_FALSE(copy->gameObject()->isTemplate());
}

TEST_F(LevelCatalogueTest, ATemplateIsFoundByKindTheLastOneWinningElseTheStandIn) {
    CharClassRegistry::Register<TestPiece>();
    ScratchAssets assets;
    assets.Write("Characters/A_Bua.json",
                 R"({"class":"TestPiece","charID":41,"nameChar":"first"})");
    assets.Write("Characters/B_TayK.json",
                 R"({"class":"TestPiece","charID":44,"nameChar":"stand-in"})");
    // Claims kind 41 again and comes after A_Bua by name, so this is the one a lookup has to
    // return.
    assets.Write("Characters/C_Bua.json",
                 R"({"class":"TestPiece","charID":41,"nameChar":"second"})");
    DataManager* data = StartDataManager();
    // The earlier template of kind 41 stays in the list; being overruled affects only what a
    // lookup finds.
    ASSERT_EQ(data->LstCharBase().size(), 3u);

    auto name = [&](CharID id) {
        auto* piece = dynamic_cast<TestPiece*>(data->GetCharByCharID(id));
        return piece ? piece->nameChar : std::string("none");
    };
    EXPECT_EQ(name(CharID::E_Bua), "second");
    EXPECT_EQ(name(CharID::E_TayK), "stand-in");
    EXPECT_EQ(name(CharID::NONE), "stand-in");
    EXPECT_EQ(name(CharID::W_Kiem1), "stand-in");

    platform::Object::DestroyImmediate(data->GetCharByCharID(CharID::E_TayK)->gameObject());
    EXPECT_EQ(name(CharID::W_Kiem1), "none") << "without the stand-in there is nothing";
    EXPECT_EQ(name(CharID::E_Bua), "second");
}

TEST_F(LevelCatalogueTest, AKindWithoutATemplateIsLoggedOncePerLevelFileAndKind) {
    CharClassRegistry::Register<TestPiece>();
    ScratchAssets assets;
    assets.Write("Characters/E_TayK.json", R"({"class":"TestPiece","charID":44})");
    assets.Write("Characters/Hero.json", R"({"class":"TestPiece","charID":1})");
    // Kind 7 is no kind at all; kind 41 has no template here. Each appears twice in level 0.
    assets.Write("LevelData/Level_0.json", R"({"floorHero":{"lstCharData":[{"charID":1}]},
        "lstTowerData":[{"lstFloorData":[{"lstCharData":[{"charID":7},{"charID":41}]},
                                         {"lstCharData":[{"charID":7},{"charID":44}]}]}],
        "bossBonus":{"charID":41,"power":9}})");
    assets.Write("LevelData/Level_1.json",
                 R"({"lstTowerData":[{"lstFloorData":[{"lstCharData":[{"charID":7}]}]}]})");
    DataManager* data = StartDataManager();
    // Drops what the start-up logged, so that the total of three lines at the end covers the
    // lookups alone.
    log.Clear();

    // Repeated lookups stand for a player replaying levels. Without a memory of what was reported,
    // each round would log the same kinds again.
    for (int replay = 0; replay < 3; ++replay) {
        ASSERT_TRUE(data->GetLevelDataByLevel(0));
        ASSERT_TRUE(data->GetLevelDataByLevel(1));
    }
    const auto line = [](int level, int kind) {
        return fmt::format("[DATA] LevelData/Level_{}: no piece template for kind {};", level,
                           kind);
    };
    EXPECT_EQ(log.Count(line(0, 7)), 1);
    EXPECT_EQ(log.Count(line(0, 41)), 1) << "the boss of the same kind is the same report";
    EXPECT_EQ(log.Count(line(1, 7)), 1) << "another file is reported on its own";
    EXPECT_EQ(log.Count("no piece template for kind 44"), 0);
    // The semicolon ends the number; without it the text would also match a kind such as 14.
    EXPECT_EQ(log.Count("no piece template for kind 1;"), 0);
    // Level 0 with kinds 7 and 41 and level 1 with kind 7 make the three lines, so the lookups log
    // nothing else.
    EXPECT_EQ(log.lines().size(), 3u);
}
