#include "level/HeroMain.h"

#include "level/HeroMove.h"
#include "level/HeroSound.h"
#include "level/HeroSpine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

// The hero's movement on a floor: walking and sliding to a piece, the drop onto a floor and the
// poses around it.

// ---- movement ----

void HeroMain::MoveWith(bool surf, platform::Vector3 target, std::function<void()> callback) {
    tween.Kill();
    platform::Vector3 from = transform().localPosition;
    if (target.x <= from.x) {
        // The hero never walks left: a piece behind him is taken where he stands.
        if (callback) callback();
        return;
    }
    if (HeroSpine* spine = Hr_Spine()) {
        if (surf)
            spine->DOAnimSurf(0, false);
        else
            spine->DOAnimRun(0, true);
    }
    float seconds = platform::Vector3::Distance(from, target) / (speed > 0 ? speed : 1);
    platform::Ref<HeroMain> self(this);
    // At an even pace: his steps are drawn for a steady walk.
    tween = platform::Tweens::LocalMove(transform(), target, seconds)
                .SetEase(platform::Ease::Linear)
                .OnComplete([self, callback]() {
                    if (!self) return;
                    self->PlayIdle();
                    if (callback) callback();
                });
}

void HeroMain::MoveTarget(platform::Vector3 target, std::function<void()> callback) {
    MoveWith(false, target, std::move(callback));
}

void HeroMain::Suft(platform::Vector3 target, std::function<void()> callback) {
    MoveWith(true, target, std::move(callback));
}

void HeroMain::DropTarget(platform::Vector3 point, std::function<void()> callback) {
    platform::Ref<HeroMain> self(this);
    // Once he has landed he is idle again before whoever placed him goes on.
    auto landed = [self, callback]() {
        if (!self) return;
        self->SetUpIdle();
        if (callback) callback();
    };
    if (HeroMove* move = GetComponent<HeroMove>()) {
        move->DropTarget(point, std::move(landed));
        return;
    }
    // A hero without his drop movement is put down at once.
    tween.Kill();
    transform().SetPosition(point);
    landed();
}

void HeroMain::SetUpIdle() {
    tween.Kill();
    status = Status::IDLE;
    PlayIdle();
}

void HeroMain::SetUpDrop() {
    tween.Kill();
    status = Status::SELECT;
    if (HeroSpine* spine = Hr_Spine()) spine->DOAnimDrop(0, true);
}

void HeroMain::SetUpDropEnd(std::function<void()> callback) {
    tween.Kill();
    status = Status::SELECT;
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundDropEnd();
    if (HeroSpine* spine = Hr_Spine())
        spine->DOAnimDropEnd(0, false, std::move(callback));
    else if (callback)
        callback();
}

void HeroMain::SetUpSelect() {
    tween.Kill();
    status = Status::SELECT;
    if (HeroSpine* spine = Hr_Spine()) spine->DOAnimSelect(0, true);
}
