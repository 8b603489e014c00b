/*
 * Feeds one recycling list from two quest lists held in the player's data. Choosing a tab points
 * lstData at the daily or the achievement vector and reloads; the list then asks back through the
 * cell methods for the count, the height and the content of its rows. Rows receive raw pointers
 * into that vector, so a redraw of the daily list while it is on show must be followed by a
 * reload. The countdown on the daily tab leads to such a redraw when it ends.
 */
#include "meta/quests/QuestFrame.h"

#include <cmath>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/collection/RewardScreenLook.h"
#include "meta/quests/QuestView.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/ButtonWiring.h"

namespace {
PlayerData* Player() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? &data->PlayerData() : nullptr;
}
}  // namespace

void QuestFrame::Awake() {
    FrameBase::Awake();
    RewardScreenLook::WireClose(this);
    ScreenKit::OnClick(this, btn_DailyQuest, &QuestFrame::ShowDaily);
    ScreenKit::OnClick(this, btn_Achievements, &QuestFrame::ShowAchievements);
    // The height comes from the row template, 220 as QuestView builds it; the default of 200 stays
    // only when the template or its RectTransform is absent.
    if (platform::Object* row = questViewPref.Get())
        if (auto* rt = row->GetComponent<platform::RectTransform>()) hightCell = rt->sizeDelta().y;
    if (platform::RecyclingScrollList* list = myScroller.Get(this))
        list->cellTemplate = questViewPref;
}

void QuestFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The source is set before ShowDaily, whose Reload makes the list ask for its rows.
    if (platform::RecyclingScrollList* list = myScroller.Get(this)) list->SetDataSource(this);
    ShowDaily();
}

void QuestFrame::ShowDaily() {
    questDay = true;
    PlayerData* player = Player();
    lstData = player ? &player->QuestMSave.LstQuestDay : nullptr;
    Reload();
    if (DisplayObjects* tabs = btn_BG.Get(this)) tabs->Active({0, 3});
    if (DisplayObjects* bottom = botQuest.Get(this)) bottom->Active({0, 3});
    CountDown* clock = countDown.Get(this);
    if (!clock || !player) return;
    // Rounded up, so the count ends when the new day has begun, not a fraction before it.
    float left = static_cast<float>(std::ceil(player->QuestMSave.GetTimeCountDown()));
    // The callback holds a Ref and asks it again when the count ends, so it does not rely on a
    // captured this.
    platform::Ref<QuestFrame> self(this);
    clock->Show(left, [self] {
        if (QuestFrame* frame = self.Get()) frame->NewDay();
    });
}

void QuestFrame::ShowAchievements() {
    questDay = false;
    PlayerData* player = Player();
    lstData = player ? &player->QuestMSave.LstQuestAchie : nullptr;
    Reload();
    if (DisplayObjects* tabs = btn_BG.Get(this)) tabs->Active({1, 2});
    if (DisplayObjects* bottom = botQuest.Get(this)) bottom->Active({1, 2});
    // Only the callback is dropped, so a count that ends under this tab does not call NewDay.
    // ShowDaily hands the clock a new one.
    if (CountDown* clock = countDown.Get(this)) clock->callBack = nullptr;
}

void QuestFrame::NewDay() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    PlayerData& player = data->PlayerData();
    // The draw refills the same vector, so lstData itself stays good; it is the QuestSave pointers
    // kept by the rows that go stale.
    player.QuestMSave.GetNewQuestDay(data->LstCharBase(), player.Level);
    // The rows point into the list just replaced: they are filled again with the new quests
    // (and the countdown restarts for the next day) rather than left on the old ones.
    if (questDay) ShowDaily();
}

void QuestFrame::DemoGetNewQuest() {
    NewDay();
}

void QuestFrame::Reload() {
    platform::RecyclingScrollList* list = myScroller.Get(this);
    if (!list) return;
    list->Reload();
    // The two tabs differ in length, so the scroll offset of one means nothing in the other.
    list->ScrollToTop();
}

int QuestFrame::GetNumberOfCells(platform::RecyclingScrollList&) {
    return lstData ? static_cast<int>(lstData->size()) : 0;
}

float QuestFrame::GetCellSize(platform::RecyclingScrollList&, int) {
    return hightCell;
}

void QuestFrame::FillCell(platform::RecyclingScrollList&, platform::Object* cellView, int index) {
    QuestView* row = cellView ? cellView->GetComponent<QuestView>() : nullptr;
    if (!row || !lstData || index < 0 || index >= static_cast<int>(lstData->size())) return;
    row->Show(&(*lstData)[static_cast<size_t>(index)]);
}
