// The checked setters for labels and images: they set what they are given, and otherwise log
// their failure line and leave the element as it was.
#include <gtest/gtest.h>

#include <string>

#include "foundation/utilities/Extentions.h"
#include "platform/core/Harness.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "platform/system/Log.h"

namespace {

using platform::Harness;
using platform::LogCapture;
using platform::LogLevel;

// Runs both setters through tables in which one case is complete and the others lack the target or
// the value. Each round resets the element and then opens a fresh log capture, so no case can pass
// on what an earlier one left behind. The two texts here are the expected failure lines, the same
// whichever argument is missing.
constexpr const char* kTextLine = "Fall: text or content == null";
constexpr const char* kImageLine = "Fall: img or sprite == null";

TEST(CheckSetStringTest, SetsTextOrLogsAndKeepsTheLabel) {
    Harness h;
    auto* label = h.scene().Create("label")->AddComponent<platform::Text>();
    struct Case {
        const char* name;
        platform::Text* text;
        const char* content;
        bool set;
    };
    // An empty text counts as missing, just like null, so a label cannot be cleared through this
    // setter.
    const Case cases[] = {
        {"empty content", label, "", false},
        {"null content", label, nullptr, false},
        {"missing label", nullptr, "Go", false},
        {"text", label, "Go", true},
    };
    for (const Case& c : cases) {
        label->SetText("Before");
        LogCapture log;
        EXPECT_EQ(Extentions::CheckSetString(c.text, c.content), c.set) << c.name;
        // In the missing-label case the label was not passed in at all, and it must still read
        // "Before".
        EXPECT_EQ(label->text(), c.set ? "Go" : "Before") << c.name;
        EXPECT_EQ(log.Count(kTextLine), c.set ? 0 : 1) << c.name;
        // A successful call need not log anything, so the first line is looked at only after a
        // failure.
        if (!c.set) {
            EXPECT_EQ(log.lines().at(0).level, LogLevel::Error) << c.name;
        }
    }
    // A std::string goes through the same check.
    LogCapture log;
    EXPECT_FALSE(Extentions::CheckSetString(label, std::string()));
    EXPECT_TRUE(log.Contains(kTextLine));
}

TEST(CheckSetImageTest, SetsSpriteOrLogsAndKeepsTheImage) {
    Harness h;
    auto* image = h.scene().Create("icon")->AddComponent<platform::Image>();
    // Has to differ from the coin, or an image that was wrongly changed would look the same as one
    // left alone.
    const platform::Sprite before = platform::Sprites::Circle();
    const platform::Sprite coin = platform::Sprites::Load("sprites/demo/coin");
    struct Case {
        const char* name;
        platform::Image* img;
        platform::Sprite sprite;
        bool set;
    };
    // A default-built Sprite is the image counterpart of an empty text and is refused.
    const Case cases[] = {
        {"missing sprite", image, platform::Sprite{}, false},
        {"missing image", nullptr, coin, false},
        {"sprite", image, coin, true},
    };
    for (const Case& c : cases) {
        image->sprite = before;
        LogCapture log;
        EXPECT_EQ(Extentions::CheckSetImage(c.img, c.sprite), c.set) << c.name;
        // Checked on the real image even when null was passed, as with the label above.
        EXPECT_EQ(image->sprite, c.set ? coin : before) << c.name;
        EXPECT_EQ(log.Count(kImageLine), c.set ? 0 : 1) << c.name;
    }
}

}  // namespace
