#pragma once
// DailyFrame: the seven-day login calendar. Each calendar day the player may claim the next
// day of the sequence; missed days do not reset it. Its cells and their rewards are authored
// in the template, in calendar order.

#include <string_view>
#include <vector>

#include "data/ItemStack.h"
#include "meta/daily/DailyView.h"
#include "platform/core/ChildRef.h"
#include "ui/frames/FrameBase.h"

class DailyFrame : public platform::Cloneable<DailyFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "DailyFrame";

    std::vector<platform::ChildRef<DailyView>> lstDailyView;
    std::vector<ItemStack> lstReward;  // one per cell

    static void Register();
    static platform::Object* BuildTemplate();

    DailyView* View(int index);
    // A claim of the day is on its way to the counter (shown claimed, not yet recorded).
    bool ClaimFlying(int index) const;
    void SetClaimFlying(int index, bool flying);

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

private:
    std::vector<int> flying;
};
