// The generated pictures: the catalogue lists exactly the files there are, every picture
// loads with SDL2_image at its catalogued proportions and is not blank, the files stay within
// what the rasteriser draws well (plain shapes, palette colours), and every piece kind, item,
// quest and weapon has its picture.
// Run with `--sheet FILE [--sheet-folder PREFIX] [--sheet-cell PIXELS]` to write a contact
// sheet of the icons (or of the pictures whose path starts with PREFIX, "all" for every one)
// and its greyscale copy; `--board FILE` writes a mock board of the pictures (and its
// greyscale copy). A relative FILE goes to the test's temporary folder.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "BoardMock.h"
#include "ContactSheet.h"
#include "PictureFiles.h"
#include "data/CharID.h"
#include "data/ItemID.h"
#include "meta/quests/QuestID.h"

namespace pictures {
namespace {

// SDL is started once for the whole suite, not for each test, and the libraries are shut down in
// the reverse order.
class PicturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The 0 keeps a driver already set in the environment. Otherwise the dummy driver lets the
        // suite run on a machine without a display.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

TEST_F(PicturesTest, CatalogueListsExactlyTheFilesThereAre) {
    auto catalogue = ReadCatalogue();
    // With no rows the second loop below would check nothing, and the first would blame each file
    // instead of the README.
    ASSERT_FALSE(catalogue.empty()) << "no picture rows in " << SpritesFolder() << "/README.md";
    std::set<std::string> onDisk;
    for (const std::string& file : CataloguedFolderFiles()) {
        onDisk.insert(file);
        EXPECT_TRUE(catalogue.count(file)) << file << " is not in the catalogue";
    }
    // The other direction: a row whose file is gone, or lies in a folder that the listing leaves
    // out, fails here.
    for (const auto& [path, size] : catalogue)
        EXPECT_TRUE(onDisk.count(path)) << "the catalogue lists " << path << ", which is missing";
}

TEST_F(PicturesTest, EveryPictureLoadsAtItsProportionsAndIsNotBlank) {
    constexpr int kLongSide = 128;
    for (const auto& [path, size] : ReadCatalogue()) {
        SCOPED_TRACE(path);
        SurfacePtr surface = LoadSvg(SpritesFolder() + "/" + path, kLongSide, size);
        if (!surface) {
            ADD_FAILURE() << "does not load: " << IMG_GetError();
            // One unloadable picture is recorded and skipped, so the remaining ones are still
            // checked in the same run.
            continue;
        }
        bool wide = size.width >= size.height;
        // For a picture of 768 × 256 this is 128 * 256 / 768 = 42.67, and the tolerance below
        // accepts 42 or 43.
        double shortSide = kLongSide * double(wide ? size.height : size.width) /
                           double(wide ? size.width : size.height);
        // LoadSvg asks for the long side alone and the other comes from the SVG itself, so the
        // short side is what shows that the file and its row disagree.
        int gotLong = wide ? surface->w : surface->h, gotShort = wide ? surface->h : surface->w;
        EXPECT_NEAR(gotLong, kLongSide, 1);
        EXPECT_NEAR(gotShort, shortSide, 1.01)
            << "catalogued as " << size.width << " × " << size.height;
        // More than one pixel in a hundred has to be at least half opaque.
        EXPECT_GT(OpaqueShare(surface.get()), 0.01) << "almost nothing is drawn";
    }
}

TEST_F(PicturesTest, PicturesUsePlainShapesAndPaletteColoursOnly) {
    std::set<std::string> palette;
    // Takes a row with a lower-case name and then a six-digit colour, both in backquotes, and
    // keeps just the colour.
    static const std::regex paletteRow(R"(^\|\s*`[a-z_]+`\s*\|\s*`(#[0-9a-fA-F]{6})`)");
    std::stringstream paletteText(ReadFile(SpritesFolder() + "/PALETTE.md"));
    std::string line;
    std::smatch match;
    while (std::getline(paletteText, line))
        if (std::regex_search(line, match, paletteRow)) palette.insert(match[1].str());
    // Fewer than nine colours means the palette was not read properly. Stopping here avoids a
    // failure for each colour in each picture.
    ASSERT_GT(palette.size(), 8u);

    // The elements the rasteriser draws faithfully; text, images, filters, masks and clips are
    // either dropped or drawn wrong.
    const std::set<std::string> allowed{
        "svg",     "defs", "g",        "path",    "rect",           "circle",
        "ellipse", "line", "polyline", "polygon", "linearGradient", "stop"};
    // Finds opening tags. Closing tags, comments and the XML declaration have no letter right
    // after the bracket, so they do not match.
    static const std::regex tag(R"(<([a-zA-Z]+))");
    static const std::regex colour(R"(#[0-9a-fA-F]{6}\b)");
    for (const auto& [path, size] : ReadCatalogue()) {
        SCOPED_TRACE(path);
        std::string text = ReadFile(SpritesFolder() + "/" + path);
        for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it)
            EXPECT_TRUE(allowed.count((*it)[1].str())) << "element <" << (*it)[1].str() << ">";
        // These are searched for as plain text, so font also catches font-family and font-size,
        // and even the word inside an SVG comment.
        for (const char* attribute : {"filter=", "mask=", "clip-path=", "font"})
            EXPECT_EQ(text.find(attribute), std::string::npos) << attribute;
        // Colours are compared as text, so upper and lower case count as different: a picture has
        // to spell a colour the way the palette does.
        for (std::sregex_iterator it(text.begin(), text.end(), colour), end; it != end; ++it)
            EXPECT_TRUE(palette.count(it->str())) << it->str() << " is not a palette colour";
    }
}

// The names the pictures are filed under. EnumValues gives the values but not the names.
const std::map<CharID, const char*>& CharIDNames() {
    using enum CharID;
    static const std::map<CharID, const char*> names{
        {NONE, "NONE"},
        {HERO, "HERO"},
        {E_NORMAL, "E_NORMAL"},
        {WOONDEN_POLES, "WOONDEN_POLES"},
        {PRINCESS, "PRINCESS"},
        {AddPower, "AddPower"},
        {KEY, "KEY"},
        {CHEST, "CHEST"},
        {CHAIN, "CHAIN"},
        {MinusPower, "MinusPower"},
        {MinusPower1, "MinusPower1"},
        {MinusPower2, "MinusPower2"},
        {MinusPower3, "MinusPower3"},
        {POTION, "POTION"},
        {BOMB, "BOMB"},
        {ChestBonus, "ChestBonus"},
        {ChestBonusWin, "ChestBonusWin"},
        {ELECTRIC, "ELECTRIC"},
        {EMERAL, "EMERAL"},
        {E_Bua, "E_Bua"},
        {E_Riu, "E_Riu"},
        {E_Kiem, "E_Kiem"},
        {E_TayK, "E_TayK"},
        {E_NhieuTay, "E_NhieuTay"},
        {E_Tho, "E_Tho"},
        {E_BaoTay, "E_BaoTay"},
        {E_DoiMu, "E_DoiMu"},
        {E_ThoChibi, "E_ThoChibi"},
        {E_DauNguoi, "E_DauNguoi"},
        {E_Buom, "E_Buom"},
        {E_Alien, "E_Alien"},
        {E_Demon, "E_Demon"},
        {E_MatTo, "E_MatTo"},
        {E_DauTrau, "E_DauTrau"},
        {W_Kiem1, "W_Kiem1"},
        {W_Kiem2, "W_Kiem2"},
        {W_Dao1, "W_Dao1"},
        {W_Dao2, "W_Dao2"},
        {W_Dao3, "W_Dao3"},
        {W_Thuong, "W_Thuong"},
        {W_Riu1, "W_Riu1"},
        {W_Riu2, "W_Riu2"},
        {W_Riu3, "W_Riu3"},
        {W_Bua1, "W_Bua1"},
        {W_Bua2, "W_Bua2"},
        {W_Gay, "W_Gay"},
        {W_Chuy1, "W_Chuy1"},
        {W_Chuy2, "W_Chuy2"},
        {W_Riu4, "W_Riu4"},
        {W_Riu5, "W_Riu5"},
        {W_GunHand, "W_GunHand"},
        {W_GunAr, "W_GunAr"},
        {W_GunShot, "W_GunShot"},
        {W_GunBazooka, "W_GunBazooka"},
        {W_GunSmg, "W_GunSmg"},
        {W_GunGatlingGun, "W_GunGatlingGun"},
        {W_GunSniper, "W_GunSniper"},
        {W_GunWand, "W_GunWand"},
        {W_Ads, "W_Ads"},
    };
    return names;
}

TEST_F(PicturesTest, EveryPieceKindItemQuestAndWeaponHasItsPicture) {
    auto catalogue = ReadCatalogue();
    // A missing picture is noted without ending the test, so one run lists all that are absent
    // from the catalogue. That the files exist is left to the first test.
    auto expect = [&](const std::string& path) {
        EXPECT_TRUE(catalogue.count(path)) << path << " is missing";
    };
    for (CharID id : EnumValues<CharID>::values) {
        if (id == CharID::NONE) continue;
        auto name = CharIDNames().find(id);
        // Has to be fatal, because the next line reads through the iterator.
        ASSERT_NE(name, CharIDNames().end()) << "no name for kind " << static_cast<int>(id);
        std::string kind = name->second;
        expect("icons/" + kind + ".svg");
        // A weapon needs two pictures, one as a piece on the board and one under weapons/. W_Ads
        // is excused from the second.
        if (kind.starts_with("W_") && id != CharID::W_Ads) expect("weapons/" + kind + ".svg");
    }
    for (ItemID id : EnumValues<ItemID>::values)
        if (id != ItemID::NONE) expect("icons/items/" + ItemIDName(id) + ".svg");
    // Kept by hand like the names of the kinds: a quest added to the enum stops the test until it
    // has a row here.
    const std::map<QuestID, const char*> quests{{QuestID::LOGIN, "LOGIN"},
                                                {QuestID::LEVEL, "LEVEL"},
                                                {QuestID::WATCHADS, "WATCHADS"},
                                                {QuestID::QUESTCHAR, "QUESTCHAR"},
                                                {QuestID::PASSLEVEL_500, "PASSLEVEL_500"},
                                                {QuestID::CLAIM_DAILY, "CLAIM_DAILY"},
                                                {QuestID::OWN_SKIN, "OWN_SKIN"}};
    for (QuestID id : EnumValues<QuestID>::values) {
        if (id == QuestID::NONE) continue;
        // Checked first because at() would throw for an unknown quest.
        ASSERT_TRUE(quests.count(id)) << "no name for quest " << static_cast<int>(id);
        expect(std::string("icons/quests/") + quests.at(id) + ".svg");
    }
    // Four level skins, each a background with its two grounds.
    for (const char* skin : {"meadow", "desert", "snow", "night"})
        for (const char* part : {"background", "top_ground", "bottom_ground"})
            expect(std::string("backgrounds/") + skin + "/" + part + ".svg");
}

// Not a check: writes the contact sheet when asked (see the top of this file).
TEST_F(PicturesTest, ContactSheet) {
    std::string out, prefix = "icons/";
    int cell = 128;
    const auto& args = ::testing::internal::GetArgvs();
    // Each flag is read together with the argument after it, so a flag in last place is ignored,
    // and of two equal flags the later one wins.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--sheet") out = args[i + 1];
        if (args[i] == "--sheet-folder") prefix = args[i + 1];
        // atoi gives 0 for text that is not a number, and the lower bound of 32 then keeps the
        // cell usable.
        if (args[i] == "--sheet-cell") cell = std::max(32, std::atoi(args[i + 1].c_str()));
    }
    // Without the flag the test is reported as skipped, so an ordinary run writes no files.
    if (out.empty()) GTEST_SKIP() << "no --sheet FILE given";
    // TempDir() ends in a separator, so the name can be appended directly.
    if (std::filesystem::path(out).is_relative()) out = ::testing::TempDir() + out;
    std::vector<std::string> files;
    for (const auto& [path, size] : ReadCatalogue())
        if (prefix == "all" || path.starts_with(prefix)) files.push_back(path);
    // WriteContactSheet would also refuse an empty list, but with a plain false. Failing here
    // names the prefix that matched nothing.
    ASSERT_FALSE(files.empty()) << "no picture starts with " << prefix;
    ASSERT_TRUE(WriteContactSheet(files, out, cell));
    std::printf("contact sheet: %s and %s\n", out.c_str(), GreyPathFor(out).c_str());
}

// Not a check: writes the mock board when asked.
TEST_F(PicturesTest, BoardMock) {
    std::string out;
    const auto& args = ::testing::internal::GetArgvs();
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--board") out = args[i + 1];
    // Skipped in an ordinary run, like the contact sheet. Each of the two has its own flag, so one
    // run can write both.
    if (out.empty()) GTEST_SKIP() << "no --board FILE given";
    if (std::filesystem::path(out).is_relative()) out = ::testing::TempDir() + out;
    // Succeeds once both PNGs are written. Pictures absent from the mock do not fail it, so the
    // result has to be looked at.
    ASSERT_TRUE(WriteBoardMock(out));
    std::printf("board: %s and %s\n", out.c_str(), GreyPathFor(out).c_str());
}

}  // namespace
}  // namespace pictures
