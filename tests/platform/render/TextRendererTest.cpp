#include "platform/render/TextRenderer.h"

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Fonts.h"
#include "platform/render/SdlRenderer.h"
#include "platform/system/Log.h"

namespace platform::testing {
namespace {

class TextRendererTest : public RenderFixture {
protected:
    TextRenderer* AddLabel(const std::string& text, Vector3 at = {},
                           TextAlign align = TextAlign::MiddleCenter) {
        Object* o = harness_.scene().Create("label");
        o->transform().localPosition = at;
        auto* t = o->AddComponent<TextRenderer>();
        t->text = text;
        t->fontSize = 0.4f;  // 40 pixels
        t->alignment = align;
        return t;
    }
    // A world rectangle as screen pixels.
    PixelBox ToPixels(Rect r) {
        auto [x0, y0] = PixelOf({r.x, r.y, 0});
        auto [x1, y1] = PixelOf({r.xMax(), r.yMax(), 0});
        // The fifth value is left at 0, since callers here read just the four edges.
        return {x0, y0, x1, y1, 0};
    }
};

TEST_F(TextRendererTest, DrawnTextFillsItsMeasuredBounds) {
    // Stops here when there is no font, because text is then measured but not drawn and the ink
    // checks would fail for the wrong reason.
    ASSERT_TRUE(Fonts::Available());
    TextRenderer* label = AddLabel("Power 42");
    PixelBox bounds = ToPixels(label->Bounds());
    PixelBox ink = BoxOfChanged(Capture(), kBlack);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.x0, bounds.x0 - 1);
    EXPECT_LE(ink.x1, bounds.x1 + 1);
    EXPECT_GE(ink.y0, bounds.y0 - 1);
    EXPECT_LE(ink.y1, bounds.y1 + 1);
    // The letters span the measured width and most of its height (the line includes descent).
    EXPECT_GE(ink.x1 - ink.x0, 0.9f * (bounds.x1 - bounds.x0));
    // The checks above would also pass for text drawn far too small, so these two set a lower
    // limit on the ink's size.
    EXPECT_GE(ink.y1 - ink.y0, 0.5f * (bounds.y1 - bounds.y0));
    // Roughly what 8 characters of 40 px text measure.
    EXPECT_GT(bounds.x1 - bounds.x0, 120);
    EXPECT_LT(bounds.x1 - bounds.x0, 260);
}

TEST_F(TextRendererTest, AlignmentPlacesTheBlockAroundItsAnchor) {
    struct Case {
        TextAlign align;
        // The anchor names the corner or side of the block that sits on the label's position. With
        // UpperLeft the text therefore extends to the right and downwards, giving 1 and -1.
        int column, row;  // -1 left/below, 0 centred, 1 right/above of the anchor
    } cases[] = {{TextAlign::UpperLeft, 1, -1},
                 {TextAlign::MiddleCenter, 0, 0},
                 {TextAlign::LowerRight, -1, 1},
                 {TextAlign::MiddleLeft, 1, 0},
                 {TextAlign::UpperCenter, 0, -1}};
    const int anchor = 100;  // the label stands at the world origin, the screen's centre
    for (const Case& c : cases) {
        TextRenderer* label = AddLabel("Ab", {}, c.align);
        PixelBox ink = BoxOfChanged(Capture(), kBlack);
        ASSERT_FALSE(ink.empty());
        float cx = (ink.x0 + ink.x1) * 0.5f, cy = (ink.y0 + ink.y1) * 0.5f;
        if (c.column > 0) {
            EXPECT_GE(ink.x0, anchor - 1);
        } else if (c.column < 0) {
            EXPECT_LE(ink.x1, anchor + 1);
        } else {
            EXPECT_NEAR(cx, anchor, 3);
        }
        if (c.row > 0) {
            EXPECT_GE(ink.y0, anchor - 1);
        } else if (c.row < 0) {
            EXPECT_LE(ink.y1, anchor + 1);
        } else {
            // The vertical tolerance is wider than the horizontal one because the line's height
            // includes room for descenders. "Ab" has none, so its ink sits a little above the
            // middle of the line.
            EXPECT_NEAR(cy, anchor, 8);
        }
        Object::DestroyImmediate(label->gameObject());
    }
}

TEST_F(TextRendererTest, UnchangedTextIsNotRasterisedAgain) {
    TextRenderer* label = AddLabel("12");
    auto backend = SdlRenderer::CreateOffscreen(200, 200);
    ASSERT_TRUE(backend);
    // Returns the backend's running total, so an unchanged number means the draw reused an
    // existing picture.
    auto draw = [&] {
        backend->Draw(RenderSystem::Get().BuildFrame(), RenderSystem::Get().CurrentView());
        return backend->stats().textsRasterised;
    };
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(draw(), 1);
    label->color = {1, 0, 0, 0.5f};  // a tint, not a new picture
    EXPECT_EQ(draw(), 1);
    label->SetText("13");
    EXPECT_EQ(draw(), 2);
    // The picture for "12" must outlive the switch to "13", so the cache cannot hold just the
    // latest text of each label.
    label->SetText("12");  // still cached
    EXPECT_EQ(draw(), 2);
    label->fontStyle = FontStyle::Regular;
    EXPECT_EQ(draw(), 3);
}

TEST_F(TextRendererTest, OutlineIsDrawnAroundTheLetters) {
    TextRenderer* label = AddLabel("8");
    // At 100 pixels per unit this is 4 pixels wide.
    label->outlineWidth = 0.04f;
    label->outlineColor = kRed;
    FrameCapture shot = Capture();
    PixelBox ink = BoxOfChanged(shot, kBlack);
    int red = 0, white = 0;
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x) {
            red += shot.IsNear(x, y, kRed, 0.1f);
            white += shot.IsNear(x, y, Color::White(), 0.1f);
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 50);
    // The outline sits outside the letter: the leftmost ink is red.
    bool redAtLeft = false;
    // The two leftmost columns contain smoothed pixels blended with the black background, so the
    // tolerance here is 0.35 instead of the 0.1 used for counting solid colour.
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x0 + 1; ++x)
            redAtLeft |= shot.IsNear(x, y, kRed, 0.35f);
    EXPECT_TRUE(redAtLeft);
}

TEST_F(TextRendererTest, WrappingBreaksAtWordsWithinTheWidth) {
    Vector2 one = Fonts::Measure("one two three four", 40);
    Vector2 wrapped = Fonts::Measure("one two three four", 40, FontStyle::Regular, 130);
    Vector2 lines = Fonts::Measure("one two\nthree four", 40);
    // The limit of 130 forces at least one break, so the height must be at least two lines. The
    // exact number of lines depends on the font and is not checked.
    EXPECT_LE(wrapped.x, 130);
    EXPECT_GE(wrapped.y, 2 * one.y);
    EXPECT_NEAR(lines.y, 2 * one.y, 1);
    EXPECT_LT(lines.x, one.x);
    // A word longer than the width keeps its own line instead of vanishing.
    Vector2 longWord = Fonts::Measure("extraordinarily", 40, FontStyle::Regular, 50);
    EXPECT_GT(longWord.x, 50);
    EXPECT_NEAR(longWord.y, one.y, 1);
    EXPECT_EQ(Fonts::Measure("", 40).x, 0);
    // Sizes in world units measure in proportion.
    Vector2 small = Fonts::Measure("one two three four", 0.4f);
    // 0.4 is a hundredth of 40, so the width times 100 should match the large one. The 5% margin
    // leaves room for rounding.
    EXPECT_NEAR(small.x * 100, one.x, one.x * 0.05f);
}

TEST_F(TextRendererTest, WithoutAFontTextIsMeasuredRoughlyAndNotDrawn) {
    Fonts::SetFontFiles("/nonexistent/NoSuchFont.ttf", "");
    // Capturing starts after the font files are set, so the message has to come from the later use
    // of the font, not from SetFontFiles itself.
    LogCapture log;
    AddLabel("missing font");
    EXPECT_FALSE(Fonts::Available());
    EXPECT_TRUE(log.Contains("No font file found"));
    Vector2 size = Fonts::Measure("missing font", 40);
    EXPECT_GT(size.x, 100);
    EXPECT_GT(size.y, 30);
    FrameCapture shot = Capture();
    // A failed capture could also show no ink, so the frame itself is checked first.
    EXPECT_FALSE(shot.empty());
    EXPECT_TRUE(BoxOfChanged(shot, kBlack).empty());
    Fonts::SetFontFiles("", "");
}

// Every size a label is drawn or measured at used to keep its font open for the whole run; a
// long session of zooming numbers and counting labels grew without end.
TEST_F(TextRendererTest, OpenFontsStayBoundedAndAClosedSizeReopens) {
    ASSERT_TRUE(Fonts::Available());
    const Vector2 first = Fonts::Measure("Level 12", 10);
    for (int px = 11; px < 11 + 3 * static_cast<int>(FontLibrary::kMaxOpenFonts); ++px) {
        Fonts::Measure("Level 12", static_cast<float>(px));
        ASSERT_LE(FontLibrary::Get().openFonts(), FontLibrary::kMaxOpenFonts);
    }
    EXPECT_EQ(Fonts::Measure("Level 12", 10), first);  // its font was closed long ago

    // Drawing a label with an outline asks for two fonts in a row; neither may close the other.
    TextRenderer* label = AddLabel("Power 42");
    label->outlineWidth = 0.03f;
    PixelBox ink = BoxOfChanged(Capture(), kBlack);
    EXPECT_FALSE(ink.empty());
}

}  // namespace
}  // namespace platform::testing
