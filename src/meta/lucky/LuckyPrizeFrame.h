#pragma once
// LuckyPrizeFrame: the card game paid with keys. Nine cards show nine prizes (coins and skins
// the player does not own); for three keys they are covered, gathered and dealt, and the
// player opens three. What a card pays is fixed by the turn of the pick, not by the card: the
// first three coin prizes drawn, then, for a rewarded video, a skin. A second video button
// gives a key to a player who has fewer than three.

#include <string_view>
#include <vector>

#include "data/ItemStack.h"
#include "meta/lucky/LuckyPrizeView.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class LuckyPrizeFrame : public platform::Cloneable<LuckyPrizeFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "LuckyPrizeFrame";
    static constexpr int AMOUNT_GET_REWARD = 3;  // keys for one game, and the picks it gives
    static constexpr int CARDS = 9;
    static constexpr int SKIN_DRAWS = 6;
    static constexpr int COIN_MIN = 300;
    static constexpr int COIN_MAX = 499;

    platform::ChildRef<platform::Button> btn_GetReward{"Panel/Play"};
    platform::ChildRef<platform::Button> btn_GetAdsReward{"Panel/AdsPick"};
    platform::ChildRef<platform::Button> btn_Emerald{"Panel/AdsKey"};
    std::vector<platform::ChildRef<LuckyPrizeView>> lstView;
    std::vector<ItemStack> lstCoin;
    std::vector<ItemStack> lstSkill;
    std::vector<ItemStack> lstAllReward;
    int turnOpen = 0;

    static void Register();
    static platform::Object* BuildTemplate();

    // Draws this showing's prizes: three coin prizes, then six draws of skins not owned (never
    // Skin_3, never the last candidate), a coin prize for each draw that finds none.
    void CreateReward();
    static void Shuffle(std::vector<ItemStack>& list);
    // A covered card was tapped: it opens with the prize of this pick.
    void HalderReward(LuckyPrizeView* view);
    // The prize of pick `turn` (1-based); nothing past the fourth.
    const ItemStack* PrizeOfTurn(int turn) const;
    void AddKey();

    void OnPlay();
    void OnAdsPick();
    void OnAdsKey();
    // Offers what the game stands at: the fourth pick after three, else play (not again while
    // a paid game waits for its picks) or a key.
    void GenderButton();

    LuckyPrizeView* View(int index);

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

private:
    void SetAllDisable(bool disable);
    // Gathered cards go back to their places; the game's picks can begin.
    void Deal();

    int gathered = 0;     // cards arrived in the middle in this game
    bool inGame = false;  // three keys paid for this showing's cards
};
