/*
 * Pairs the calendar's cells with their rewards by position and remembers which claims are in
 * flight. Awake tells each cell its index, and every OnShow hands the cells their rewards again.
 * The list of flying claims lives only in memory.
 */
#include "meta/daily/DailyFrame.h"

#include <algorithm>

#include <fmt/format.h>

#include "meta/collection/RewardScreenLook.h"
#include "platform/system/Log.h"

DailyView* DailyFrame::View(int index) {
    // An index out of range gives null, as does a cell that cannot be found, so callers must check
    // the result.
    if (index < 0 || index >= static_cast<int>(lstDailyView.size())) return nullptr;
    return lstDailyView[static_cast<size_t>(index)].Get(this);
}

void DailyFrame::Awake() {
    FrameBase::Awake();
    RewardScreenLook::WireClose(this);
    for (int i = 0; i < static_cast<int>(lstDailyView.size()); ++i)
        if (DailyView* view = View(i)) view->Init(this, i);
    if (lstReward.size() != lstDailyView.size())
        platform::Log::Warning(fmt::format("[DATA] The calendar has {} days but {} rewards",
                                           lstDailyView.size(), lstReward.size()));
}

void DailyFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // A day without an authored reward stays empty rather than paying something made up.
    size_t days = std::min(lstDailyView.size(), lstReward.size());
    // With seven cells and five rewards, only cells 0 to 4 are shown a reward.
    for (size_t i = 0; i < days; ++i)
        if (DailyView* view = View(static_cast<int>(i))) view->Show(lstReward[i]);
}

bool DailyFrame::ClaimFlying(int index) const {
    return std::find(flying.begin(), flying.end(), index) != flying.end();
}

void DailyFrame::SetClaimFlying(int index, bool on) {
    auto it = std::find(flying.begin(), flying.end(), index);
    // An index is stored at most once, so a single erase clears it however often it was set.
    if (on && it == flying.end()) flying.push_back(index);
    if (!on && it != flying.end()) flying.erase(it);
}
