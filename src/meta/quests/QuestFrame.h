#pragma once
// QuestFrame: the quest screen, with two tabs on one recycling list: today's quests (and the
// time left until tomorrow's are drawn) and the achievements, which stay.

#include <string_view>
#include <vector>

#include "meta/quests/QuestSave.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/ScrollListDataSource.h"
#include "ui/frames/FrameBase.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/DisplayObjects.h"

class QuestFrame : public platform::Cloneable<QuestFrame, FrameBase>,
                   public platform::IScrollListDataSource {
public:
    static constexpr std::string_view TEMPLATE_NAME = "QuestFrame";

    platform::ChildRef<platform::RecyclingScrollList> myScroller{"Panel/List"};
    platform::Ref<platform::Object> questViewPref;  // the row template
    platform::ChildRef<platform::Button> btn_DailyQuest{"Panel/Tabs/Daily"};
    platform::ChildRef<platform::Button> btn_Achievements{"Panel/Tabs/Achievements"};
    platform::ChildRef<DisplayObjects> btn_BG{"Panel/Tabs"};
    platform::ChildRef<DisplayObjects> botQuest{"Panel/Bottom"};
    platform::ChildRef<CountDown> countDown{"Panel/Bottom/Timer/Time"};
    float hightCell = 200;  // row height, taken from the row template
    std::vector<QuestSave>* lstData = nullptr;
    bool questDay = true;

    static void Register();
    static platform::Object* BuildTemplate();

    void ShowDaily();
    void ShowAchievements();
    // Draws a new daily list at once (a debug step).
    void DemoGetNewQuest();

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellSize(platform::RecyclingScrollList& list, int index) override;
    void FillCell(platform::RecyclingScrollList& list, platform::Object* cellView,
                  int index) override;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

private:
    void Reload();
    // Today's list is over: the next one is drawn and shown.
    void NewDay();
};
