#include "level/HeroMain.h"

#include "meta/settings/SoundManager.h"
#include "platform/tween/Tweens.h"

// The hero's movement on a floor: walking and sliding to a piece, the drop onto a floor and the
// poses around it.

// ---- movement ----

void HeroMain::MoveWith(const std::string& anim, bool loop, platform::Vector3 target,
                        std::function<void()> callback) {
    tween.Kill();
    platform::Vector3 from = transform().localPosition;
    if (target.x <= from.x) {
        // The hero never walks left: a piece behind him is taken where he stands.
        if (callback) callback();
        return;
    }
    SetAnim(0, anim, loop);
    float seconds = platform::Vector3::Distance(from, target) / (speed > 0 ? speed : 1);
    platform::Ref<HeroMain> self(this);
    tween =
        platform::Tweens::LocalMove(transform(), target, seconds).OnComplete([self, callback]() {
            if (!self) return;
            self->SetAnim(0, self->animIdle, true);
            if (callback) callback();
        });
}

void HeroMain::MoveTarget(platform::Vector3 target, std::function<void()> callback) {
    MoveWith(animRun, true, target, std::move(callback));
}

void HeroMain::Suft(platform::Vector3 target, std::function<void()> callback) {
    MoveWith(animSurf, false, target, std::move(callback));
}

void HeroMain::DropTarget(platform::Vector3 point, std::function<void()> callback) {
    tween.Kill();
    platform::Ref<HeroMain> self(this);
    tween = platform::Tweens::Move(transform(), point, dropSeconds).OnComplete([self, callback]() {
        if (!self) return;
        self->SetUpIdle();
        if (callback) callback();
    });
}

void HeroMain::SetUpIdle() {
    tween.Kill();
    status = Status::IDLE;
    SetAnim(0, animIdle, true);
}

void HeroMain::SetUpDrop() {
    tween.Kill();
    status = Status::SELECT;
    SetAnim(0, animDrop, true);
}

void HeroMain::SetUpDropEnd(std::function<void()> callback) {
    tween.Kill();
    status = Status::SELECT;
    SoundManager::PlaySound(soundDropEnd, 1);
    SetAnim(0, animDropEnd, false, std::move(callback));
}

void HeroMain::SetUpSelect() {
    tween.Kill();
    status = Status::SELECT;
    SetAnim(0, animSelect, true);
}
