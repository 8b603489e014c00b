/*
 * Helpers that mostly test their input before acting, so callers may pass missing pointers or
 * ended tweens. The checked setters log and return false, and the picture conversions pass their
 * work to the PNG codec.
 */
#include "foundation/utilities/Extentions.h"

#include <fmt/format.h>

#include "platform/render/PngCodec.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "platform/system/Log.h"

void Extentions::CheckKillTween(platform::Tween& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

void Extentions::CheckKillTween(platform::Sequence& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

std::string Extentions::GetHoursBySeconds(int64_t secs) {
    if (secs < 0) secs = 0;
    // 3725 seconds gives "01:02:05". The width of 2 is a minimum, so 360000 seconds gives
    // "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", secs / 3600, (secs % 3600) / 60, secs % 60);
}

bool Extentions::CheckSetImage(platform::Image* img, const platform::Sprite& sprite) {
    if (!img || !sprite) {
        platform::Log::Error("Fall: img or sprite == null");
        return false;
    }
    img->sprite = sprite;
    return true;
}

bool Extentions::CheckSetString(platform::Text* text, std::string_view content) {
    if (!text || content.empty()) {
        platform::Log::Error("Fall: text or content == null");
        return false;
    }
    text->SetText(content);
    return true;
}

bool Extentions::CheckSetString(platform::Text* text, const char* content) {
    // A null pointer becomes an empty view, since building a string_view from null is undefined;
    // the other overload then refuses it.
    return CheckSetString(text, content ? std::string_view(content) : std::string_view());
}

std::vector<uint8_t> Extentions::ImageToByteArray(const platform::Image* image) {
    if (!image || !image->sprite) return {};
    return platform::PngCodec::Encode(image->sprite.texture);
}

platform::Sprite Extentions::byteArrayToSprite(std::span<const uint8_t> byteArrayIn) {
    return platform::PngCodec::Decode(byteArrayIn, {0, 0});
}
