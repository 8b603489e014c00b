#pragma once
// HomeFrame: the home screen, the first frame of the home scene. It shows the level to play
// next, the castle row of progress, the hero in what he wears, and the buttons to play, to the
// castle and to every meta screen. It plays the home music and shows the banner, offers the
// daily reward once per run, and replays its entrance whenever it is on top again (and the
// scene loader's cover is off, so the player sees it).
//
// The meta screens are opened by template name, so a screen plugs in once its template is in
// the store; a button whose screen is not there yet does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "meta/home/HomeEffectManager.h"
#include "meta/home/HomeFrameCastle.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/ListenerList.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class SceneLoader;

class HomeFrame : public platform::Cloneable<HomeFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "HomeFrame";
    // The frames the home screen opens, by template name.
    static constexpr std::string_view SETTING_FRAME = "SettingFrame";
    static constexpr std::string_view DAILY_FRAME = "DailyFrame";
    static constexpr std::string_view SKIN_FRAME = "SkinFrame";
    static constexpr std::string_view SPIN_FRAME = "SpinFrame";
    static constexpr std::string_view QUEST_FRAME = "QuestFrame";
    static constexpr std::string_view LIBRARY_FRAME = "LibraryFrame";
    static constexpr std::string_view LUCKY_PRIZE_FRAME = "LuckyPrizeFrame";
    static constexpr std::string_view LEVEL_BONUS_FRAME = "LevelBonusFrame";
    static constexpr std::string_view LEVEL_LIST_FRAME = "LevelListFrame";

    platform::ChildRef<platform::Button> btn_Start{"Bottom/Play"};
    platform::ChildRef<platform::Text> txt_Level{"Top/Level"};
    platform::ChildRef<HomeFrameCastle> castleM{"Top/Castles"};
    platform::ChildRef<HomeEffectManager> effectM{""};
    platform::ChildRef<platform::Button> btn_Setting{"Settings"};
    platform::ChildRef<platform::Button> btn_DailyReward{"Left/Daily"};
    platform::ChildRef<platform::Button> btn_Skin{"Right/Skin"};
    platform::ChildRef<platform::Button> btn_Quest{"Left/Quest"};
    platform::ChildRef<platform::Button> btn_Library{"Right/Library"};
    platform::ChildRef<platform::Button> btn_Spin{"Left/Spin"};
    platform::ChildRef<platform::Button> btn_LuckyPrize{"Left/Lucky"};
    platform::ChildRef<platform::Button> btn_LevelBonus{"Right/Bonus"};
    platform::ChildRef<platform::Button> btn_Castle{"Right/Castle"};
    platform::ChildRef<platform::Button> btn_Levels{"Levels"};  // passed levels played again
    std::vector<std::string> music{"music/home"};

    static void Register();
    static platform::Object* BuildTemplate();

    void Init(FrameManager* manager) override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    // For the tutorials, which point at them.
    platform::Button* BtnStart() { return btn_Start.Get(this); }
    platform::Button* BtnSkin() { return btn_Skin.Get(this); }

    void StartGame();
    void OpenCastle();
    void ShowQuestPanel();
    void PlayLevelBonus();
    // Pushes the named frame of the home scene; nothing when it is not built yet.
    void Open(std::string_view templateName);

    // Another frame has finished hiding / has been pushed.
    void ListenHideOtherFrame();
    void ListenShowOtherFrame();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool OnTop() const;
    // The scene loader's cover hides the screen (a scene change is finishing).
    bool Covered();
    // Plays the entrance now, or once the home screen is on top and uncovered.
    void PlayEntranceWhenSeen();
    // The first time in this run: push the daily reward.
    void OfferDaily();
    void StopListening();

    bool entranceWaiting = false;
    platform::Ref<SceneLoader> sceneLoader;  // lookup cache
    platform::ListenerId hideListener = 0;
    platform::ListenerId pushListener = 0;
};
