/*
 * Runs a table of hex texts through the colour parser and checks both its answer and the colour it
 * leaves behind. Six digits give an opaque colour, eight set the alpha as well, and a refused text
 * must leave the caller's colour alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using namespace platform;

namespace {

// Four different channels, none of them 0 or 1, so even a single channel written by a refused
// parse shows up.
constexpr Color kUntouched{0.25f, 0.5f, 0.75f, 0.125f};

TEST(ColorTest, HexTextIsReadOrRefusedWithoutTouchingTheColour) {
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    const Case cases[] = {
        {"ff8000", true, {1, 128 / 255.f, 0, 1}},
        {"FF8000cc", true, {1, 128 / 255.f, 0, 0xcc / 255.f}},
        {"00000000", true, {0, 0, 0, 0}},
        {"#ff8000", false, kUntouched},  // the '#' belongs to whoever wrote it
        {"ff800", false, kUntouched},
        {"ff8000c", false, kUntouched},
        {"ff80zz", false, kUntouched},
        {" ff800", false, kUntouched},
        {"-ff800", false, kUntouched},
        {"", false, kUntouched},
    };
    for (const Case& c : cases) {
        Color out = kUntouched;
        EXPECT_EQ(Color::TryParseHex(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

}  // namespace
