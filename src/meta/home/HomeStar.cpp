/*
 * Runs the twinkle as one endless tween sequence, built by Twinkle on Start and on each later
 * enable, and killed on disable and destroy.
 */
#include "meta/home/HomeStar.h"

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

void HomeStar::Start() {
    started = true;
    Twinkle();
}

void HomeStar::OnEnable() {
    // Back on screen after being hidden: the killed loop starts again.
    if (started) Twinkle();
}

void HomeStar::Twinkle() {
    tween.Kill();
    platform::RectTransform* star = disPlay.Get(this);
    if (!star) return;
    platform::Transform& t = star->transform();
    // Zero scale keeps the star unseen through the start delay, and it is where each round begins
    // and ends.
    t.localScale = {0, 0, 0};
    // With the default times a round lasts 0.6 + 0.3 + 1.5 = 2.4 seconds. The sequence is built
    // afresh on each call, so timeDelayStart is waited again after a hide.
    tween = platform::Tweens::Sequence()
                .Append(platform::Tweens::Scale(t, targetVector, timeDuration)
                            .SetEase(platform::Ease::OutBack))
                .Append(platform::Tweens::Scale(t, platform::Vector3{0, 0, 0}, timeDuration * 0.5f)
                            .SetEase(platform::Ease::Linear))
                .AppendInterval(timeDelay)
                .SetLoops(-1)
                .SetDelay(timeDelayStart)
                .SetRealTime();
}

void HomeStar::OnDisable() {
    tween.Kill();
}

void HomeStar::OnDestroy() {
    tween.Kill();
}
