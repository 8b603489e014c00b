// Pictures to PNG bytes and back: the bytes of an image's picture decode to the same pixels,
// bytes decode into a new sprite pivoted at its bottom-left corner, and missing or broken
// input gives an empty result instead of a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "PictureFixture.h"
#include "foundation/utilities/Extentions.h"
#include "platform/core/Harness.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/system/Log.h"

namespace {

using namespace picture_fixture;
using platform::Harness;

// The size test must come first: std::equal reads eight bytes from the vector without knowing
// where it ends. A bare signature with nothing after it does not count as a PNG.
bool IsPng(const std::vector<uint8_t>& bytes) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() > sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

TEST(PictureBytesTest, RoundTripKeepsSizeAndPixels) {
    Harness h;
    // Unequal sides reveal a swapped width and height. At width 6, columns 0 to 2 are red and 3 to
    // 5 are blue.
    const std::vector<uint8_t> original = RedBluePng(6, 4);

    platform::Sprite sprite = Extentions::byteArrayToSprite(original);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite.isPlaceholder());
    EXPECT_EQ(sprite.textureSize, platform::Vector2(6, 4));
    EXPECT_EQ(sprite.rect, platform::Rect(0, 0, 6, 4)) << "the whole picture";
    EXPECT_EQ(sprite.pivot, platform::Vector2(0, 0)) << "pivot at the bottom-left corner";

    auto* image = h.scene().Create("photo")->AddComponent<platform::Image>();
    image->sprite = sprite;
    const std::vector<uint8_t> bytes = Extentions::ImageToByteArray(image);
    ASSERT_TRUE(IsPng(bytes));
    Decoded back = DecodePng(bytes);
    // Pixels are compared, not files, because two encoders may pack the same picture into
    // different bytes. Both sides pass through the same SDL decoder.
    Decoded expected = DecodePng(original);
    ASSERT_EQ(back.width, 6);
    ASSERT_EQ(back.height, 4);
    EXPECT_EQ(back.pixels, expected.pixels);
    EXPECT_EQ(back.At(0, 0), kRed);
    EXPECT_EQ(back.At(5, 3), kBlue);

    // Every decode is a picture of its own.
    EXPECT_NE(Extentions::byteArrayToSprite(original).texture, sprite.texture);
}

TEST(PictureBytesTest, VectorPictureEncodesAtItsNaturalSize) {
    Harness h;
    auto* image = h.scene().Create("coin")->AddComponent<platform::Image>();
    image->sprite = platform::Sprites::Load("sprites/demo/coin");
    // The size checks below would prove nothing about the coin if a placeholder had been loaded in
    // its place.
    ASSERT_FALSE(image->sprite.isPlaceholder());
    Decoded png = DecodePng(Extentions::ImageToByteArray(image));
    EXPECT_EQ(png.width, static_cast<int>(image->sprite.textureSize.x));
    EXPECT_EQ(png.height, static_cast<int>(image->sprite.textureSize.y));
}

TEST(PictureBytesTest, MissingOrBrokenInputGivesEmptyResults) {
    Harness h;
    platform::LogCapture log;
    EXPECT_TRUE(Extentions::ImageToByteArray(nullptr).empty());
    auto* blank = h.scene().Create("blank")->AddComponent<platform::Image>();
    EXPECT_TRUE(Extentions::ImageToByteArray(blank).empty()) << "an image without a sprite";

    // Empty input and broken input differ: no bytes give a false sprite and no log line, while
    // undecodable bytes give a placeholder and one line.
    EXPECT_FALSE(Extentions::byteArrayToSprite({})) << "no bytes, no sprite";
    EXPECT_TRUE(log.lines().empty());

    // The view leaves out the literal's closing zero, so exactly the 20 visible characters are
    // passed as bytes.
    constexpr std::string_view junk = "not a picture at all";
    platform::Sprite broken =
        Extentions::byteArrayToSprite({reinterpret_cast<const uint8_t*>(junk.data()), junk.size()});
    EXPECT_TRUE(broken.isPlaceholder()) << "drawn as the visible placeholder";
    EXPECT_EQ(log.lines().size(), 1u);
    // Truncated PNG bytes are as broken as junk.
    std::vector<uint8_t> cut = RedBluePng(6, 4);
    // The front half still begins with the PNG signature, so this input looks like a PNG at first
    // and fails only because the rest is absent.
    cut.resize(cut.size() / 2);
    EXPECT_TRUE(Extentions::byteArrayToSprite(cut).isPlaceholder());
}

}  // namespace
