#pragma once
// StartWeaponPanel: the start-weapon offer, pushed at the start of every third level from the
// third on. It offers two weapons with the same bonus power, one drawn from each half of the
// pool; either is taken after a rewarded video (its icon flies to the hero, who takes it with
// the bonus on top), or both are declined with a button that shows after 2 s. Two hero
// figures, dressed as the player dresses him and each holding one offer, take turns
// attacking.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/CharID.h"
#include "level/AttackCycle.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class HeroSpineUIBase;
class Weapon;

class StartWeaponPanel : public platform::Cloneable<StartWeaponPanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "StartWeaponPanel";
    static constexpr float NO_DELAY = 2;     // real seconds before declining is offered
    static constexpr float TURN_TIME = 2;    // real seconds each figure's turn lasts
    static constexpr float FLIGHT_SIZE = 3;  // the flying icon's scale

    // One offer: the weapon, the bonus power it comes with, and its icon.
    struct WeaponInfor {
        platform::Ref<Weapon> wp;
        int power = 0;
        platform::Sprite icon;
    };

    platform::ChildRef<platform::Button> btnNo{"Panel/No"};
    platform::ChildRef<platform::Button> btnWp1{"Panel/Offer1/Button"};
    platform::ChildRef<platform::Button> btnWp2{"Panel/Offer2/Button"};
    // The pool, in pool order: offer 1 comes from its first half (the larger one when odd),
    // offer 2 from its second. Blades first, then axes and hammers, so the two differ.
    std::vector<CharID> lstWeapon{CharID::W_Kiem1, CharID::W_Kiem2, CharID::W_Dao1, CharID::W_Dao2,
                                  CharID::W_Riu1,  CharID::W_Riu2,  CharID::W_Bua1, CharID::W_Bua2};
    platform::ChildRef<HeroSpineUIBase> spineW1{"Panel/Offer1/Hero"};
    platform::ChildRef<HeroSpineUIBase> spineW2{"Panel/Offer2/Hero"};
    std::vector<std::string> lstIdle{"idle"};

    WeaponInfor wp1, wp2;

    static void Register();
    static platform::Object* BuildTemplate();

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    // The counters go back to their in-level places, then the frame hides.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void OnDisable() override;

    // Draws the two offers for the level being played and fills the buttons; false (logged)
    // when the pool cannot give two weapons.
    bool SetUp();
    static void GetInfor(WeaponInfor& infor, Weapon* wp, int power);
    // Dresses the figures and starts their turns.
    void SetUpAnim();
    // An attack of `lstNameAttack` not yet used in the cycle both figures share.
    std::string RandomAttack(const std::vector<std::string>& lstNameAttack);
    std::string RandomIdle() const;
    void Btn_No();
    // The back key declines, once declining is offered.
    void Back() override;
    // Takes offer 1 or 2 after a rewarded video.
    void OnOffer(int offer);

    // The bonus power for level `levelLoaded` (from 0): in [level / 2, level), or level / 2
    // when that range is empty.
    static int BonusPower(int levelLoaded);
    // Pool positions of the two offers for a pool of `n`: offer 1 in [0, n - n/2), offer 2 in
    // [n - n/2, n).
    static std::pair<int, int> DrawIndexes(int n);
    // The shared cycle of attack names (for tests).
    const AttackCycle& Attacks() const { return attackCycle; }

private:
    platform::Routine LiftCountersAfterSceneStart();
    platform::Routine RevealNo();
    platform::Routine TakeTurns();
    void FillButton(platform::ChildRef<platform::Button>& button, const WeaponInfor& infor);
    void FlyToHero(const WeaponInfor& infor);

    // Lives as long as the frame: the no-repeat cycle goes on from one opening to the next.
    AttackCycle attackCycle;
    bool waitingForAd = false;  // a video for an offer is on screen
    bool taken = false;         // this opening's offer was taken or declined
};
