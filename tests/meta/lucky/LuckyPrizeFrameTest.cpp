// The lucky prize: what is drawn, the game for three keys with its picks paid by turn order
// whatever card is tapped, the fourth pick for a video and the key for a video.

#include <algorithm>

#include "meta/RewardScreenFixture.h"
#include "meta/lucky/LuckyPrizeFrame.h"

namespace {

// Plays the lucky prize screen through its buttons and cards and compares the player's keys, coins
// and skins before and after. The frame holds its drawn prizes in a coin list and a skin list, and
// the tests read those lists to know what each pick must pay. A game goes in a fixed order: three
// keys are spent, the cards are dealt, three picks follow, and a video can add a fourth. Rewards
// fly before they are paid, so balances are checked after Land.
class LuckyPrizeTest : public RewardScreenFixture {
protected:
    void GiveKeys(int keys) { Player().GetItemSaveByItemId(ItemID::KEY).SetAmount(keys); }
    // Which of the three buttons show: play, key for a video, fourth pick.
    std::string Buttons(LuckyPrizeFrame* frame) {
        // Each button gives '1' or '0' in the order play, key for a video, fourth pick, so "010"
        // means that just the key button shows.
        auto shown = [frame](platform::ChildRef<platform::Button>& b) {
            return b.Get(frame)->gameObject()->activeSelf() ? '1' : '0';
        };
        return {shown(frame->btn_GetReward), shown(frame->btn_Emerald),
                shown(frame->btn_GetAdsReward)};
    }
    // Brings a new frame to the point where picks can start: exactly three keys are given, the
    // play button spends them, and the dealing runs to its end. A tap on a card before that is not
    // a pick.
    LuckyPrizeFrame* Played() {
        GiveKeys(3);
        LuckyPrizeFrame* frame = Open<LuckyPrizeFrame>();
        Tap(frame->btn_GetReward.Get(frame));
        h.RunFor(2.2);  // gathered and dealt
        return frame;
    }
    // Counts the cards that refuse a pick: 0 while picking is open, 9 when it is closed.
    static int Blocked(LuckyPrizeFrame* frame) {
        int n = 0;
        for (int k = 0; k < LuckyPrizeFrame::CARDS; ++k)
            n += !frame->View(k)->CanGetReward();
        return n;
    }
};

TEST_F(LuckyPrizeTest, TheDrawOffersSkinsNotOwnedAndFillsUpWithCoins) {
    struct Case {
        const char* name;
        std::vector<ItemID> owned;  // besides Skin_0, which every player has
        size_t skins;
    };
    // Skin_3 is not offered even to a player without it. A new player can thus draw Skin_1, 2, 4,
    // 5 and 6, which makes five; owning 1 and 5 leaves 2, 4 and 6, which makes three.
    for (const Case& c : {
             Case{"a new player", {}, 5},
             Case{"two skins more", {ItemID::Skin_1, ItemID::Skin_5}, 3},
             Case{"every skin but one",
                  {ItemID::Skin_1, ItemID::Skin_2, ItemID::Skin_3, ItemID::Skin_4, ItemID::Skin_5,
                   ItemID::Skin_6},
                  0},
         }) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so skins given earlier are still owned. The check keeps a
        // skin from being added twice.
        for (ItemID id : c.owned)
            if (!Player().Enought(id)) Player().AddItem({id, 1});
        LuckyPrizeFrame* frame = Open<LuckyPrizeFrame>(0);
        EXPECT_EQ(frame->lstSkill.size(), c.skins);
        // Coin prizes fill whatever the skins leave of the nine cards: 5 skins go with 4 coin
        // prizes, 0 skins with 9.
        EXPECT_EQ(frame->lstCoin.size() + frame->lstSkill.size(), 9u);
        for (const ItemStack& s : frame->lstSkill) {
            EXPECT_FALSE(Player().Enought(s.ItemID()));
            EXPECT_NE(s.ItemID(), ItemID::Skin_3);
        }
        for (const ItemStack& s : frame->lstCoin) {
            EXPECT_EQ(s.ItemID(), ItemID::COIN);
            EXPECT_GE(s.Amount(), 300);
            EXPECT_LE(s.Amount(), 499);
        }
        // Every card shows one of the prizes drawn.
        std::vector<ItemStack> shown;
        for (int k = 0; k < 9; ++k)
            shown.push_back(frame->View(k)->Model());
        std::vector<ItemStack> drawn = frame->lstAllReward;
        // Cards may show the prizes in another order than they were drawn. Both lists are sorted
        // by item and then amount, so equal lists mean the same prizes with the same repeats.
        auto order = [](const ItemStack& a, const ItemStack& b) {
            return std::pair(a.ItemID(), a.Amount()) < std::pair(b.ItemID(), b.Amount());
        };
        std::sort(shown.begin(), shown.end(), order);
        std::sort(drawn.begin(), drawn.end(), order);
        EXPECT_EQ(shown, drawn);
        frame->Hide(nullptr, true);
    }
}

TEST_F(LuckyPrizeTest, ThreePicksPayTheCoinPrizesInTurnOrderWhateverTheCard) {
    for (std::vector<int> cards : {std::vector<int>{8, 0, 4}, std::vector<int>{1, 2, 3}}) {
        SCOPED_TRACE(cards[0]);
        LuckyPrizeFrame* frame = Played();
        EXPECT_EQ(Keys(), 0);
        EXPECT_EQ(Buttons(frame), "010") << "a key for a video, with no keys left";
        EXPECT_EQ(Blocked(frame), 0);
        const int before = Coins();
        int paid = 0;
        for (int turn = 0; turn < 3; ++turn) {
            LuckyPrizeView* card = frame->View(cards[static_cast<size_t>(turn)]);
            // The prize is taken from the turn, not from the card: card 8 tapped first pays
            // lstCoin[0], and so does card 1 in the second round.
            const ItemStack prize = frame->lstCoin[static_cast<size_t>(turn)];
            Tap(card);
            // The card is already open, so this tap must neither pay again nor use up a turn; the
            // running total below would show both.
            Tap(card);  // a second tap on the open card
            EXPECT_EQ(card->Model(), prize);
            Land();
            paid += prize.Amount();
            EXPECT_EQ(Coins(), before + paid);
        }
        // The third pick closes all nine cards, also the six that were not opened.
        EXPECT_EQ(Blocked(frame), 9);
        EXPECT_EQ(Buttons(frame), "001") << "only the fourth pick";
        // Card 5 is in neither round's list, so it is still unopened and can be refused just
        // because the picks are used up.
        Tap(frame->View(5));
        Land();
        EXPECT_EQ(Coins(), before + paid) << "a blocked card pays nothing";
        const std::vector<int> logged = CoinEarned("lucky_prize");
        // The second round may still find the payments of the first in the log, so the size is a
        // lower bound and the newest entry alone is compared.
        ASSERT_GE(logged.size(), 3u);
        EXPECT_EQ(logged.back(), frame->lstCoin[2].Amount());
        EXPECT_EQ(Restarted()->GetItemSaveByItemId(ItemID::COIN).Amount(), before + paid);
        frame->Hide(nullptr, true);
    }
}

TEST_F(LuckyPrizeTest, NoPickBeforeTheGameOrWhileTheCardsAreDealtAndNoSecondGameForTheSameCards) {
    // Six keys leave three after the first game. The player could afford another, so a missing
    // play button cannot be put down to a lack of keys.
    GiveKeys(6);
    LuckyPrizeFrame* frame = Open<LuckyPrizeFrame>();
    EXPECT_EQ(Buttons(frame), "100");
    const int coins = Coins();
    Tap(frame->View(0));  // uncovered: not a pick
    Tap(frame->btn_GetReward.Get(frame));
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(Buttons(frame), "000") << "three more keys would buy the same cards again";
    // Calls the handler directly, since the hidden button can no longer be tapped. The handler
    // itself has to refuse a second payment.
    frame->OnPlay();
    EXPECT_EQ(Keys(), 3);
    h.RunFor(0.5);
    // Half a second into the dealing the card is still moving. The click goes straight to its
    // handler, and the checks below show that it used no turn and paid nothing.
    frame->View(1)->OnClick();  // on its way to the middle
    h.RunFor(2);
    Land();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(frame->turnOpen, 0);
    EXPECT_EQ(Blocked(frame), 0) << "dealt: the picks can begin";
}

TEST_F(LuckyPrizeTest, TheFourthPickForAVideoPaysTheLastSkinDrawnOrACoinPrize) {
    struct Case {
        const char* name;
        bool allSkinsButOne;
        bool earned;
    };
    for (const Case& c : {Case{"a skin", false, true}, Case{"no video: no pick", false, false},
                          Case{"no skin left to draw: coins", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.allSkinsButOne)
            for (ItemID id : {ItemID::Skin_1, ItemID::Skin_2, ItemID::Skin_3, ItemID::Skin_4,
                              ItemID::Skin_5, ItemID::Skin_6})
                if (!Player().Enought(id)) Player().AddItem({id, 1});
        LuckyPrizeFrame* frame = Played();
        for (int k : {0, 1, 2})
            Tap(frame->View(k));
        Land();
        // The first three turns used lstCoin[0] to lstCoin[2], so without a skin the fourth pick
        // takes lstCoin[3]. Otherwise it takes the last skin drawn.
        const ItemStack fourth =
            frame->lstSkill.empty() ? frame->lstCoin[3] : frame->lstSkill.back();
        // Read after the three picks have landed, so their coins do not mix with a fourth prize
        // that is also coins.
        const int before = Held(fourth.ItemID());

        NextRewarded(c.earned);
        Tap(frame->btn_GetAdsReward.Get(frame));
        h.RunFor(1);
        EXPECT_EQ(Buttons(frame), "000");
        // A video watched to its reward opens the cards again; one broken off leaves all nine
        // blocked, and the tap on card 7 then pays nothing.
        EXPECT_EQ(Blocked(frame), c.earned ? 0 : 9);
        Tap(frame->View(7));
        Land();
        EXPECT_EQ(Held(fourth.ItemID()), before + (c.earned ? fourth.Amount() : 0));
        EXPECT_EQ(Blocked(frame), 9);
        frame->Hide(nullptr, true);
    }
}

TEST_F(LuckyPrizeTest, AVideoGivesAKeyToAPlayerShortOfThree) {
    // One key short of a game, so the play button is hidden and the video for a key is offered
    // instead.
    GiveKeys(2);
    LuckyPrizeFrame* frame = Open<LuckyPrizeFrame>();
    EXPECT_EQ(Buttons(frame), "010");
    // The first video ends without its reward. The key button must still work afterwards, as the
    // second video is started from it.
    NextRewarded(false);
    Tap(frame->btn_Emerald.Get(frame));
    h.RunFor(1);
    Land();
    EXPECT_EQ(Keys(), 2);
    NextRewarded(true);
    Tap(frame->btn_Emerald.Get(frame));
    h.RunFor(1);
    EXPECT_EQ(Keys(), 2) << "paid when the key has flown";
    Land();
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(Buttons(frame), "100");
}

}  // namespace
