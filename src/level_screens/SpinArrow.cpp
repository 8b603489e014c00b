#include "level_screens/SpinArrow.h"

#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

void SpinArrow::Play() {
    if (dotAnim.IsActive()) {
        dotAnim.Play();
        return;
    }
    // From the left end over to the right and back, for as long as the screen is open. Real
    // time: the screen opens over a board that may be slowed or stopped.
    platform::Vector3 at = transform().localPosition;
    transform().localPosition = platform::Vector3(-swingHalfWidth, at.y, at.z);
    dotAnim = platform::Tweens::LocalMoveX(transform(), swingHalfWidth, swingTime)
                  .SetEase(platform::Ease::InOutSine)
                  .SetLoops(-1, platform::LoopType::Yoyo)
                  .SetRealTime();
}

void SpinArrow::Pause() {
    dotAnim.Pause();
}

void SpinArrow::OnTriggerEnter2D(platform::Collider2D* other) {
    ItemStackView* view = other ? other->GetComponent<ItemStackView>() : nullptr;
    if (!view) return;
    viewCol = view;
    if (onSound && !audioSound.empty()) SoundManager::PlaySound(audioSound, 1);
    if (callbackcEnter) callbackcEnter();
}

void SpinArrow::OnDisable() {
    dotAnim.Kill();
    viewCol.Reset();
}
