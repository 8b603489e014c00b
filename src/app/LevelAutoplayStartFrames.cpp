// The autoplay before a level's first move: a frame the level opens with is answered with the
// pointer, as a player does, before the level is solved.
//   start-weapon offer: on one level in TAKE_OFFER_ONE_IN (drawn from the seed) an offer,
//                       drawn too, is taken after a video; otherwise, and once
//                       MAX_VIDEO_TRIES videos were not watched, "no" once it shows
//   rating prompt:      closed
// The frame on top is answered first.
// A weapon taken is reported once it has reached the hero, and only then is the level solved,
// with the weapon and its power in the hero's hands.

#include <fmt/format.h>

#include "LevelAutoplay.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/Weapon.h"
#include "level_screens/StartWeaponPanel.h"
#include "meta/settings/RatePanel.h"
#include "platform/input/InputDriver.h"
#include "ui/frames/FrameManager.h"

namespace app {

bool LevelAutoplay::AnswerStartFrames(GamePlayManager* manager) {
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    if (weaponOwed_) {
        // The weapon flies to the hero: the level is solved once he holds it.
        if (!hero || hero->Weapon != weaponOwed_->kind) return true;
        Note(fmt::format("level {}: took {} (+{} power) from the start-weapon offer after a video",
                         manager->LevelLoaded(), weaponOwed_->name, weaponOwed_->power));
        weaponOwed_.reset();
        offered_.reset();
    }
    // Only the frame on top takes the pointer: the rating prompt may open over the offer.
    FrameManager* frames = SceneLookup::Find(framesCache_);
    FrameBase* open = frames ? frames->TopFrame() : nullptr;
    if (!dynamic_cast<StartWeaponPanel*>(open) && !dynamic_cast<RatePanel*>(open)) open = nullptr;
    if (!open) {
        if (press_ == Press::Offer && offered_) weaponOwed_ = offered_;  // closed by its video
        startFrame_ = nullptr;
        press_ = Press::None;
        return weaponOwed_.has_value();
    }
    if (open != startFrame_.Get()) {
        startFrame_ = open;
        screenSeenAt_ = -1;
        press_ = Press::None;
        videoTries_ = 0;
        takeOffer_ = draws_() % TAKE_OFFER_ONE_IN == 0;
    }
    // A press is answered (the video, the frame closing) first.
    if (!platform::InputDriver::Get().Idle() || LevelServices::FullscreenAdShowing()) return true;
    if (press_ != Press::None && Now() - pressedAt_ < ANSWER_SECONDS) return true;
    if (!ScreenRead()) return true;
    level_ = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
    if (auto* offer = dynamic_cast<StartWeaponPanel*>(open))
        OnStartOffer(offer);
    else if (auto* rate = dynamic_cast<RatePanel*>(open))
        OnRatePrompt(rate);
    return true;
}

void LevelAutoplay::OnStartOffer(StartWeaponPanel* offer) {
    if (press_ != Press::None) PressUnanswered();
    offered_.reset();
    if (takeOffer_ && videoTries_ < MAX_VIDEO_TRIES) {
        const bool first = draws_() % 2 == 0;
        const StartWeaponPanel::WeaponInfor& infor = first ? offer->wp1 : offer->wp2;
        Weapon* weapon = infor.wp.Get();
        if (weapon && PressButton((first ? offer->btnWp1 : offer->btnWp2).Get(offer), Press::Offer))
            offered_ = OwedWeapon{weapon->CharID(), infor.power, weapon->NameChar()};
        return;
    }
    PressButton(offer->btnNo.Get(offer), Press::NoOffer);  // shown two seconds in
}

void LevelAutoplay::OnRatePrompt(RatePanel* rate) {
    if (press_ != Press::None) PressUnanswered();
    PressButton(rate->btn_Close.Get(rate), Press::RateLater);
}

}  // namespace app
