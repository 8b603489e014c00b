// Layout groups: children placed in a column, a row and a grid, with padding, spacing,
// alignment and child size control.
#include "ScreenFixture.h"
#include "platform/screen/GridLayoutGroup.h"
#include "platform/screen/HorizontalLayoutGroup.h"
#include "platform/screen/LayoutElement.h"
#include "platform/screen/VerticalLayoutGroup.h"

namespace platform::testing {
namespace {

// Gives each test a canvas and helpers that build a group with children. Layout is not requested
// directly: a test sets up components, runs one frame, and then reads the resulting rectangles.
class LayoutGroupTest : public ScreenFixture {
protected:
    void SetUp() override { canvas_ = MakeCanvas(1080, 1920); }

    // A 400 x 600 group in the middle of the canvas.
    RectTransform* Group() { return Element(canvas_, "group", At({0, 0}, {400, 600})); }
    RectTransform* Child(RectTransform* group, const std::string& name, Vector2 size) {
        return Element(group, name, At({0, 0}, size));
    }
    // A child's rectangle in its group's local units (the group's pivot at 0, 0).
    static Rect InGroup(const RectTransform* child) {
        // rect() is relative to the child's own pivot, so adding the local position moves it into
        // the group's space. A centred 100 x 50 child at (-140, 245) has the rectangle (-50, -25)
        // and ends up at (-190, 220). Rotation and scale are not taken into account.
        Rect r = child->rect();
        Vector3 p = child->transform().localPosition;
        return {r.x + p.x, r.y + p.y, r.width, r.height};
    }

    Canvas* canvas_ = nullptr;
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenTopDownInsideThePadding) {
    RectTransform* group = Group();
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the expected positions below show.
    column->padding = {10, 20, 30, 40};
    column->spacing = 5;
    RectTransform* a = Child(group, "a", {100, 50});
    RectTransform* hidden = Child(group, "hidden", {100, 70});
    RectTransform* b = Child(group, "b", {200, 80});
    RectTransform* free = Child(group, "free", {10, 10});
    // An inactive child takes neither its height nor a gap: b follows a after a single spacing of
    // 5, ending with its bottom at 135.
    hidden->gameObject()->SetActive(false);
    free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    h_.RunFrames(1);

    // The group spans -200..200 x -300..300; content starts 10 in from the left, 30 down.
    ExpectRectNear(InGroup(a), {-190, 300 - 30 - 50, 100, 50});
    ExpectRectNear(InGroup(b), {-190, 300 - 30 - 50 - 5 - 80, 200, 80});
    ExpectRectNear(InGroup(free), {-5, -5, 10, 10});  // an ignored child stays where it was

    // Middle-centre alignment places the block in the middle of the padded area.
    column->childAlignment = TextAlign::MiddleCenter;
    // Changing the field is enough; the next frame lays the column out again.
    h_.RunFrames(1);
    float innerTop = 300 - 30, innerHeight = 600 - 70, block = 50 + 5 + 80;
    // Half of the unused height goes above the block: 270 - (530 - 135) / 2 = 72.5. The horizontal
    // centre is -5 instead of 0 because the right padding is 10 larger than the left.
    float top = innerTop - (innerHeight - block) / 2;
    float innerCenterX = -200 + 10 + (400 - 30) / 2.f;
    ExpectRectNear(InGroup(a), {innerCenterX - 50, top - 50, 100, 50});
    ExpectRectNear(InGroup(b), {innerCenterX - 100, top - 135, 200, 80});
}

TEST_F(LayoutGroupTest, ControlledChildrenTakePreferredSizesAndShareTheRest) {
    RectTransform* group = Group();
    auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandHeight = true;
    row->spacing = 10;
    // The tiny starting size makes sure that the measured sizes come from the layout and not from
    // the child itself.
    RectTransform* fixed = Child(group, "fixed", {1, 1});
    auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
    fixedElement->preferredWidth = 100;
    RectTransform* stretchy = Child(group, "stretchy", {1, 1});
    auto* stretchyElement = stretchy->gameObject()->AddComponent<LayoutElement>();
    stretchyElement->preferredWidth = 50;
    stretchyElement->flexibleWidth = 1;
    h_.RunFrames(1);

    // 400 wide: 100 + 10 + 50 leaves 240 for the flexible child.
    ExpectRectNear(InGroup(fixed), {-200, -300, 100, 600});
    // The flexible child gets its preferred 50 plus all of the remaining 240, and starts at -200 +
    // 100 + 10 = -90. Both children are 600 tall because height is force expanded, though neither
    // has a preferred height.
    ExpectRectNear(InGroup(stretchy), {-90, -300, 290, 600});

    // Without flexible children and with force expand, slots share the row evenly.
    stretchyElement->flexibleWidth = 0;
    row->childForceExpandWidth = true;
    h_.RunFrames(1);
    // The same 240 is now split in two, 120 for each child on top of its preferred width. The row
    // is filled exactly: 220 + 10 + 170 = 400.
    EXPECT_NEAR(InGroup(fixed).width, 100 + 120, 0.01f);
    EXPECT_NEAR(InGroup(stretchy).width, 50 + 120, 0.01f);
    EXPECT_NEAR(InGroup(stretchy).x, -200 + 220 + 10, 0.01f);
}

TEST_F(LayoutGroupTest, NestedGroupReportsItsContentSize) {
    RectTransform* group = Group();
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childControlHeight = true;
    column->spacing = 4;
    // The height of 1 must be replaced by what the inner row reports to the column: its tallest
    // child, 60, plus 6 of padding above and below. The row does not control its children, so it
    // uses their own sizes.
    RectTransform* inner = Child(group, "row", {400, 1});
    auto* row = inner->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->padding = {0, 0, 6, 6};
    Child(inner, "icon", {60, 60});
    Child(inner, "label", {200, 30});
    RectTransform* after = Child(group, "after", {100, 1});
    after->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 40;
    h_.RunFrames(1);

    EXPECT_NEAR(inner->rect().height, 60 + 12, 0.01f) << "the row is as tall as its tallest child";
    EXPECT_NEAR(InGroup(after).yMax(), 300 - 72 - 4, 0.01f);
    EXPECT_NEAR(after->rect().height, 40, 0.01f);
}

// One grid setup with the cells it should produce. The count goes into constraintCount and is 0
// for the flexible case.
struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // Column and row (from the top-left) of children 0, 1 and 4.
    int cells[3][2];
};

TEST_F(LayoutGroupTest, GridFillsRowsOrColumnsFromItsStartCorner) {
    using G = GridLayoutGroup;
    // Child 4 tells the fill orders apart. With three columns it is the second cell of the second
    // row; with two rows filled downwards it opens the third column.
    const GridCase cases[] = {
        // A 400-wide group fits three 100-unit cells with 20 between them.
        {"flexible rows",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {1, 1}}},
        {"two columns",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         {{0, 0}, {1, 0}, {0, 2}}},
        {"from the lower right",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         {{1, 2}, {0, 2}, {1, 0}}},
        {"down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         {{0, 0}, {0, 1}, {2, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Group();
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {20, 10};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        RectTransform* children[5];
        for (int i = 0; i < 5; ++i)
            children[i] = Child(group, "cell", {7, 7});
        h_.RunFrames(1);
        const int which[3] = {0, 1, 4};
        for (int k = 0; k < 3; ++k) {
            Rect r = InGroup(children[which[k]]);
            // Neighbouring cells are 100 + 20 = 120 apart across and 100 + 10 = 110 down, measured
            // from the group's top-left corner at (-200, 300). Row 2 therefore has its top edge at
            // 80.
            EXPECT_NEAR(r.x, -200 + c.cells[k][0] * 120, 0.01f) << "child " << which[k];
            EXPECT_NEAR(r.yMax(), 300 - c.cells[k][1] * 110, 0.01f) << "child " << which[k];
            // The children were created 7 wide, so a width of 100 shows that the grid applied its
            // cell size.
            EXPECT_NEAR(r.width, 100, 0.01f);
        }
        // Each case builds a fresh group, so the old one is removed instead of piling up on the
        // shared canvas.
        Object::DestroyImmediate(group->gameObject());
    }
}

}  // namespace
}  // namespace platform::testing
