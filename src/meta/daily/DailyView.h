#pragma once
// DailyView: one day of the login calendar. It shows the day's reward and its state (not yet,
// claimable now, claimed); a press on a claimable day flies the reward to its counter and
// records the claim when it lands.

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/widgets/ItemStackView.h"

class DailyFrame;

class DailyView : public platform::Cloneable<DailyView> {
public:
    enum class Status { NONE = 0, NOACTIVE = 1, ACTIVE = 2, RECEIVED = 3 };

    int Index = 0;  // the day, set by the frame
    platform::ChildRef<ItemStackView> itemStackV{"Reward"};
    platform::ChildRef<platform::Button> btn_Get{""};
    platform::ChildRef<platform::Object> tickV{"Tick"};
    platform::ChildRef<platform::Object> objActive{"Active"};
    platform::Ref<DailyFrame> dailyFrame;
    Status status = Status::NONE;
    ItemStack reward;

    void Init(DailyFrame* frame, int index);
    // Keeps and shows the day's reward, then its state.
    void Show(const ItemStack& stack);
    Status GetStatus() const;
    void Show(Status value);
    // The press: only a claimable day reacts, and only once.
    void OnGet();

    void Awake() override;
};
