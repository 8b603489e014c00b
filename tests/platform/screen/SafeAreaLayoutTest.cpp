// A canvas lays itself out in the safe area, so what is anchored to its edges stays clear of
// a notch; a backdrop made to bleed still covers the whole screen.
#include "platform/screen/SafeAreaBleed.h"

#include "ScreenFixture.h"

namespace platform::testing {
namespace {

class SafeAreaLayoutTest : public ScreenFixture {};

TEST_F(SafeAreaLayoutTest, EdgesFollowTheInsetsAndBackdropsBleedUnderThem) {
    struct Case {
        ScreenInsets insets;
        Rect safe;
    } cases[] = {
        {{0, 0, 0, 0}, {0, 0, 540, 1170}},
        {{0, 44, 0, 34}, {0, 34, 540, 1092}},
        {{44, 0, 30, 21}, {44, 21, 466, 1149}},  // a phone on its side
        {{600, 0, 0, 2000}, {539, 1169, 1, 1}},  // nonsense leaves a sliver, not less
    };
    Canvas* canvas = MakeCanvas(540, 1170);
    RectTransform* corner = Element(canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {}, {80, 80}});
    RectTransform* panel = Element(canvas, "Panel", FillParent());
    RectTransform* backdrop = Element(canvas, "Backdrop", FillParent());
    backdrop->gameObject()->AddComponent<SafeAreaBleed>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.insets.left << "," << c.insets.top << ","
                                          << c.insets.right << "," << c.insets.bottom);
        Screen::SetSafeInsets(c.insets);
        h_.RunFrames(2);
        Canvas::ForceUpdateCanvases();
        const Rect safe = Screen::safeArea();
        EXPECT_EQ(safe, c.safe);
        const Rect p = panel->ScreenRect();
        EXPECT_NEAR(p.x, safe.x, 0.01f);
        EXPECT_NEAR(p.y, safe.y, 0.01f);
        EXPECT_NEAR(p.width, safe.width, 0.01f);
        EXPECT_NEAR(p.height, safe.height, 0.01f);
        EXPECT_NEAR(corner->ScreenRect().xMax(), safe.xMax(), 0.01f);
        EXPECT_NEAR(corner->ScreenRect().yMax(), safe.yMax(), 0.01f);
        if (c.safe.width > 1) {  // the sliver case bleeds by insets wider than the screen
            const Rect b = backdrop->ScreenRect();
            EXPECT_NEAR(b.x, 0, 0.01f);
            EXPECT_NEAR(b.y, 0, 0.01f);
            EXPECT_NEAR(b.width, 540, 0.01f);
            EXPECT_NEAR(b.height, 1170, 0.01f);
        }
    }
}

}  // namespace
}  // namespace platform::testing
