#pragma once
// GamePanel: the HUD frame over the board while a level is played. It shows the level's number
// and goal, offers home, replay, skip (paid by a rewarded video), the castle button and the
// weapon bag, flashes a red border for a second each time the hero is hurt, and carries the
// weapon-for-a-video block and the hint button (GamePanelHint). `ins` is the last panel created.

#include <string>
#include <string_view>

#include "data/CharID.h"
#include "foundation/events/EventKey.h"
#include "level_screens/GamePanelWeapon.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "platform/screen/Text.h"
#include "ui/common/RunningTween.h"
#include "ui/frames/FrameBase.h"

class GamePanel : public platform::Cloneable<GamePanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "GamePanel";
    static inline const std::string DEFAUL_QUEST_DESCRIPTION = "Clear all enemies";
    static inline const std::string BONUS_QUEST_DESCRIPTION = "LEVEL BONUS: Collect chests";
    // Real-time seconds the damage border stays after a hurt.
    static constexpr float WARNING_SECONDS = 1;

    static platform::Ref<GamePanel> ins;

    platform::ChildRef<platform::Button> btn_Home{"Home"};
    platform::ChildRef<platform::Button> btn_Replay{"Replay"};
    platform::ChildRef<platform::Button> btn_Skip{"Skip"};
    platform::ChildRef<platform::Button> btn_Tower{"Tower"};
    platform::ChildRef<platform::Button> btn_Bag{"Bag"};
    platform::ChildRef<platform::Text> txt_Level{"Title"};
    platform::ChildRef<platform::Text> txt_Description{"Description"};
    platform::ChildRef<GamePanelWeapon> gamepanelWeapon{"Weapon"};
    platform::ChildRef<platform::Transform> warning_Center{"WarningCenter"};
    platform::ChildRef<platform::Transform> warning_Border{"WarningBorder"};

    // Registers the template builder with the template store (once).
    static void Register();
    static platform::Object* BuildTemplate();

    GamePanelWeapon* GamepanelWeapon() const { return gamepanelWeapon.Get(this); }

    // Writes the title ("LEVEL n", n counted from 1) and the goal of the level.
    void AffterLoadLevel(int level, CharID charCodition);
    // The goal line for a level whose goal piece is `charCodition`.
    static std::string GoalText(CharID charCodition);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

private:
    void GoHome();
    void RequestSkip();
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    void OnReviewLevel(const Tarvo::Base::Events::EventKey::EventReviewLevel& e);
    void OnGetDame(const Tarvo::Base::Events::EventKey::EventGetDame& e);
    void SetWarning(platform::ChildRef<platform::Transform>& part, bool shown);

    Vesko::Engine::UI::RunningTween tween;
};
