#include "meta/daily/DailyView.h"

#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardFlight.h"
#include "meta/daily/DailyFrame.h"
#include "ui/kit/ButtonWiring.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
DailySave* Calendar() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? &data->PlayerData().DailySave : nullptr;
}
}  // namespace

void DailyView::Awake() {
    ScreenKit::OnClick(this, btn_Get, &DailyView::OnGet);
}

void DailyView::Init(DailyFrame* frame, int index) {
    dailyFrame = frame;
    Index = index;
}

void DailyView::Show(const ItemStack& stack) {
    reward = stack;
    if (ItemStackView* view = itemStackV.Get(this)) view->Show(stack);
    Show(GetStatus());
}

DailyView::Status DailyView::GetStatus() const {
    const DailySave* calendar = Calendar();
    if (!calendar) return Status::NOACTIVE;
    // A claim still flying counts as made: reopening the calendar must not offer it again.
    DailyFrame* frame = dailyFrame.Get();
    if (calendar->CheckReceived(Index) || (frame && frame->ClaimFlying(Index)))
        return Status::RECEIVED;
    return Index == calendar->GetCurIndex() ? Status::ACTIVE : Status::NOACTIVE;
}

void DailyView::Show(Status value) {
    status = value;
    if (platform::Object* tick = tickV.Get(this)) tick->SetActive(value == Status::RECEIVED);
    if (platform::Object* glow = objActive.Get(this)) glow->SetActive(value == Status::ACTIVE);
}

void DailyView::OnGet() {
    if (status != Status::ACTIVE) return;
    Show(Status::RECEIVED);
    platform::Ref<DailyFrame> frame = dailyFrame;
    if (DailyFrame* f = frame.Get()) f->SetClaimFlying(Index, true);
    const int index = Index;
    const ItemStack paid = reward;
    ItemStackView* label = itemStackV.Get(this);
    RewardFlight::FromElement(
        paid, label ? label->gameObject() : gameObject(), [frame, index, paid] {
            if (DailyFrame* f = frame.Get()) f->SetClaimFlying(index, false);
            DailySave* calendar = Calendar();
            // A day already in the record (a second flight for it
            // from another showing) pays nothing more.
            if (!calendar || calendar->CheckReceived(index)) return;
            if (DataManager* data = SceneLookup::Find<DataManager>())
                data->PlayerData().AddItem(paid);
            calendar->AddIndexDay(index);
            // Counts toward the "claim daily rewards" achievement, and
            // tells the home screen's badge the day is taken.
            EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::CLAIM_DAILY, 1, CharID::NONE));
        });
}
