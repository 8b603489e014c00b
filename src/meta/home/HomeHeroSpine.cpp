/*
 * Runs the home hero as a cycle: a picked animation loops timeDoAnim times, idle follows for
 * timeChange seconds, then StartCycle picks again. Start hooks one completion listener to the
 * figure, dresses it from the player data and begins the first cycle; OnLoop counts completions,
 * then hands over to idle and a delayed call. The playingPick flag tells that listener whether a
 * completion counts. OnDisable kills the wait and drops the skin and armor events, and OnEnable
 * takes both up again.
 */
#include "meta/home/HomeHeroSpine.h"

#include "data/DataManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/Draws.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

SpineUIBase* HomeHeroSpine::Figure() const {
    HeroSpineUIBase* hero = spine.Get(this);
    return hero ? hero->Spine() : nullptr;
}

// A nonzero figureListener blocks a second registration, which would count each loop twice. The
// callback holds a Ref and checks it, in case the figure outlives this component.
void HomeHeroSpine::ListenToFigure() {
    SpineUIBase* figure = Figure();
    platform::SkeletonAnimation* animation = figure ? figure->AnimSke() : nullptr;
    if (!animation || figureListener) return;
    platform::Ref<HomeHeroSpine> self(this);
    platform::AnimationListener listener;
    listener.complete = [self](platform::TrackEntry) {
        if (HomeHeroSpine* s = self.Get(); s && s->playingPick) s->OnLoop();
    };
    figureListener = animation->state().AddListener(std::move(listener));
}

void HomeHeroSpine::Start() {
    started = true;
    ListenToFigure();
    if (DataManager* data = SceneLookup::Find<DataManager>()) {
        ShowSkin(data->PlayerData().SkinID);
        ShowArmor(data->PlayerData().ArmorID);
    }
    StartCycle();
}

// Before Start has run, this hooks the events and leaves the first cycle to Start.
void HomeHeroSpine::OnEnable() {
    if (!listening) {
        EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &HomeHeroSpine::OnSkinChange);
        EventDispatcher::AddListener<EventKey::EventArmorChange>(this,
                                                                 &HomeHeroSpine::OnArmorChange);
        listening = true;
    }
    // Back on screen after being hidden: the killed idle wait is started again.
    if (started) StartCycle();
}

void HomeHeroSpine::ShowSkin(ItemID skin) {
    skinCur = skin;
    if (HeroSpineUIBase* hero = spine.Get(this)) hero->DressSkin(skin);
}

void HomeHeroSpine::ShowArmor(ItemID armor) {
    armorCur = armor;
    if (HeroSpineUIBase* hero = spine.Get(this)) hero->DressArmor(armor);
}

// With an empty lstAnim, idle loops with playingPick false, so nothing is counted and no further
// pick is scheduled.
void HomeHeroSpine::StartCycle() {
    tween.Kill();
    curTime = 0;
    playingPick = false;
    SpineUIBase* figure = Figure();
    if (!figure) return;
    if (lstAnim.empty()) {
        figure->AnimIdle(0, true, nullptr);
        return;
    }
    figure->SetAnim(0, DrawName(lstAnim), true, nullptr);
    playingPick = figure->AnimSke() != nullptr;
}

void HomeHeroSpine::OnLoop() {
    // With timeDoAnim at 5, completions 1 to 4 return here and the fifth goes on. Clearing
    // playingPick then keeps idle's own loops out of the count.
    if (++curTime != timeDoAnim) return;
    playingPick = false;
    if (SpineUIBase* figure = Figure()) figure->AnimIdle(0, true, nullptr);
    platform::Ref<HomeHeroSpine> self(this);
    tween = platform::Tweens::DelayedCall(
        timeChange,
        [self] {
            if (self) self->StartCycle();
        },
        true);
}

void HomeHeroSpine::OnSkinChange(const EventKey::EventSkinChange& e) {
    ShowSkin(e.IDAfter);
}

void HomeHeroSpine::OnArmorChange(const EventKey::EventArmorChange& e) {
    ShowArmor(e.IDAfter);
}

// Both OnDisable and OnDestroy come here; the flag makes the second call do nothing.
void HomeHeroSpine::StopListening() {
    if (!listening) return;
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &HomeHeroSpine::OnSkinChange);
    EventDispatcher::RemoveListener<EventKey::EventArmorChange>(this,
                                                                &HomeHeroSpine::OnArmorChange);
    listening = false;
}

void HomeHeroSpine::OnDisable() {
    StopListening();
    tween.Kill();
}

void HomeHeroSpine::OnDestroy() {
    StopListening();
    tween.Kill();
    if (!figureListener) return;
    // The listener sits on the figure's animation state, so it is removed if that can still be
    // reached; the id is cleared either way.
    if (SpineUIBase* figure = Figure())
        if (platform::SkeletonAnimation* animation = figure->AnimSke())
            animation->state().RemoveListener(figureListener);
    figureListener = 0;
}
