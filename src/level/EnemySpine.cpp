/*
 * Chooses animation names and passes them to SetAnim, whose result each method returns. Attacks,
 * wins and deaths draw a name from their list on each call, while the four hurt poses share Hurt,
 * which brings the idle back afterwards.
 */
#include "level/EnemySpine.h"

#include "level/Draws.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

float EnemySpine::DOAnimATK(int track, bool loop, Callback callBack, EventCallback eventCallback,
                            float timeScale) {
    // An empty list draws the empty name, which is still passed on to SetAnim.
    return SetAnim(track, DrawName(attackAniNames), loop, std::move(callBack),
                   std::move(eventCallback), timeScale);
}

float EnemySpine::DoAnimAtk(int track, bool loop, Callback callBack, EventCallback eventCallback) {
    return DOAnimATK(track, loop, std::move(callBack), std::move(eventCallback), 1);
}

float EnemySpine::DOAnimWIN(int track, bool loop, Callback callBack) {
    return SetAnim(track, DrawName(winAnimNames), loop, std::move(callBack));
}

float EnemySpine::DOAnimDIE(int track, bool loop, Callback callBack) {
    return SetAnim(track, DrawName(dieAnimNames), loop, std::move(callBack));
}

float EnemySpine::Hurt(int track, const std::string& name, bool loop, Callback callBack) {
    platform::Ref<EnemySpine> self(this);
    // The idle starts before callBack, so an animation that callBack sets on track 0 replaces the
    // idle and not the other way round. The idle goes to track 0 whichever track the pose used,
    // and callBack does not depend on the figure still being there.
    return SetAnim(track, name, loop, [self, callBack = std::move(callBack)]() {
        if (self) self->DOAnimIdle(0, true);
        if (callBack) callBack();
    });
}

float EnemySpine::DOAnimGetDame(int track, bool loop, Callback callBack) {
    return Hurt(track, getDame, loop, std::move(callBack));
}
float EnemySpine::DOAnimGetDameTop(int track, bool loop, Callback callBack) {
    return Hurt(track, getDamaTop, loop, std::move(callBack));
}
float EnemySpine::DOAnimGetDameMid(int track, bool loop, Callback callBack) {
    return Hurt(track, getDamaMid, loop, std::move(callBack));
}
float EnemySpine::DOAnimGetDameBot(int track, bool loop, Callback callBack) {
    return Hurt(track, getDamaBot, loop, std::move(callBack));
}
