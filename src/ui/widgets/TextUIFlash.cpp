/*
 * Keeps the label's colour from Awake and runs an endless tween that changes only the alpha, until
 * the component is disabled or destroyed.
 */
#include "ui/widgets/TextUIFlash.h"

#include "foundation/utilities/Extentions.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"

void TextUIFlash::Awake() {
    if (platform::Text* label = text.Get(this)) orgColor = label->color;
}

void TextUIFlash::Start() {
    Extentions::CheckKillTween(tween, false);
    platform::Text* label = text.Get(this);
    if (!label) return;
    platform::Ref<platform::Text> target(label);
    const platform::Color color = orgColor;
    // One loop is one fade and Yoyo plays every second one backwards, so a full blink takes 1
    // second at the default 0.5.
    tween = platform::Tweens::Float(*label, 1, 0, timeDuration, [target, color](float alpha) {
                if (platform::Text* t = target.Get()) t->color = {color.r, color.g, color.b, alpha};
            }).SetLoops(-1, platform::LoopType::Yoyo);
}

void TextUIFlash::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void TextUIFlash::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}
