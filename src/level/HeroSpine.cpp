/*
 * Turns the hero's actions into animations on his figure, with the step and slide sounds, the
 * ghost trail and his skins and tint. The pose methods hand a name, and mostly the caller's track
 * and callback, to SetAnim; the idle first looks at the weapon in his hand. Skins are kept as a
 * worn list plus one added name, and the combination is rebuilt from both at each change. The tint
 * is cached and laid on again after every skin change.
 */
#include "level/HeroSpine.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/utilities/SlotTint.h"
#include "level/HeroMain.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/system/Log.h"

void HeroSpine::Awake() {
    SpineBase::Awake();
    // The trail is the finale's and the slide's; a fresh hero starts without it.
    if (platform::SkeletonAnimation* figure = Figure()) figure->ghost.SetEnabled(false);
}

float HeroSpine::DOAnimDrop(int track, bool loop, Callback callBack) {
    return SetAnim(track, animDrop, loop, std::move(callBack));
}
// The end of a drop hangs on this callback: it leads back to HeroMain::DropTarget, which sets the
// hero idle. Until then his status stays SELECT and touches on him are ignored.
float HeroSpine::DOAnimDropEnd(int track, bool loop, Callback callBack) {
    return SetAnim(track, animDropEnd, loop, std::move(callBack));
}
float HeroSpine::DOAnimSelect(int track, bool loop, Callback callBack) {
    return SetAnim(track, animSelect, loop, std::move(callBack));
}
float HeroSpine::DOAnimGetDama(int track, bool loop, Callback callBack) {
    return SetAnim(track, animHit, loop, std::move(callBack));
}
float HeroSpine::DOAnimJump(int track, bool loop, Callback callBack) {
    return SetAnim(track, animjump, loop, std::move(callBack));
}
float HeroSpine::DOAnimDown(int track, bool loop, Callback callBack) {
    return SetAnim(track, animdown, loop, std::move(callBack));
}
float HeroSpine::DOAnimGetItem(int track, bool loop, Callback callBack) {
    return SetAnim(track, animGetItem, loop, std::move(callBack));
}
float HeroSpine::DOAnimGetItemWeapon(int track, bool loop, Callback callBack) {
    return SetAnim(track, animGetItemWeapon, loop, std::move(callBack));
}
// HeroMain::ShowDefeat compares the animation on track 0 with animLoser to avoid starting the pose
// twice, so the defeat has to play on that track.
float HeroSpine::DOAnimLoser(int track, bool loop, Callback callBack) {
    return SetAnim(track, animLoser, loop, std::move(callBack));
}
// HeroMain::Hit receives the hurt poses as member pointers of one type, so all four must keep the
// same parameters, including the track ignored here.
float HeroSpine::DOAnimGetDameTop(int, bool loop, Callback callBack) {
    return SetAnim(0, animHitTop, loop, std::move(callBack));
}
float HeroSpine::DoAnimGetDameMid(int, bool loop, Callback callBack) {
    return SetAnim(0, animHitMid, loop, std::move(callBack));
}
float HeroSpine::DoAnimGetDameBot(int, bool loop, Callback callBack) {
    return SetAnim(0, animHitBot, loop, std::move(callBack));
}
float HeroSpine::DOAnimWin(int track, bool loop, Callback callBack) {
    return SetAnim(track, DrawName(lstAnimWin), loop, std::move(callBack));
}

float HeroSpine::DOAnimUnLock(int indexUnLock, int track, bool loop, Callback callBack) {
    // With the three default names, 0 to 2 are valid; -1 or 3 is logged and the callback still
    // runs, before this returns, so a caller waiting on it goes on.
    if (indexUnLock < 0 || indexUnLock >= static_cast<int>(lstAnimUnLock.size())) {
        platform::Log::Error(fmt::format("[HeroSpine] no unlock animation {}", indexUnLock));
        if (callBack) callBack();
        return 0;
    }
    return SetAnim(track, lstAnimUnLock[indexUnLock], loop, std::move(callBack));
}

float HeroSpine::DOAnimIdle(int track, bool loop, Callback callBack) {
    HeroMain* hero = gameObject()->GetComponentInParent<HeroMain>();
    // The idle's name comes from the weapon's template, not from a piece on the board. An id whose
    // template is not a Weapon falls through to the base idle, with callBack still unmoved.
    if (hero && hero->Weapon != ::CharID::NONE)
        if (auto* weapon = dynamic_cast<::Weapon*>(PieceFactory::TemplateOf(hero->Weapon)))
            return SetAnim(track, weapon->NameIdle(), loop, std::move(callBack));
    return SpineBase::DOAnimIdle(track, loop, std::move(callBack));
}

void HeroSpine::DOAnimRun(int track, bool loop) {
    SetAnim(track, animRun, loop);
    StopAllRoutines();  // one step loop at a time
    StartRoutine(StepSounds());
}

platform::Routine HeroSpine::StepSounds() {
    SoundManager::PlaySound(clipStep, 1);
    for (;;) {
        // The animation is checked only after each wait. At 0.5 s, steps sound at 0, 0.5 and 1.0;
        // if the run ends at 0.7, the wake at 1.0 finds another animation and stops silently.
        co_await platform::WaitSeconds{stepInterval};
        platform::SkeletonAnimation* figure = Figure();
        if (!figure || figure->state().GetCurrent(0).animationName() != "run") co_return;
        SoundManager::PlaySound(clipStep, 1);
    }
}

void HeroSpine::DOAnimSurf(int track, bool loop) {
    platform::Ref<HeroSpine> self(this);
    // Serves both as the slide's completion and as its end handler; running twice is harmless
    // because it only switches the trail off.
    auto trailOff = [self]() {
        if (!self) return;
        if (platform::SkeletonAnimation* f = self->Figure()) f->ghost.SetEnabled(false);
    };
    SetAnim(track, animSurf, loop, trailOff);
    // On after the slide it replaces has ended (its end would switch the trail off), and off
    // again when this one is cut short (the hero arrived first and idles), or the trail would
    // follow him for the rest of the level.
    if (platform::SkeletonAnimation* figure = Figure()) {
        figure->ghost.SetEnabled(true);
        CurrentEntry().SetEnd([trailOff](platform::TrackEntry) { trailOff(); });
    }
    SoundManager::PlaySound(clipSuft, 1);
}

void HeroSpine::SetAnimAttack(int track, std::string_view animationName, bool loop,
                              Callback attackEvent, Callback callBack) {
    if (!Figure()) {
        if (attackEvent) attackEvent();
        if (callBack) callBack();
        return;
    }
    // Copied into the handler, so changing eventATK during an attack affects only the next one.
    std::string hitEvent = eventATK;
    SetAnim(track, animationName, loop, std::move(callBack),
            [hitEvent, attackEvent = std::move(attackEvent)](const std::string& name) {
                if (name == hitEvent && attackEvent) attackEvent();
            });
}

// ---- skins and colour ----

void HeroSpine::SetSkin(const std::vector<std::string>& lstSkin) {
    wornSkins = lstSkin;
    // New skins drop the added one too, so a weapon skin has to be put on again with AddSkin
    // afterwards.
    addedSkin.clear();
    ApplySkins();
    SetSkinByColor(colorCach);
}

void HeroSpine::AddSkin(const std::string& skinAdd) {
    addedSkin = skinAdd;
    ApplySkins();
    if (platform::SkeletonAnimation* figure = Figure()) figure->skeleton().SetSlotsToSetupPose();
    SetSkinByColor(colorCach);
}

void HeroSpine::ApplySkins() {
    platform::SkeletonAnimation* figure = Figure();
    if (!figure) return;
    // Rebuilt from the worn list each time: armor plus a first weapon, then a second, gives armor
    // and the second only. A name already worn is not added twice.
    skinNames = wornSkins;
    if (!addedSkin.empty() &&
        std::find(skinNames.begin(), skinNames.end(), addedSkin) == skinNames.end())
        skinNames.push_back(addedSkin);
    figure->skeleton().SetSkins(skinNames);
}

void HeroSpine::SetSkinByColor(platform::Color color) {
    // Kept before the figure is looked up, so a colour set without a figure is still used by the
    // next SetSkin or AddSkin.
    colorCach = color;
    if (platform::SkeletonAnimation* figure = Figure())
        SlotTint::Apply(figure->skeleton(), color, ignoreSlots, lstSlotWeapon);
}

void HeroSpine::SetGold(bool /*enable*/) {
    if (platform::SkeletonAnimation* figure = Figure()) figure->ghost.SetEnabled(true);
}

platform::SkeletonGhost* HeroSpine::SkletonGhost() const {
    platform::SkeletonAnimation* figure = Figure();
    // Points into the figure itself, so it must not be held longer than the figure lives.
    return figure ? &figure->ghost : nullptr;
}
