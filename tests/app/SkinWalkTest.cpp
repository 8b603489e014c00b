// A player's walk from the home screen through the skin screen, the shop and the library with
// the pointer, headless: buy a skin, wear an armor, close with the close button; open the shop
// from the coin counter and the library, select a piece, close both with the back key; quit.
// The save then holds what he bought and wears, and a second launch dresses the home screen's
// hero in it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DataManager.h"
#include "data/SkinItemData.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/CollectionController.h"
#include "meta/home/HeroSpineUIBase.h"
#include "meta/home/HomeFrame.h"
#include "meta/home/HomeHeroSpine.h"
#include "meta/home/SpineUIBase.h"
#include "meta/library/LibraryFloor.h"
#include "meta/library/LibraryFrame.h"
#include "meta/skins/ShopFrame.h"
#include "meta/skins/SkinFloorShow.h"
#include "meta/skins/SkinFrame.h"
#include "meta/skins/SkinScrollManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/ScreenInput.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Skin.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/JsonFwd.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "scenes/Scenes.h"
#include "services/startup/GameManager.h"
#include "services/startup/GameScene.h"

namespace app {
namespace {

// Plays the game headless through pointer taps and the back key, then checks the live player
// record, the save file and a second run of the game. Launch holds one engine and its log; its
// helpers look live screens up by type and step the engine after each input so the game can react.
// CellOf turns an item id into the grid cell to tap, and Shown tells whether a screen is open. The
// two launches live in separate blocks, so the first is destroyed before the save is read and the
// second starts from that file.
bool Shown(platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

// One launch of the game, headless, stepped to the interactive home screen.
class Launch {
public:
    // Registration comes first because the load names its scene by build index.
    Launch() {
        RegisterGameScenes(harness.engine());
        harness.LoadScene(GameScene::ByIndex::Logo);
        platform::Screen::SetSize(540, 960);
    }
    bool ReachHome() {
        // An active home scene is not enough: GameManager must also exist and report Started. The
        // result is false when the limit of 5 runs out first, so callers assert on it.
        return harness.RunUntil(
            [&] {
                GameManager* start = SceneLookup::Find<GameManager>();
                return harness.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Home &&
                       start && start->State() == GameManager::States::Started;
            },
            5);
    }
    // Taps the home screen's button and lets the screen it opens come in.
    void OpenFromHome(platform::ChildRef<platform::Button> HomeFrame::*button) {
        // The pointer to member lets one helper open any screen, as with btn_Skin and btn_Library.
        // A fatal assertion leaves only this helper, not the test, which is why the test checks
        // for itself afterwards that the screen is shown.
        HomeFrame* home = Frame<HomeFrame>();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(harness.RunUntil([&] { return Shown((home->*button).Get(home)); }, 3));
        harness.RunFor(1);  // the home screen's entrance
        Tap((home->*button).Get(home));
        harness.RunFor(0.6);
    }
    // A tap with the pointer on the middle of `target`, which must be what lies on top there.
    void Tap(platform::Component* target) {
        ASSERT_NE(target, nullptr);
        // The point is computed once from where the target stands now, so a target still moving
        // must be given time to settle before the tap.
        platform::Vector2 point =
            platform::RectTransform::Of(target->gameObject())->ScreenRect().center();
        // The hit test keeps the tap honest: a button hidden under another screen fails here with
        // the name of what covers it. The object on top may be a descendant of the target, such as
        // a label on a button.
        platform::Object* hit = platform::ScreenInput::ElementAt(point);
        ASSERT_TRUE(hit && hit->transform().IsChildOf(&target->transform()))
            << target->gameObject()->name << " is covered by " << (hit ? hit->name : "nothing");
        platform::InputDriver::Get().Press(point);
        platform::InputDriver::Get().Release(point);
        harness.RunFor(0.2);
    }
    void BackKey() {
        platform::InputDriver::Get().Key(platform::KeyCode::Escape);
        harness.RunFor(0.6);
    }
    // Searches the engine anew on each call, so a second launch gets its own screens and not
    // pointers from the first.
    template <class F>
    F* Frame() {
        return harness.engine().FindFirstObjectOfType<F>();
    }
    // Dereferences the lookup directly, so a DataManager must exist already; the test calls this
    // only after ReachHome has succeeded.
    PlayerData& Player() { return SceneLookup::Find<DataManager>()->PlayerData(); }

    // Declared before the harness, so it is built first and destroyed last and outlives the engine
    // whose messages it captures.
    platform::LogCapture log;
    platform::Harness harness;
};

// Finds the cell through the list's data: three items share a row, so index 4 is row 1, cell 1.
// Returns null when the id is not listed, the row has no view at present or the view carries no
// SkinFloorShow.
SkinView* CellOf(SkinScrollManager* manager, ItemID id) {
    platform::RecyclingScrollList* list = manager->myScroller.Get(manager);
    for (size_t i = 0; i < manager->lstItem.size(); ++i) {
        if (manager->lstItem[i] != id) continue;
        platform::Object* row = list->GetCellView(static_cast<int>(i / 3));
        SkinFloorShow* floor = row ? row->GetComponent<SkinFloorShow>() : nullptr;
        return floor ? floor->Cell(static_cast<int>(i % 3)) : nullptr;
    }
    return nullptr;
}

TEST(SkinWalk, WhatThePlayerBuysAndWearsIsSavedAndWornAtTheNextLaunch) {
    // Must outlive both launches, since the second reads what the first saved here.
    platform::TemporaryDataDirectory dir;
    // A player with coins to spend and an armor he owns but does not wear.
    std::filesystem::create_directories(DataManager::FILE_DATA_PATH());
    // Written before the first launch so that its start-up loads it. The player wears armor 40 and
    // owns armor 43, which is Armor_3.
    ASSERT_TRUE(platform::AtomicFile::Write(
        DataManager::FilePath(),
        R"({"Level":2,"eventory":[{"itemID":10,"amount":1},{"itemID":40,"amount":1},)"
        R"({"itemID":1,"amount":2000},{"itemID":43,"amount":1}],"SkinID":10,"ArmorID":40})"));
    {
        Launch game;
        ASSERT_TRUE(game.ReachHome());
        game.OpenFromHome(&HomeFrame::btn_Skin);
        auto* skins = game.Frame<SkinFrame>();
        ASSERT_TRUE(Shown(skins));
        SkinView* ember = CellOf(skins->skinM.Get(skins), ItemID::Skin_1);
        ASSERT_NE(ember, nullptr);
        // One tap both buys and wears the skin. It costs 500, so the 2000 coins in the save become
        // 1500.
        game.Tap(ember->btn_Buy.Get(ember));
        EXPECT_EQ(game.Player().SkinID, ItemID::Skin_1);
        EXPECT_EQ(game.Player().GetItemSaveByItemId(ItemID::COIN).Amount(), 1500);

        // The armor cells can be tapped only once their tab is in front, because Tap rejects a
        // covered target.
        game.Tap(skins->btn_TabArmor.Get(skins));
        ASSERT_EQ(skins->CurrentTab(), SkinFrame::TAB_ARMOR);
        SkinView* dragon = CellOf(skins->armorM.Get(skins), ItemID::Armor_3);
        ASSERT_NE(dragon, nullptr);
        // Armor_3 is already in the save, so it is put on with the use button and not bought.
        game.Tap(dragon->btn_Use.Get(dragon));
        EXPECT_EQ(game.Player().ArmorID, ItemID::Armor_3);
        game.Tap(skins->btn_Close.Get(skins));
        game.harness.RunFor(0.6);
        EXPECT_FALSE(Shown(skins));

        // The shop, from the coin counter's plus button, closed with the back key.
        CollectionController* counters = SceneLookup::Find<CollectionController>();
        // The plus button is reached by its object name, "Shop", as a child of the coin counter.
        platform::Transform* plus = counters->coinAmount.Get(counters)->transform().Find("Shop");
        ASSERT_NE(plus, nullptr);
        game.Tap(plus->gameObject()->GetComponent<platform::Button>());
        game.harness.RunFor(0.5);
        auto* shop = game.Frame<ShopFrame>();
        ASSERT_TRUE(Shown(shop));
        game.BackKey();
        EXPECT_FALSE(Shown(shop));

        // This also proves that the shop is out of the way: the library button must lie on top to
        // be tapped.
        game.OpenFromHome(&HomeFrame::btn_Library);
        auto* library = game.Frame<LibraryFrame>();
        ASSERT_TRUE(Shown(library));
        platform::Object* row = library->myScroller.Get(library)->GetCellView(0);
        LibraryView* second = row->GetComponent<LibraryFloor>()->Cell(1);
        ASSERT_TRUE(second->unLock);
        game.Tap(second->btn_Select.Get(second));
        // Compares pointers: the library must select the very piece the cell shows, not an equal
        // copy.
        EXPECT_EQ(library->SelectedPiece(), second->charBase.Get());
        EXPECT_EQ(library->txt_Name.Get(library)->text(), second->charBase->NameChar());
        game.BackKey();
        EXPECT_FALSE(Shown(library));

        game.harness.engine().Quit();
        // Gives the engine a frame after the quit request before the log is examined and the
        // launch destroyed.
        game.harness.RunFrames(1);
        for (const platform::LogLine& line : game.log.lines())
            EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
    }

    std::optional<std::string> saved = platform::AtomicFile::Read(DataManager::FilePath());
    ASSERT_TRUE(saved);
    platform::JsonValue json = platform::JsonValue::parse(*saved);
    EXPECT_EQ(json["SkinID"], static_cast<int>(ItemID::Skin_1));
    EXPECT_EQ(json["ArmorID"], static_cast<int>(ItemID::Armor_3));
    // Entries can stand in any order, so the flag collects a match over the whole list: Skin_1
    // must appear with an amount of exactly 1.
    bool ownsEmber = false;
    for (const auto& stack : json["eventory"])
        ownsEmber |= stack["itemID"] == static_cast<int>(ItemID::Skin_1) && stack["amount"] == 1;
    EXPECT_TRUE(ownsEmber);

    {
        Launch again;
        ASSERT_TRUE(again.ReachHome());
        // The home screen's hero wears them.
        HomeHeroSpine* home = again.Frame<HomeHeroSpine>();
        ASSERT_NE(home, nullptr);
        again.harness.RunFor(1);
        SpineUIBase* hero = home->spine.Get(home)->Spine();
        ASSERT_NE(hero->AnimSke(), nullptr);
        // The two purchases show in different ways: the skin as the colour of the torso slot, the
        // armor as the skeleton's skin. The expected colour comes from the catalogue, so a change
        // there needs no edit here.
        platform::Color ember =
            dynamic_cast<const SkinItemData*>(
                SceneLookup::Find<DataManager>()->GetItemDataByID(ItemID::Skin_1))
                ->Color();
        const platform::Skeleton& figure = hero->AnimSke()->skeleton();
        for (const platform::Slot& slot : figure.slots())
            if (slot.name() == "torso") {
                EXPECT_EQ(slot.color, ember);
            }
        ASSERT_NE(figure.skin(), nullptr);
        const platform::Skin* dragon = figure.data().FindSkin("Armor_3");
        ASSERT_NE(dragon, nullptr);
        // Equal sizes rule out a figure that still carries extra entries from another armor on top
        // of Armor_3's own.
        EXPECT_EQ(figure.skin()->size(), dragon->size()) << "the dragon armor, and it alone";
    }
}

}  // namespace
}  // namespace app
