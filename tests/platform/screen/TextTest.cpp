// Text labels: the rich-text subset, line wrapping, best fit and the laid-out bounds.
#include "ScreenFixture.h"
#include "platform/render/Fonts.h"
#include "platform/screen/RichTextLayout.h"
#include "platform/screen/Text.h"

namespace platform::testing {
namespace {

// Expected sizes come from Fonts::Measure rather than fixed pixel numbers, so the tests hold for
// whichever font the machine has.
class TextTest : public ScreenFixture {
protected:
    void SetUp() override {
        // Skipping in SetUp stops the test body from running, so no test sees canvas_ while it is
        // still null.
        if (!Fonts::Available()) GTEST_SKIP() << "no font file on this machine";
        canvas_ = MakeCanvas(1080, 1920);
    }
    // Leaves the font size at its default. BoundsFollowTheAlignment compares against a measurement
    // at size 40, so a new default means changing that test too.
    Text* Label(const std::string& text, Vector2 size, TextAlign align = TextAlign::UpperLeft) {
        auto* label =
            Element(canvas_, "label", At({0, 0}, size))->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->alignment = align;
        return label;
    }
    Canvas* canvas_ = nullptr;
};

TEST_F(TextTest, RichTextSplitsIntoStyledRunsOnOneLine) {
    RichTextLayout layout;
    // The rectangle is x, y, width, height with y pointing up: it spans -100 to 0, so its top
    // edge, where the first line starts, is at y = 0.
    layout.Build("Get <color=#ff0000>50</color> <b>coins</b>!", 40, FontStyle::Regular,
                 TextAlign::UpperLeft, false, {0, -100, 1000, 100});
    const auto& runs = layout.runs();
    // Spaces between the words belong to no run. The "!" follows "coins" directly but is its own
    // run because the bold ends there.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(layout.TextOf(runs[0]), "Get");
    EXPECT_EQ(layout.TextOf(runs[1]), "50");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.TextOf(runs[2]), "coins");
    EXPECT_EQ(runs[2].style, FontStyle::Bold);
    EXPECT_EQ(layout.TextOf(runs[3]), "!");
    EXPECT_FALSE(runs[3].hasColor);
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GT(runs[i].topLeft.x, runs[i - 1].topLeft.x);
        EXPECT_EQ(runs[i].topLeft.y, 0) << "one line, at the top of the rectangle";
    }
    // Measured in the regular style although "coins" is laid out bold, hence the 8% tolerance on
    // the width.
    Vector2 plain = Fonts::Measure("Get 50 coins!", 40);
    EXPECT_NEAR(layout.bounds().width, plain.x, plain.x * 0.08f);
}

TEST_F(TextTest, OnlyTheKnownTagsAreTakenOut) {
    struct Case {
        const char* source;
        const char* shown;
        bool hasTags;
    };
    // An italic tag or an unfinished "<b" stays as plain text. With a malformed colour the opening
    // tag stays visible, but its closing tag is still taken out, so HasTags is true.
    const Case cases[] = {
        {"<b>Bold</b> and <color=#00ff0080>half green</color>", "Bold and half green", true},
        {"1 < 2 and <i>x</i>", "1 < 2 and <i>x</i>", false},
        {"<color=#12>odd</color>", "<color=#12>odd", true},
        {"unclosed <b", "unclosed <b", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(RichTextLayout::StripTags(c.source), c.shown);
        EXPECT_EQ(RichTextLayout::HasTags(c.source), c.hasTags);
    }
}

TEST_F(TextTest, WrappedRichTextBreaksBetweenWords) {
    RichTextLayout layout;
    // Just wide enough for the wider word pair plus 5%, measuring the second pair in bold as it is
    // drawn. A third word does not fit, so the five words need three lines.
    float lineWidth = std::max(Fonts::Measure("alpha beta", 40).x,
                               Fonts::Measure("gamma delta", 40, FontStyle::Bold).x) *
                      1.05f;
    layout.Build("alpha beta <b>gamma delta</b> epsilon", 40, FontStyle::Regular,
                 TextAlign::UpperCenter, true, {0, -400, lineWidth, 400});
    float top = layout.runs().front().topLeft.y;
    int lines = 1;
    for (const auto& run : layout.runs()) {
        // A lower y means a new line. The margin of 1 keeps small differences between runs on one
        // line from counting.
        if (run.topLeft.y < top - 1) {
            ++lines;
            top = run.topLeft.y;
        }
        EXPECT_GE(run.topLeft.x, -0.5f);
    }
    EXPECT_EQ(lines, 3);
    EXPECT_LE(layout.bounds().width, lineWidth + 0.5f);
    EXPECT_NEAR(layout.bounds().center().x, lineWidth / 2, 0.5f) << "lines centred";
}

TEST_F(TextTest, BestFitShrinksToTheRectangle) {
    Text* label = Label("A rather long title for a small box", {300, 100});
    label->fontSize = 60;
    // Without best fit the set size is used as it is, even when the text overflows.
    EXPECT_EQ(label->shownFontSize(), 60);
    label->bestFit = true;
    label->minSize = 10;
    label->maxSize = 60;
    // With wrapping off the text cannot escape onto a second line, so its width has to fit the 300
    // of the box.
    label->wrap = false;
    float shown = label->shownFontSize();
    EXPECT_LT(shown, 60);
    EXPECT_GE(shown, 10);
    Vector2 m = Fonts::Measure(label->text(), shown);
    EXPECT_LE(m.x, 300.5f);
    // One size larger must overflow; otherwise a needlessly small result would pass as well.
    EXPECT_GT(Fonts::Measure(label->text(), shown + 1).x, 300) << "the largest size that fits";

    // The size is worked out again for the new text and stops at maxSize, though "Hi" would fit
    // larger.
    label->SetText("Hi");
    EXPECT_EQ(label->shownFontSize(), 60) << "short text takes the largest size";
}

TEST_F(TextTest, BoundsFollowTheAlignment) {
    Text* label = Label("Level 3", {600, 200}, TextAlign::LowerRight);
    Rect r = label->TextBounds();
    Vector2 size = Fonts::Measure("Level 3", 40);
    // The rectangle is centred on the label's origin: 600 by 200 runs from -300 to 300 and -100 to
    // 100. Right-aligned text therefore starts at 300 minus its width, and low text sits at -100.
    ExpectRectNear(r, {300 - size.x, -100, size.x, size.y}, 0.01f);
    // Assigning the field is enough; the next TextBounds call follows it without a rebuild.
    label->alignment = TextAlign::MiddleCenter;
    EXPECT_NEAR(label->TextBounds().center().x, 0, 0.01f);
    EXPECT_NEAR(label->TextBounds().center().y, 0, 0.01f);
    EXPECT_EQ(label->PreferredSize(), size);
}

}  // namespace
}  // namespace platform::testing
