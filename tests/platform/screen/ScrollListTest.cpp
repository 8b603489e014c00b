// The recycling scroll list: only the cells in view have views, views are reused while
// scrolling, and the list follows drags, flings and springs back at its ends.
#include <string>

#include "ScreenFixture.h"
#include "platform/core/Templates.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/system/Log.h"

namespace platform::testing {
namespace {

// Rows of a list: `count` rows of `size` units (or sizeOf(i)).
class Rows : public Cloneable<Rows>, public IScrollListDataSource {
public:
    // Changes to these values reach the list at its next Reload.
    int count = 1000;
    // Length along the scroll direction: height in an upright list, width in a sideways one.
    float size = 100;
    // When set, it replaces the fixed size for every row.
    std::function<float(int)> sizeOf;
    // Counts every FillCell call, including those made by Reload, so tests can tell a refill from
    // a view that was merely moved.
    int fills = 0;
    int GetNumberOfCells(RecyclingScrollList&) override { return count; }
    float GetCellSize(RecyclingScrollList&, int index) override {
        return sizeOf ? sizeOf(index) : size;
    }
    void FillCell(RecyclingScrollList&, Object* view, int index) override {
        // The name records which row the view was last filled for. Shown compares it with the
        // index, which exposes a reused view that was not filled again.
        view->name = "row " + std::to_string(index);
        ++fills;
    }
};

// Sets up an upright list of 1000 rows, each 100 units tall, in a view 1000 units tall, so ten
// rows fit exactly at the top. Rows supplies the data and counts the fills, while Shown reads back
// which rows have views and checks their names and places. Tests that change the rows must call
// Reload before looking at the list.
class ScrollListTest : public ScreenFixture {
protected:
    void SetUp() override {
        canvas_ = MakeCanvas(540, 960);  // half scale: one pixel is two units
        // A row template: a full-width image with a button in it.
        Object* row = Templates::Create("row");
        RectTransform::Of(row);
        row->AddComponent<Image>();
        Object* buy = row->CreateChild("buy");
        // Smaller than the row, so that a drag can start on the button or beside it.
        RectTransform* buyRect = RectTransform::Of(buy);
        buyRect->SetSizeDelta({200, 80});
        buy->AddComponent<Image>();
        buy->AddComponent<Button>();

        Image* viewport = ImageAt(canvas_, "list", At({0, 0}, {1080, 1000}));
        viewport->gameObject()->AddComponent<Mask>();
        rows_ = viewport->gameObject()->AddComponent<Rows>();
        list_ = viewport->gameObject()->AddComponent<RecyclingScrollList>();
        // The template and data source have to be in place before Reload, which creates the first
        // views.
        list_->cellTemplate = row;
        list_->SetDataSource(rows_);
        list_->Reload();
    }

    // The indices shown, each checked against the view's name and place on screen.
    std::vector<int> Shown() {
        std::vector<int> shown;
        Rect view = list_->GetComponent<RectTransform>()->ScreenRect();
        for (int i = 0; i < list_->numberOfCells(); ++i) {
            Object* cell = list_->GetCellView(i);
            // Rows out of view have no view object.
            if (!cell) continue;
            shown.push_back(i);
            EXPECT_EQ(cell->name, "row " + std::to_string(i));
            // Row tops lie 100 units apart and move up as the scroll position grows; 0.5 turns
            // units into pixels. The view's top is at y 730, so at scroll position 50 row 2 starts
            // at 730 - (200 - 50) * 0.5 = 655.
            float expectedTop = view.yMax() - (i * 100.f - list_->scrollPosition()) * 0.5f;
            // The formula above holds only for rows of 100 units without spacing, so lists with
            // varying sizes are checked by name alone.
            if (!rows_->sizeOf) {
                EXPECT_NEAR(cell->GetComponent<RectTransform>()->ScreenRect().yMax(), expectedTop,
                            0.01f);
            }
        }
        return shown;
    }
    // Both ends are included; a last index below the first gives an empty list.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i)
            r.push_back(i);
        return r;
    }
    Vector2 ListCenter() { return CenterOf(list_); }

    Canvas* canvas_ = nullptr;
    Rows* rows_ = nullptr;
    RecyclingScrollList* list_ = nullptr;
};

TEST_F(ScrollListTest, ThousandRowsMakeViewsOnlyForTheRowsInView) {
    EXPECT_EQ(list_->numberOfCells(), 1000);
    EXPECT_EQ(Shown(), Range(0, 9)) << "1000 units of view, 100 per row";
    EXPECT_EQ(list_->cellViewsCreated(), 10);

    list_->SetScrollPosition(50);
    // The view now covers 50 to 1050, which cuts rows 0 and 10. Eleven is the most that 1000 units
    // can touch with rows of 100, hence the limit in the loop below.
    EXPECT_EQ(Shown(), Range(0, 10));
    EXPECT_EQ(list_->cellViewsCreated(), 11);

    // All the way down in uneven steps: the same views are reused throughout.
    for (float p = 50; p < list_->maxScrollPosition(); p += 37) {
        list_->SetScrollPosition(p);
        ASSERT_LE(list_->visibleCellCount(), 11);
    }
    list_->SetScrollPosition(list_->maxScrollPosition());
    h_.RunFrames(2);
    EXPECT_EQ(Shown(), Range(990, 999));
    EXPECT_EQ(list_->cellViewsCreated(), 11);
    // The total includes the ten fills from SetUp, so setting the data source and reloading
    // together may fill each row only once.
    EXPECT_EQ(rows_->fills, 1000) << "each row filled once on its way through, none twice";
}

TEST_F(ScrollListTest, DragMovesTheContentWithTheFingerAndFlingCarriesOn) {
    Vector2 start = ListCenter();
    Drag(start, start + Vector2{0, 100}, 10, false);  // up by 100 pixels, then held still
    EXPECT_NEAR(list_->scrollPosition(), 200, 0.01f) << "100 pixels are 200 canvas units";
    EXPECT_EQ(Shown(), Range(2, 11));
    // Resting with the pointer down lets the speed of the drag die away before the release.
    h_.RunFrames(40);
    Pointer().Release();
    h_.RunFrames(60);
    EXPECT_LT(list_->scrollPosition(), 205) << "released after resting: it barely coasts";

    // A fast flick upwards: the list goes on after the release and slows to a stop.
    Drag(start, start + Vector2{0, 300}, 3, false);
    Pointer().Release();
    h_.RunFrames(2);
    float atRelease = list_->scrollPosition();
    EXPECT_GT(list_->velocity(), 1000);
    float last = atRelease;
    for (int i = 0; i < 400; ++i) {
        h_.RunFrames(1);
        // The end of the list is far away, so no spring can pull it back; a step backwards would
        // be a fault in the slowing down.
        ASSERT_GE(list_->scrollPosition(), last) << "it never turns back";
        last = list_->scrollPosition();
    }
    EXPECT_GT(last, atRelease + 1000);
    // Exactly zero: the motion has to stop, not just fade towards zero.
    EXPECT_EQ(list_->velocity(), 0);
    EXPECT_LE(list_->cellViewsCreated(), 11);
}

TEST_F(ScrollListTest, EndsSpringBackOrHoldFirm) {
    struct Case {
        ScrollMovement movement;
        bool pulledPast;
    };
    for (Case c : {Case{ScrollMovement::Elastic, true}, Case{ScrollMovement::Clamped, false}}) {
        SCOPED_TRACE(c.pulledPast ? "elastic" : "clamped");
        list_->movementType = c.movement;
        // Both cases share one list, so each starts from the top again.
        list_->ScrollToTop();
        Vector2 start = ListCenter();
        Drag(start, start - Vector2{0, 200}, 8, false);  // pull down past the top
        if (c.pulledPast) {
            EXPECT_LT(list_->scrollPosition(), -50);
            // The drag is 200 pixels, or 400 units; without resistance the list would follow it
            // all the way to -400.
            EXPECT_GT(list_->scrollPosition(), -400) << "with resistance";
        } else {
            EXPECT_EQ(list_->scrollPosition(), 0);
        }
        Pointer().Release();
        // One second is enough for the elastic list to return; the clamped one never left its end.
        h_.RunFor(1);
        EXPECT_NEAR(list_->scrollPosition(), 0, 0.01f);
        EXPECT_EQ(Shown(), Range(0, 9));
    }
}

TEST_F(ScrollListTest, DragFromAButtonInARowScrollsWithoutPressingIt) {
    int clicks = 0;
    Object* row = list_->GetCellView(2);
    ASSERT_NE(row, nullptr);
    auto* buy = row->transform().Find("buy")->gameObject()->GetComponent<Button>();
    // Added to this one view, not to the template, so only the button now showing row 2 counts.
    buy->onClick.AddListener([&clicks] { ++clicks; });
    Vector2 onButton = CenterOf(buy);

    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    // The row moves along with the finger, so the release is still over the same button. Only the
    // list taking over the press prevents a click.
    Drag(onButton, onButton + Vector2{0, 60}, 6);
    EXPECT_EQ(clicks, 1) << "the drag took the press from the button";
    EXPECT_FALSE(buy->isPressed());
    // 60 pixels are 120 units, so the bound leaves some slack.
    EXPECT_GT(list_->scrollPosition(), 100);
}

TEST_F(ScrollListTest, ReloadAsksAgainAndScrollToTopReturns) {
    list_->SetScrollPosition(5000);
    EXPECT_EQ(Shown(), Range(50, 59));
    rows_->count = 15;
    int fillsBefore = rows_->fills;
    list_->Reload();
    // 15 rows are 1500 units; less the 1000 in view, the furthest position is 500.
    EXPECT_EQ(list_->scrollPosition(), 500) << "kept within the shorter list";
    EXPECT_EQ(Shown(), Range(5, 14));
    EXPECT_EQ(rows_->fills, fillsBefore + 10) << "every view in sight is filled again";

    list_->ScrollToTop();
    EXPECT_EQ(Shown(), Range(0, 9));
    // Row 12 starts at 1200, beyond that limit.
    list_->ScrollToIndex(12);
    EXPECT_EQ(list_->scrollPosition(), 500) << "as far as the list goes";

    rows_->count = 0;
    list_->Reload();
    EXPECT_EQ(list_->visibleCellCount(), 0);
    // An empty list is shorter than its view, and the limit stops at 0 rather than going negative.
    EXPECT_EQ(list_->maxScrollPosition(), 0);
}

TEST_F(ScrollListTest, RowsOfDifferentSizes) {
    rows_->sizeOf = [](int i) { return i % 2 == 0 ? 50.f : 250.f; };  // 300 per pair
    list_->spacing = 10;
    list_->Reload();
    // Rows start at 0, 60, 320, 380, 640, 700, 960, 1020, 1280, 1340: seven start in view.
    EXPECT_EQ(Shown(), Range(0, 6));
    list_->SetScrollPosition(330);  // the view is 330..1330: row 1 ended at 310
    // Row 2 runs from 320 to 370 and still shows its last 40 units. Row 8 ends at 1330, exactly at
    // the lower edge, and row 9 starts 10 units further on.
    EXPECT_EQ(Shown(), Range(2, 8));
    Object* view = list_->GetCellView(3);
    // The height comes from the data source, not from the template.
    EXPECT_NEAR(view->GetComponent<RectTransform>()->rect().height, 250, 0.01f);
}

TEST_F(ScrollListTest, SidewaysListScrollsWithALeftwardDrag) {
    // Placed above the upright list, from y 780 to 880, so that drags here do not touch the other
    // one.
    Image* strip = ImageAt(canvas_, "strip", At({0, 700}, {800, 200}));
    auto* rows = strip->gameObject()->AddComponent<Rows>();
    rows->size = 160;
    auto* list = strip->gameObject()->AddComponent<RecyclingScrollList>();
    list->vertical = false;
    // Clamping makes the position at the start exact; an elastic list would be pulled past it.
    list->movementType = ScrollMovement::Clamped;
    list->cellTemplate = list_->cellTemplate;
    list->SetDataSource(rows);
    list->Reload();
    EXPECT_EQ(list->visibleCellCount(), 5) << "800 units of view, 160 per cell";
    Rect first = list->GetCellView(0)->GetComponent<RectTransform>()->ScreenRect();
    Rect view = strip->rectTransform()->ScreenRect();
    EXPECT_NEAR(first.xMin(), view.xMin(), 0.01f);
    EXPECT_NEAR(first.width, 80, 0.01f);

    Vector2 start = CenterOf(strip);
    Drag(start, start - Vector2{100, 0}, 10, false);
    EXPECT_NEAR(list->scrollPosition(), 200, 0.01f);
    // 300 pixels to the right are 600 units, more than the 200 scrolled so far.
    Drag(start, start + Vector2{300, 0}, 10, false);
    EXPECT_EQ(list->scrollPosition(), 0) << "clamped at the start";
    Pointer().Release();
    h_.RunFrames(2);
}

TEST_F(ScrollListTest, MissingTemplateIsReportedOnce) {
    // Created before the list so that it catches the first message.
    LogCapture log;
    Image* viewport = ImageAt(canvas_, "bare", At({0, 0}, {1080, 1000}));
    auto* rows = viewport->gameObject()->AddComponent<Rows>();
    auto* list = viewport->gameObject()->AddComponent<RecyclingScrollList>();
    list->SetDataSource(rows);
    list->Reload();
    // A second occasion to need views, as are the frames that follow; the message must not be
    // repeated.
    list->SetScrollPosition(3000);
    h_.RunFrames(2);
    EXPECT_EQ(log.Count("[RecyclingScrollList] 'bare' has no cell template"), 1);
    EXPECT_EQ(list->visibleCellCount(), 0);
    // The data source is still asked for its count; only the views are missing.
    EXPECT_EQ(list->numberOfCells(), 1000);
}

}  // namespace
}  // namespace platform::testing
