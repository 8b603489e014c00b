// The autoplay after a level has ended: it leaves the level through its screens with the
// pointer, as a player does, and notes what the player receives on the way.
//   victory: the bonus the arrow points at, once it points at a field; on one win in
//            DECLINE_ONE_IN (drawn from the seed), where declining is offered, "no thanks"
//   defeat:  replay; once the level has been lost again, skip
//   a level the autoplay could not play (no scene result): the HUD's skip
// A video that is not watched leaves the screen as it was: the press is tried again, and after
// MAX_VIDEO_TRIES the autoplay takes the other way out (declining, replaying). The game itself
// starts the next level (the bonus flight lands, then NextLevel); the autoplay follows it.

#include <fmt/format.h>

#include "LevelAutoplay.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroGestures.h"
#include "level_screens/GamePanel.h"
#include "level_screens/LosePanel.h"
#include "level_screens/SpinArrow.h"
#include "level_screens/VictoryPanel.h"
#include "platform/input/InputDriver.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"
#include "ui/widgets/ItemStackView.h"

namespace app {

using platform::Log;
using Tarvo::Base::Events::EventKey;

namespace {

bool Shown(platform::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

int SavedLevel() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->PlayerData().Level : 0;
}

}  // namespace

void LevelAutoplay::OnLoadLevel(const EventKey::LoadLevel& e) {
    if (phase_ == Phase::Screens) nextLoaded_ = e.level;
}

void LevelAutoplay::OnItemChange(const EventKey::IteamChange& e) {
    if (!Running() || e.changeAmount <= 0) return;
    Receipt receipt{level_, e.itemID, e.changeAmount, {}};
    if (claim_ && claim_->item == e.itemID && claim_->amount == e.changeAmount) {
        receipt.from = std::move(claim_->from);
        claim_.reset();
    } else if (e.itemID == ItemID::KEY) {
        receipt.from = "an emerald";  // the one piece of a level that pays keys
    } else if (e.itemID == ItemID::COIN) {
        receipt.from = "a chest";  // the one piece of a level that pays coins
    } else {
        receipt.from = "the level";
    }
    Log::Debug("[Autoplay] " + receipt.Describe());
    receipts_.push_back(receipt);
    if (options_.onReceipt) options_.onReceipt(receipt);
}

void LevelAutoplay::Note(const std::string& line) {
    Log::Info("[Autoplay] " + line);
    if (options_.onNote) options_.onNote(line);
}

void LevelAutoplay::BeginScreens() {
    phase_ = Phase::Screens;
    since_ = Now();
    nextLoaded_.reset();
    claim_.reset();
    press_ = Press::None;
    screenSeenAt_ = -1;
    videoTries_ = 0;
    passedBefore_ = SavedLevel();
    if (sceneResult_ && !*sceneResult_) {
        lossesInARow_ = lossLevel_ == level_ ? lossesInARow_ + 1 : 1;
        lossLevel_ = level_;
    } else if (sceneResult_) {
        lossLevel_ = -1;
        lossesInARow_ = 0;
    }
}

void LevelAutoplay::StepScreens(GamePlayManager* manager) {
    if (nextLoaded_) {
        LeaveScreens(*nextLoaded_);
        return;
    }
    if (!manager) {
        StopScreens("the level scene went away");
        return;
    }
    if (Now() - since_ > MOVE_TIMEOUT) {
        StopScreens("its screens never led to another level");
        return;
    }
    if (press_ == Press::Bonus) FollowBonusField();
    // A press is answered (or the pointer still busy with it) first.
    if (!platform::InputDriver::Get().Idle() || HeroGestures::Get().Busy()) return;
    if (press_ != Press::None && Now() - pressedAt_ < ANSWER_SECONDS) return;
    if (VictoryPanel* victory = SceneLookup::Find(victoryCache_)) {
        OnVictoryScreen(victory);
    } else if (LosePanel* lose = SceneLookup::Find(loseCache_)) {
        OnDefeatScreen(lose);
    } else if (claim_) {
        // The screen has closed; its payment is on its way to the counter.
        if (press_ != Press::None) press_ = Press::None;
    } else if (!sceneResult_) {
        OnUnfinishedLevel(SceneLookup::Find(hudCache_));
    } else {
        // The screen has gone and owes nothing: it is waiting for its interstitial to close.
        press_ = Press::None;
    }
}

bool LevelAutoplay::ScreenRead() {
    if (screenSeenAt_ < 0) {
        screenSeenAt_ = Now();
        // Some players press at once, some later: the arrow stops over different fields.
        readFor_ = READ_SECONDS + static_cast<double>(draws_() % READ_SPREAD_MS) / 1000.0;
    }
    return Now() - screenSeenAt_ >= readFor_;
}

void LevelAutoplay::PressUnanswered() {
    const bool video = press_ == Press::Bonus || press_ == Press::Skip ||
                       press_ == Press::HudSkip || press_ == Press::Offer;
    const char* what = press_ == Press::Bonus       ? "bonus"
                       : press_ == Press::NoThanks  ? "no thanks"
                       : press_ == Press::Replay    ? "replay"
                       : press_ == Press::Offer     ? "start-weapon offer"
                       : press_ == Press::NoOffer   ? "the offer's no"
                       : press_ == Press::RateLater ? "the rating prompt's close"
                                                    : "skip";
    if (video)
        Note(fmt::format("level {}: the {} video was not watched; the screen stays as it was",
                         level_, what));
    else
        Note(fmt::format("level {}: the press on {} changed nothing", level_, what));
    videoTries_ += video;
    press_ = Press::None;
    claim_.reset();
}

bool LevelAutoplay::PressButton(platform::Button* button, Press press) {
    if (!Shown(button)) return false;
    auto* rect = button->gameObject()->GetComponent<platform::RectTransform>();
    if (!rect) return false;
    platform::Canvas::ForceUpdateCanvases();
    const platform::Vector2 at = rect->ScreenRect().center();
    platform::InputDriver::Get().Press(at);
    platform::InputDriver::Get().Release(at);
    press_ = press;
    pressedAt_ = Now();
    return true;
}

void LevelAutoplay::OnVictoryScreen(VictoryPanel* victory) {
    if (screenSeenAt_ < 0) {
        // Declining is offered only where the bonus is paid by a video.
        decline_ = GamePlayManager::levelPending > VictoryPanel::LAST_FREE_LEVEL &&
                   draws_() % DECLINE_ONE_IN == 0;
    }
    if (!ScreenRead()) return;
    if (victory->Paying()) {
        press_ = Press::None;  // closing; its payment is on its way
        return;
    }
    if (press_ != Press::None) PressUnanswered();
    platform::Button* noThanks = victory->btn_Nothanks.Get(victory);
    const bool declining = decline_ || videoTries_ >= MAX_VIDEO_TRIES;
    if (declining) {
        // Shown a few seconds after the screen opens.
        if (PressButton(noThanks, Press::NoThanks))
            claim_ =
                Claim{ItemID::COIN, VictoryPanel::COINS_PER_STEP, "the victory screen (no thanks)"};
        return;
    }
    SpinArrow* arrow = victory->arrow.Get(victory);
    ItemStackView* field = arrow ? arrow->ViewCol() : nullptr;
    if (!field) return;  // a press before the arrow points at a field would be ignored
    const int multiplier = field->Model().Amount();
    if (PressButton(victory->btn_Bonus.Get(victory), Press::Bonus))
        claim_ = Claim{ItemID::COIN, multiplier * VictoryPanel::COINS_PER_STEP,
                       fmt::format("the victory screen (bonus x{})", multiplier)};
}

// The press lands a frame or two after it was sent, and the arrow may have swung on into the
// next field meanwhile: the bonus owed is the field it was held over.
void LevelAutoplay::FollowBonusField() {
    VictoryPanel* victory = SceneLookup::Find(victoryCache_);
    SpinArrow* arrow = victory ? victory->arrow.Get(victory) : nullptr;
    ItemStackView* field = arrow && !arrow->Swinging() ? arrow->ViewCol() : nullptr;
    if (!field || !claim_) return;
    const int multiplier = field->Model().Amount();
    claim_->amount = multiplier * VictoryPanel::COINS_PER_STEP;
    claim_->from = fmt::format("the victory screen (bonus x{})", multiplier);
}

void LevelAutoplay::OnDefeatScreen(LosePanel* lose) {
    if (!ScreenRead()) return;
    if (press_ != Press::None) PressUnanswered();
    const bool skip = lossesInARow_ > REPLAYS_BEFORE_SKIP && videoTries_ < MAX_VIDEO_TRIES;
    if (skip)
        PressButton(lose->btnSkip.Get(lose), Press::Skip);
    else
        PressButton(lose->btnReplay.Get(lose), Press::Replay);  // shown a few seconds in
}

void LevelAutoplay::OnUnfinishedLevel(GamePanel* hud) {
    if (!hud || !ScreenRead()) return;
    if (press_ != Press::None) PressUnanswered();
    if (videoTries_ >= MAX_VIDEO_TRIES) {
        StopScreens(fmt::format("no skip video of {} was watched", MAX_VIDEO_TRIES));
        return;
    }
    PressButton(hud->btn_Skip.Get(hud), Press::HudSkip);
}

void LevelAutoplay::LeaveScreens(int nextLevel) {
    nextLoaded_.reset();
    if (claim_) Note(fmt::format("level {}: {} paid nothing", level_, claim_->from));
    claim_.reset();
    press_ = Press::None;
    if (!sceneResult_.value_or(false) && SavedLevel() > passedBefore_) {
        LevelOutcome skipped{level_, false, true, 0, {}};
        Log::Debug("[Autoplay] " + skipped.Describe());
        outcomes_.push_back(skipped);
        if (options_.onOutcome) options_.onOutcome(skipped);
    }
    const bool more = level_ != GamePlayManager::LevelBonus &&
                      platform::Assets::Exists(fmt::format("LevelData/Level_{}.json", nextLevel));
    if (!more) {
        Finish();
        return;
    }
    hero_ = nullptr;
    result_.reset();
    sceneResult_.reset();
    phase_ = Phase::WaitLevel;
    since_ = Now();
}

void LevelAutoplay::StopScreens(const std::string& why) {
    LevelOutcome stuck{level_, false, false, move_, why};
    Log::Debug("[Autoplay] " + stuck.Describe());
    outcomes_.push_back(stuck);
    if (options_.onOutcome) options_.onOutcome(stuck);
    Finish();
}

}  // namespace app
