#pragma once
// GamePanelHint: the HUD's hint button. A press asks the level's hint source for the next good
// move from the level as it stands, and a pointing hand shows the floor to drag the hero to
// (his own floor when he must flick) until he moves or the level is built again. When no way
// to win is left, a notice says so and the hand points at the replay button instead. Hints
// are free: they show one move at a time, and the player still plays every move.

#include <string_view>

#include "foundation/events/EventKey.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/screen/Button.h"
#include "ui/common/RunningTween.h"

class FloorBase;
namespace platform {
class Object;
class RectTransform;
}  // namespace platform

class GamePanelHint : public platform::Cloneable<GamePanelHint> {
public:
    static constexpr std::string_view NO_WAY_TO_WIN = "No way to win from here: try again";
    static constexpr std::string_view NO_HINT = "No hint for this level";
    static constexpr std::string_view HERO_BUSY = "Hero is attacking";

    platform::ChildRef<platform::Button> btnHint{"Hint"};
    platform::ChildRef<platform::Button> btnReplay{"Replay"};
    platform::ChildRef<platform::RectTransform> hand{"HintHand"};

    // Adds the pointing hand, hidden, on top of the HUD template `root`.
    static void AddHand(platform::Object* root);

    void OnHint();
    // What the hand points at: a floor, the replay button, or nothing (hidden).
    FloorBase* PointedFloor() const { return floor.Get(); }
    bool PointsAtReplay() const { return atReplay && HandShown(); }
    bool HandShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    void ShowHand();
    void HideHand();

    platform::Ref<FloorBase> floor;  // the hinted floor
    bool atReplay = false;
    Vesko::Engine::UI::RunningTween bob;
};
