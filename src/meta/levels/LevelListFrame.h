#pragma once
// LevelListFrame: every level number on a scrolling list, rows of four, opened from the home
// screen. Passed levels can be played again, the current one plays as Play does, locked ones
// do not open. A replay is an ordinary run of that level: its victory screen pays as any win
// does, and a win below the saved Level leaves the saved Level as it is.

#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/ScrollListDataSource.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class LevelListFrame : public platform::Cloneable<LevelListFrame, FrameBase>,
                       public platform::IScrollListDataSource {
public:
    static constexpr std::string_view TEMPLATE_NAME = "LevelListFrame";
    static constexpr int COLUMNS = 4;
    static constexpr std::string_view HINT = "Passed levels can be played again";

    platform::ChildRef<platform::RecyclingScrollList> lst_Levels{"Panel/List"};
    platform::ChildRef<platform::Text> txt_Hint{"Panel/Hint"};

    static void Register();
    static platform::Object* BuildTemplate();

    // Plays `level` when it is passed or current (true); a locked one says so instead.
    bool PlayLevel(int level);
    // The saved Level the list was filled for.
    int SavedLevel() const { return savedLevel; }

    void Awake() override;
    // Reads the saved progress, refills the list and scrolls the current level into view.
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    int GetNumberOfCells(platform::RecyclingScrollList& list) override;
    float GetCellSize(platform::RecyclingScrollList& list, int index) override;
    void FillCell(platform::RecyclingScrollList& list, platform::Object* cellView,
                  int index) override;

private:
    int savedLevel = 0;
    bool starting = false;  // a level is loading: further presses wait for it
};
