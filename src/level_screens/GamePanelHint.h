#pragma once
// GamePanelHint: the HUD's hint button. A press asks the level's hint source for the next good
// move from the level as it stands, and a pointing hand shows the floor to drag the hero to
// (his own floor when he must flick) until he moves or the level is built again. When no way
// to win is left, a notice says so and the hand points at the replay button instead.
// A hint costs a rewarded video, except the first one after each loss of the level, which is
// free (the button then wears a "FREE" tag instead of the video badge). Telling the player
// that no way to win is left never costs a video.

#include <string_view>

#include "foundation/events/EventKey.h"
#include "level_screens/LevelHintAnswer.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/common/RunningTween.h"

class FloorBase;
class GamePlayManager;
namespace platform {
class Object;
class RectTransform;
}  // namespace platform

class GamePanelHint : public platform::Cloneable<GamePanelHint> {
public:
    static constexpr std::string_view NO_WAY_TO_WIN = "No way to win from here: try again";
    static constexpr std::string_view NO_HINT = "No hint for this level";
    static constexpr std::string_view HERO_BUSY = "Hero is attacking";
    static constexpr std::string_view AD_FAILED = "Ads are not ready";

    platform::ChildRef<platform::Button> btnHint{"Hint"};
    platform::ChildRef<platform::Button> btnReplay{"Replay"};
    platform::ChildRef<platform::RectTransform> hand{"HintHand"};

    // Adds the pointing hand, hidden, on top of the HUD template `root`.
    static void AddHand(platform::Object* root);
    // Adds the price tags to the hint button: the video badge and the "FREE" tag.
    static void AddPriceTags(platform::Object* button);

    void OnHint();
    // What the hand points at: a floor, the replay button, or nothing (hidden).
    FloorBase* PointedFloor() const { return floor.Get(); }
    bool PointsAtReplay() const { return atReplay && HandShown(); }
    bool HandShown() const;
    // The next hint is free: the level has been lost since its last free hint.
    bool NextHintFree() const { return freeHint; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    void OnResult(const Tarvo::Base::Events::EventKey::EventResultGame& e);
    // Shows what `answer` says; false when it holds no hint to show.
    bool Show(const LevelHintAnswer& answer);
    void OnAdResult(bool paid);
    void ShowPrice();
    void ShowHand();
    void HideHand();

    platform::Ref<FloorBase> floor;               // the hinted floor
    platform::Ref<GamePlayManager> managerCache;  // asked every frame the hand shows
    bool atReplay = false;
    int lostLevel = -1;     // the level last lost in this scene, -1 for none
    bool freeHint = false;  // lostLevel's free hint is still to take
    bool waitingForAd = false;
    Vesko::Engine::UI::RunningTween bob;
};
