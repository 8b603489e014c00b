#pragma once
// Small helpers shared across the game: tween kill, time text, checked setters for images and
// labels, pictures to PNG bytes and back, enumeration values, checked list access and an
// in-place shuffle.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/utilities/EnumValues.h"
#include "platform/render/Sprite.h"
#include "platform/time/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class Extentions {
public:
    Extentions() = delete;

    // Kills a running tween; with `OnComplate` it first jumps to its end so its completion
    // runs. A handle whose tween already ended is left alone.
    static void CheckKillTween(platform::Tween& tween, bool OnComplate);
    static void CheckKillTween(platform::Sequence& tween, bool OnComplate);

    // "hh:mm:ss", hours not limited to 24 ("25:00:00"); a negative duration shows "00:00:00".
    static std::string GetHoursBySeconds(int64_t secs);

    // Sets the image's sprite; false, with the line "Fall: img or sprite == null", when the
    // image is missing or the sprite has no picture.
    static bool CheckSetImage(platform::Image* img, const platform::Sprite& sprite);
    // Sets the label's text; false, with the line "Fall: text or content == null", when the
    // label is missing or the content is null or empty (the label keeps its text then).
    static bool CheckSetString(platform::Text* text, std::string_view content);
    static bool CheckSetString(platform::Text* text, const char* content);

    // PNG bytes of the whole picture of the image's sprite; empty for a missing image or
    // sprite.
    static std::vector<uint8_t> ImageToByteArray(const platform::Image* image);
    // A new sprite over the whole picture decoded from the bytes, its pivot at the
    // bottom-left corner; an empty sprite for no bytes, the placeholder (logged) for bytes
    // that are not a picture.
    static platform::Sprite byteArrayToSprite(std::span<const uint8_t> byteArrayIn);

    // Every value of the enumeration, in declaration order.
    template <ListedEnum E>
    static std::span<const E> GetValues() {
        return EnumValues<E>::values;
    }

    // The element at `index`, or the empty value (null for pointers and refs) for a missing
    // list or an index outside 0..count - 1.
    template <class T>
    static T GetElementCheckNull(const std::vector<T>* lstOject, int index) {
        if (!lstOject || index < 0 || index >= static_cast<int>(lstOject->size())) return T{};
        return (*lstOject)[index];
    }
    template <class T>
    static T GetElementCheckNull(const std::vector<T>& lstOject, int index) {
        return GetElementCheckNull(&lstOject, index);
    }

    // In-place random permutation drawn from the game's one seedable random source, so a
    // seeded run (a test, a replay) shuffles the same way every time.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = platform::Random::Range(0, n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};
