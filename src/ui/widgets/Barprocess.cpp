/*
 * Writes the caption at once and moves the fill to its new share by a tween.
 */
#include "ui/widgets/Barprocess.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/utilities/Extentions.h"
#include "platform/core/Math.h"
#include "platform/tween/Tweens.h"

void Barprocess::Show(int amount1, int amount2) {
    if (platform::Text* caption = txt_Process.Get(this))
        caption->SetText(fmt::format("{}/{}", std::min(amount1, amount2), amount2));
    // The earlier fill must end first, or two tweens would write the same fillAmount.
    Extentions::CheckKillTween(tween, false);
    platform::Image* fill = img_Process.Get(this);
    if (!fill) return;
    // 3 of 5 gives 0.6; 7 of 5 is clamped to 1 and captioned "5/5". The casts avoid integer
    // division.
    const float target =
        amount2 > 0
            ? platform::Mathf::Clamp01(static_cast<float>(amount1) / static_cast<float>(amount2))
            : 1.f;
    tween = platform::Tweens::To<float>(
        *fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
        target, FILL_TIME);
}

void Barprocess::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void Barprocess::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}
