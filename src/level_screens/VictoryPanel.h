#pragma once
// VictoryPanel: the victory screen of a won level. An arrow swings over a row of multiplier
// fields; the bonus button pays the field's amount x 100 coins (after a rewarded video from
// the third level on), the decline button, shown after 3 s from the third level on, pays 100.
// Either payment flies to the coin counter first; it is added to the player record when it
// lands, and only then does the next level start. One payment per opening.

#include <string>
#include <string_view>
#include <vector>

#include "data/ItemStack.h"
#include "platform/core/ChildRef.h"
#include "platform/routine/Routine.h"
#include "platform/screen/Button.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class SpinArrow;
struct LevelData;

class VictoryPanel : public platform::Cloneable<VictoryPanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "VictoryPanel";
    static constexpr int COINS_PER_STEP = 100;  // a field's amount is worth this many coins
    static constexpr float NOTHANKS_DELAY = 3;  // seconds, real time
    // Pending levels up to this one pay the bonus without a video and never offer declining.
    static constexpr int LAST_FREE_LEVEL = 1;

    platform::ChildRef<SpinArrow> arrow{"Panel/Spin/Arrow"};
    platform::ChildRef<platform::Button> btn_Bonus{"Panel/Bonus"};
    platform::ChildRef<platform::Object> adsOn{"Panel/Bonus/AdsOn"};
    platform::ChildRef<platform::Text> txt_bonus{"Panel/Bonus/Caption"};
    platform::ChildRef<platform::Text> txt_bonus2{"Panel/Reward"};
    platform::ChildRef<platform::Button> btn_Nothanks{"Panel/NoThanks"};
    platform::ChildRef<platform::Object> girl{"Panel/Girl"};
    // The gold rim over the field the arrow points at.
    platform::ChildRef<platform::RectTransform> rim{"Panel/Spin/Bar/Rim"};
    // The celebration; its particle systems and their children's play when the panel opens.
    platform::ChildRef<platform::Object> particleEfx{"Confetti"};
    std::string win = "sounds/goal";
    // The fields of the bar ("Panel/Spin/Bar/Field<i>"), left to right, and their multipliers.
    std::vector<int> lstMultiplier{2, 3, 5, 3, 2};

    static void Register();
    static platform::Object* BuildTemplate();

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    // The coin counter goes back to its in-level place, then the frame hides.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnDisable() override;

    // The buttons' operations. A bonus press before the arrow has pointed at any field is
    // ignored, as is any press once this opening's payment has started.
    void OnBonus();
    void OnNothanks();
    // This opening's payment has started (its flight may still be in the air).
    bool Paying() const { return paid; }

    // Whether the level holds a princess anywhere (her figure cheers on the screen).
    static bool HasPrincess(const LevelData& levelData);

private:
    void OnFieldChange();
    // Flies the reward in, adds it when it lands and starts the next level; hides the panel.
    void Pay(ItemStack reward);
    platform::Routine RevealNothanks();
    // Starts the celebration afresh, or stops it and clears what is in the air.
    void PlayCelebration(bool play);

    platform::RoutineId reveal = 0;
    bool paid = false;          // this opening's payment has started
    bool waitingForAd = false;  // a rewarded video is on its way for the bonus
};
