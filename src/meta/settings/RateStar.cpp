#include "meta/settings/RateStar.h"

#include "foundation/utilities/Extentions.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/ButtonWiring.h"

void RateStar::Awake() {
    ScreenKit::OnClick(this, btn_OnSelect, &RateStar::OnPress);
}

void RateStar::OnPress() {
    if (callBack) callBack(index);
}

void RateStar::Active(bool on) {
    platform::Object* lit = activeStar.Get(this);
    if (!lit || lit->activeSelf() == on) return;
    Extentions::CheckKillTween(tween, false);
    if (!on) {
        lit->SetActive(false);
        return;
    }
    lit->transform().localScale = platform::Vector3(0, 0, 1);
    lit->SetActive(true);
    // Real time: the prompt opens over a level whose clock may be slowed or stopped.
    tween = platform::Tweens::Scale(lit->transform(), platform::Vector3::One(), POP_SECONDS)
                .SetEase(platform::Ease::OutBack)
                .SetRealTime();
}

void RateStar::OnDisable() {
    // A star left half-grown would stay small the next time the prompt shows.
    Extentions::CheckKillTween(tween, true);
}

void RateStar::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}
