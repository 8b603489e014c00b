#include "foundation/utilities/Extentions.h"

#include <fmt/format.h>

void Extentions::CheckKillTween(platform::Tween& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

void Extentions::CheckKillTween(platform::Sequence& tween, bool OnComplate) {
    if (tween.IsActive()) tween.Kill(OnComplate);
}

std::string Extentions::GetHoursBySeconds(int64_t secs) {
    if (secs < 0) secs = 0;
    return fmt::format("{:02}:{:02}:{:02}", secs / 3600, (secs % 3600) / 60, secs % 60);
}
