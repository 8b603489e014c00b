#pragma once
// Easing kinds: how a tween's progress (0..1 of its time) maps to its value progress.
// Content files name them ("OutBack"), so each kind also has a stable name.

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Blinks: 0 -> 1 -> 0 ... in five equal steps, ending at 1; In grows the blinks, Out
    // fades them into a steady 1, InOut does both.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutFlash) + 1;
// The default for tweens that set no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for `t` in 0..1 (clamped). Every kind gives 0 at 0 and 1 at 1; back and
// elastic kinds leave 0..1 in between.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);
// The kind with this exact name, or nothing.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace platform
