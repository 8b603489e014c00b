// The library: every piece of the catalogue in rows of three ordered by unlock level, the
// first piece selected on opening, locked pieces that only tell the level that unlocks them,
// and the detail panel of a selected piece.

#include <gtest/gtest.h>

#include <string>

#include "level/LevelFixture.h"
#include "meta/library/LibraryFloor.h"
#include "meta/library/LibraryFrame.h"
#include "meta/library/LibraryView.h"
#include "platform/render/Screen.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

namespace {

// Drives the library screen inside a real level scene. SetUp registers the frame and builds a
// canvas with a frame manager and a notice label, Open sets the player's level before pushing the
// frame, and the tests then read the frame's fields or press its buttons. Cells are reached
// through the scrolling list, so a row has to be scrolled into view before its cells can be used.
// The level scene and the frame manager are shared by the helpers of one test.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetSize(540, 960);
        LibraryFrame::Register();
        platform::Object* canvas = ScreenKit::AddCanvas(level.harness.scene(), "Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        platform::Object* notice = canvas->CreateChild("Notice");
        notice->AddComponent<TextNotify>();
        // The label starts empty, so a text read later through Notice() was put there by a press
        // in the test.
        ScreenKit::AddLabel(notice, "Notify", "", 64, 0);
    }
    LibraryFrame* Open(int playerLevel) {
        // The level is stored before the push, so the frame opens with it already in place.
        // Setting it afterwards would test a screen that was open during a level change.
        level.harness.engine().FindFirstObjectOfType<DataManager>()->PlayerData().Level =
            playerLevel;
        auto* frame = dynamic_cast<LibraryFrame*>(frames->PushByName(LibraryFrame::TEMPLATE_NAME));
        level.harness.RunFrames(1);
        return frame;
    }
    // The cell of entry `index`, its row brought into view.
    LibraryView* Cell(LibraryFrame* frame, int index) {
        platform::RecyclingScrollList* list = frame->myScroller.Get(frame);
        // Three entries share a row: index / 3 is the row and index % 3 the column, so entry 7 is
        // column 1 of row 2.
        list->ScrollToIndex(index / 3);
        level.harness.RunFrames(1);
        platform::Object* row = list->GetCellView(index / 3);
        LibraryFloor* floor = row ? row->GetComponent<LibraryFloor>() : nullptr;
        return floor ? floor->Cell(index % 3) : nullptr;
    }
    // Gives the first entry with that name, or -1. Cell would turn -1 into row 0 and column -1, so
    // callers must name a piece of the catalogue.
    int IndexOf(LibraryFrame* frame, const std::string& name) {
        for (size_t i = 0; i < frame->lstData.size(); ++i)
            if (frame->lstData[i]->NameChar() == name) return static_cast<int>(i);
        return -1;
    }
    std::string DetailName(LibraryFrame* frame) { return frame->txt_Name.Get(frame)->text(); }
    std::string Notice() {
        TextNotify* notify = level.harness.engine().FindFirstObjectOfType<TextNotify>();
        return notify->txt_Notify.Get(notify)->text();
    }

    platform::LogCapture log;
    LevelScene level;
    FrameManager* frames = nullptr;
};

TEST_F(LibraryTest, EveryPieceInRowsOfThreeByUnlockLevelTheFirstSelected) {
    LibraryFrame* frame = Open(0);
    ASSERT_NE(frame, nullptr);
    const auto& catalogue =
        level.harness.engine().FindFirstObjectOfType<DataManager>()->LstCharBase();
    ASSERT_EQ(frame->lstData.size(), catalogue.size());
    // Finds a piece by its address, not its name, to recover its place in the unsorted catalogue.
    auto catalogueIndex = [&](const CharBase* piece) {
        for (size_t i = 0; i < catalogue.size(); ++i)
            if (catalogue[i].Get() == piece) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 1; i < frame->lstData.size(); ++i) {
        const CharBase* a = frame->lstData[i - 1].Get();
        const CharBase* b = frame->lstData[i].Get();
        ASSERT_LE(a->LvlUnLock(), b->LvlUnLock()) << b->NameChar();
        // Pieces of equal level must stand in catalogue order, so the sort has to be stable. An
        // unstable one could pass the level check above and still fail here.
        if (a->LvlUnLock() == b->LvlUnLock()) {
            EXPECT_LT(catalogueIndex(a), catalogueIndex(b)) << "equal levels keep their order";
        }
    }
    int n = static_cast<int>(frame->lstData.size());
    // Adding 2 before dividing rounds up, so a last row that is not full still counts: 7 pieces
    // need (7 + 2) / 3 = 3 rows.
    EXPECT_EQ(frame->myScroller.Get(frame)->numberOfCells(), (n + 2) / 3);
    EXPECT_EQ(frame->SelectedPiece(), frame->lstData[0].Get());
    EXPECT_EQ(DetailName(frame), frame->lstData[0]->NameChar());

    // The cells after the last piece are hidden.
    for (int k = n; k % 3 != 0; ++k) {
        // With 7 pieces this looks at cells 7 and 8. When the count is a multiple of three the
        // loop does not run, as no cell is left over.
        LibraryView* empty = Cell(frame, k);
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(empty->gameObject()->activeSelf());
    }
}

TEST_F(LibraryTest, ALockedPieceOnlyTellsItsLevelUntilThePlayerReachesIt) {
    // The stored unlock level counts from zero: 4 opens the piece at player level 4, while the
    // notice adds one and says 5. The last two cases take the same piece from locked to open.
    const struct {
        int playerLevel;
        const char* piece;  // "Sword Guy" unlocks at level 4, shown as 5
        bool unlocked;
    } cases[] = {{0, "Enemy", true}, {0, "Sword Guy", false}, {4, "Sword Guy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.playerLevel) + " " + c.piece);
        LibraryFrame* frame = Open(c.playerLevel);
        // The name is read before the press because a locked cell must leave the detail panel on
        // the piece it already showed.
        std::string before = DetailName(frame);
        LibraryView* cell = Cell(frame, IndexOf(frame, c.piece));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->unLock, c.unlocked);
        EXPECT_EQ(cell->img_Lock.Get(cell)->gameObject()->activeSelf(), !c.unlocked);
        cell->btn_Select.Get(cell)->onClick.Invoke();
        EXPECT_EQ(DetailName(frame), c.unlocked ? c.piece : before);
        if (!c.unlocked) {
            cell->btn_UnLock.Get(cell)->onClick.Invoke();
            EXPECT_EQ(Notice(), "Unlock level 5");
        } else {
            EXPECT_TRUE(cell->selectedMark.Get(cell)->activeSelf());
        }
        // The frame is closed here so that the next case opens its own at another player level.
        frame->Hide(nullptr, true);
    }
}

}  // namespace
