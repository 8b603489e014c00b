/*
 * Looks up whichever of its button and frame is not already set, then turns clicks into a hide
 * request.
 */
#include "ui/frames/ButtonClose.h"

#include "platform/core/Object.h"
#include "services/ads/GameAds.h"

void ButtonClose::Awake() {
    if (!btn_Close) btn_Close = GetComponent<platform::Button>();
    if (!frame) frame = gameObject()->GetComponentInParent<FrameBase>();
    if (btn_Close)
        btn_Close->onClick.AddListener([self = platform::Ref<ButtonClose>(this)] {
            if (self) self->OnClickClose();
        });
}

void ButtonClose::OnClickClose() {
    FrameBase* target = frame.Get();
    if (!target) return;
    // Not instant, so the ad request below does not wait for the hide animation.
    target->Hide(nullptr, false);
    if (GameAds* ads = GameAds::Instance()) ads->ShowInterstitial("ButtonClose", nullptr);
}
