/*
 * Counts whole seconds down to zero with a linear tween and calls back at the end. Each tween step
 * passes through ShowSeconds, which rewrites the text only when the second changes.
 */
#include "ui/widgets/CountDown.h"

#include <algorithm>
#include <cmath>

#include "foundation/utilities/Extentions.h"
#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

void CountDown::ShowSeconds(int seconds) {
    if (seconds == shown_) return;
    // The second is remembered only when the call reports success, so a failed one is tried again.
    if (Extentions::CheckSetString(txt_Text.Get(this), Extentions::GetHoursBySeconds(seconds)))
        shown_ = seconds;
}

void CountDown::Show(float time, std::function<void()> onEnd) {
    Extentions::CheckKillTween(tween, false);
    callBack = std::move(onEnd);
    // The fraction is dropped: 90.9 counts from 90, and 0.9 ends at once.
    const int second = static_cast<int>(time);  // whole seconds
    // -1 matches no second shown below, so the first text is always attempted.
    shown_ = -1;
    ShowSeconds(std::max(second, 0));
    if (second <= 0) {
        // A copy: the callback may start the next countdown, which replaces callBack.
        if (std::function<void()> done = callBack) done();
        return;
    }
    platform::Ref<CountDown> self(this);
    // Value and duration are both `second`, so the value falls by one per second. Rounding shows
    // 10 until the value drops below 9.5, and 0 during the last half second.
    tween =
        platform::Tweens::Float(*this, static_cast<float>(second), 0, static_cast<float>(second),
                                [self](float v) {
                                    if (CountDown* c = self.Get())
                                        c->ShowSeconds(static_cast<int>(std::lround(v)));
                                })
            .SetEase(platform::Ease::Linear)
            .OnComplete([self] {
                CountDown* c = self.Get();
                if (!c) return;
                if (std::function<void()> done = c->callBack) done();
            });
}

void CountDown::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void CountDown::OnDestroy() {
    Extentions::CheckKillTween(tween, false);
}
