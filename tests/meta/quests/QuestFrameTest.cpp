// The quest screen and the listener behind it: which quest an event advances, the rows' text
// and progress, a claim paid once after its flight and kept in the save, the badge, and the
// daily list drawn again when the day is over.

#include <fmt/format.h>

#include "meta/RewardScreenFixture.h"
#include "meta/quests/QuestFrame.h"
#include "meta/quests/QuestNotify.h"
#include "meta/quests/QuestView.h"

using platform::Clock;
using platform::DateTime;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Raises quest events and watches them arrive in the player's save, in the rows of the quest
// screen and on its badge. Raise goes through the event dispatcher, so the tests cover the path
// from event to stored progress and not just the save's own methods. Rows point at the quest
// entries inside the save, which is why the tests compare addresses as well as values. A claim
// marks its quest at once but pays after a flight, so balances are read after Land.
class QuestFrameTest : public RewardScreenFixture {
protected:
    QuestMSave& Quests() { return Player().QuestMSave; }
    // The result points into the save's own lists. Once the daily list has been drawn again, look
    // the quest up anew instead of keeping the old pointer.
    QuestSave* Quest(QuestID id, CharID piece = CharID::NONE) {
        return Quests().GetQuestSaveByQuestID(id, piece);
    }
    static void Raise(QuestID id, CharID piece = CharID::NONE) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(id, 1, piece));
    }
    // The rows in view, top first.
    std::vector<QuestView*> Rows(QuestFrame* frame) {
        std::vector<QuestView*> rows;
        platform::RecyclingScrollList* list = frame->myScroller.Get(frame);
        // The list gives no view for a row outside the window, and such rows are skipped. The
        // result can therefore be shorter than the number of cells.
        for (int i = 0; i < list->numberOfCells(); ++i)
            if (platform::Object* view = list->GetCellView(i))
                rows.push_back(view->GetComponent<QuestView>());
        return rows;
    }
    static std::string Text(QuestView* row) { return row->txt_Description.Get(row)->text(); }
    static std::string Progress(QuestView* row) {
        Barprocess* bar = row->bar.Get(row);
        return bar->txt_Process.Get(bar)->text();
    }
    QuestNotify* Badge() {
        auto* badge = QuestNotify::AddTo(canvas->CreateChild("Quest Button"));
        // One frame runs so that the badge has had an update before a test reads whether it is
        // lit.
        h.RunFrames(1);
        return badge;
    }
    static bool Lit(QuestNotify* badge) { return badge->disPlay.Get(badge)->activeSelf(); }
};

TEST_F(QuestFrameTest, EachEventAdvancesOnlyItsOwnQuest) {
    struct Case {
        const char* name;
        QuestID id;
        CharID piece;
        QuestID advanced;  // NONE: nothing
        CharID advancedPiece;
    };
    for (const Case& c : {
             Case{"a login", QuestID::LOGIN, CharID::NONE, QuestID::LOGIN, CharID::NONE},
             Case{"an enemy taken: its daily quest", QuestID::QUESTCHAR, CharID::E_NORMAL,
                  QuestID::QUESTCHAR, CharID::E_NORMAL},
             Case{"a piece with no quest today", QuestID::QUESTCHAR, CharID::E_Bua, QuestID::NONE,
                  CharID::NONE},
             Case{"a skin gained: the achievement", QuestID::OWN_SKIN, CharID::NONE,
                  QuestID::OWN_SKIN, CharID::NONE},
             Case{"a daily claim: the achievement", QuestID::CLAIM_DAILY, CharID::NONE,
                  QuestID::CLAIM_DAILY, CharID::NONE},
         }) {
        SCOPED_TRACE(c.name);
        // The cases run on the same save and their progress adds up, so each one compares with a
        // copy taken just before its event.
        const QuestMSave before = Quests();
        Raise(c.id, c.piece);
        for (size_t i = 0; i < before.LstQuestDay.size(); ++i) {
            const QuestSave& was = before.LstQuestDay[i];
            // The daily list holds two piece quests, one for E_NORMAL and one for PRINCESS.
            // Matching by quest kind alone would expect both to move when an E_NORMAL is taken.
            bool hit = was.QuestID == c.advanced && was.charID == c.advancedPiece;
            EXPECT_EQ(Quests().LstQuestDay[i].Amount, was.Amount + (hit ? 1 : 0)) << i;
        }
        for (size_t i = 0; i < before.LstQuestAchie.size(); ++i) {
            const QuestSave& was = before.LstQuestAchie[i];
            // Achievements are matched by kind alone. The comparison adds 1 for the quest that
            // moved and 0 for the others; with NONE expected, no entry moves.
            EXPECT_EQ(Quests().LstQuestAchie[i].Amount, was.Amount + (was.QuestID == c.advanced))
                << i;
        }
    }
}

TEST_F(QuestFrameTest, AVideoWatchedToItsRewardCountsOnce) {
    auto* ads = h.engine().FindFirstObjectOfType<GameAds>();
    ASSERT_NE(ads, nullptr);
    // The first video is broken off and the second earns its reward. Both count as shown, but the
    // quest moves just once.
    for (bool earned : {false, true}) {
        NextRewarded(earned);
        h.RunFrames(2);
        ads->ShowRewarded(nullptr, std::nullopt, "Test");
        h.RunFor(1);
    }
    EXPECT_EQ(RewardedShows(), 2);
    EXPECT_EQ(Quest(QuestID::WATCHADS)->Amount, 1);
}

TEST_F(QuestFrameTest, TheTabsListTheirQuestsWithTextAndProgress) {
    // Raised before the screen opens, so the row has to show stored progress: 1 of 3 for that
    // piece.
    Raise(QuestID::QUESTCHAR, CharID::E_NORMAL);
    QuestFrame* frame = Open<QuestFrame>();
    std::vector<QuestView*> rows = Rows(frame);
    ASSERT_EQ(rows.size(), 5u);
    struct Row {
        const char* text;
        const char* progress;
    };
    const Row daily[] = {{"Log in today", "0/1"},
                         {"Watch 1 video", "0/1"},
                         {"Win 2 levels", "0/2"},
                         {"Kill 3 Enemy", "1/3"},
                         {"Get 3 Princess", "0/3"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(rows[i]), daily[i].text);
        EXPECT_EQ(Progress(rows[i]), daily[i].progress);
        EXPECT_FALSE(rows[i]->disStatusFinish.Get(rows[i])->CheckActiveByIndex(1))
            << "nothing done";
    }

    Tap(frame->btn_Achievements.Get(frame));
    // The views are fetched again after each change of tab, because the same list now shows other
    // quests.
    rows = Rows(frame);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(frame->btn_BG.Get(frame)->CheckActiveByIndex(2));
    EXPECT_FALSE(frame->botQuest.Get(frame)->CheckActiveByIndex(0)) << "no countdown here";
    Tap(frame->btn_DailyQuest.Get(frame));
    EXPECT_EQ(Rows(frame).size(), 5u);
    EXPECT_TRUE(frame->botQuest.Get(frame)->CheckActiveByIndex(0));
}

TEST_F(QuestFrameTest, AClaimPaysOnceAfterItsFlightAndIsInTheSave) {
    Raise(QuestID::LOGIN);
    QuestNotify* badge = Badge();
    EXPECT_TRUE(Lit(badge));
    QuestFrame* frame = Open<QuestFrame>();
    QuestView* login = Rows(frame)[0];
    // Compares addresses: the row works on the entry in the save, not on a copy, so a claim made
    // through the row changes what is stored.
    ASSERT_EQ(login->questSave, Quest(QuestID::LOGIN));
    // Copied before the claim, so the later checks have a fixed amount to compare with.
    const ItemStack reward = login->questSave->lvlData(data->LstQuestData()).reward;
    const int before = Held(reward.ItemID());
    platform::Button* claim = login->btn_Claim.Get(login);
    ASSERT_TRUE(claim->gameObject()->activeInHierarchy());

    Tap(claim);
    // The first claim has set Received but not paid yet. This call must stop at that flag, or the
    // flight would pay twice.
    login->OnClaim();  // again while it flies
    EXPECT_TRUE(Quest(QuestID::LOGIN)->Received);
    EXPECT_TRUE(login->disStatus.Get(login)->CheckActiveByIndex(0)) << "shown taken";
    // The badge goes dark as soon as the quest is marked, without waiting for the coins to land.
    EXPECT_FALSE(Lit(badge));
    EXPECT_EQ(Held(reward.ItemID()), before);
    Land();
    EXPECT_EQ(Held(reward.ItemID()), before + reward.Amount());
    // The whole log is compared, so a second payment would fail here even if the balance happened
    // to be right.
    EXPECT_EQ(CoinEarned("quest_panel"), std::vector<int>{reward.Amount()});

    // A quest not yet done pays nothing.
    QuestView* watch = Rows(frame)[1];
    watch->OnClaim();
    Land();
    EXPECT_EQ(Held(reward.ItemID()), before + reward.Amount());

    // The save is loaded afresh to show that the mark and the coins were both written, so a
    // restart neither offers the claim again nor loses its reward.
    auto saved = Restarted();
    EXPECT_TRUE(saved->QuestMSave.LstQuestDay[0].Received);
    EXPECT_EQ(saved->GetItemSaveByItemId(reward.ItemID()).Amount(), before + reward.Amount());
}

TEST_F(QuestFrameTest, AtMidnightTheOpenScreenDrawsTomorrowsQuestsAndKeepsTheAchievements) {
    Raise(QuestID::LOGIN);
    Raise(QuestID::OWN_SKIN);
    // Set by hand so that the redraw has both progress and a claim mark to clear.
    Quest(QuestID::LOGIN)->Received = true;
    // Two seconds before midnight. Running three seconds with the screen open carries the clock
    // into the next day without a new start.
    Clock::Set(DateTime::FromParts(2024, 3, 5, 23, 59, 58));
    QuestFrame* frame = Open<QuestFrame>();
    EXPECT_EQ(Rows(frame)[0]->questSave->Amount, 1);
    h.RunFor(3);

    EXPECT_EQ(Quests().str_date, "2024-03-06T00:00:00");
    // Taken after the redraw, so it refers to the new list.
    const QuestSave& login = Quests().LstQuestDay[0];
    EXPECT_EQ(login.QuestID, QuestID::LOGIN);
    EXPECT_EQ(login.Amount, 0);
    EXPECT_FALSE(login.Received);
    EXPECT_EQ(Quest(QuestID::OWN_SKIN)->Amount, 1) << "achievements stay";
    // The rows show the new list, not the one replaced.
    std::vector<QuestView*> rows = Rows(frame);
    ASSERT_EQ(frame->myScroller.Get(frame)->numberOfCells(),
              static_cast<int>(Quests().LstQuestDay.size()));
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->questSave, &Quests().LstQuestDay[i]);
    EXPECT_EQ(Progress(rows[0]), "0/1");
    CountDown* clock = frame->countDown.Get(frame);
    // About a second of the new day has passed. The text is cut after the tens of the seconds, so
    // anything from 23:59:50 to 23:59:59 fits and the exact frame does not matter.
    EXPECT_EQ(clock->txt_Text.Get(clock)->text().substr(0, 7), "23:59:5") << "to the next day";
}

TEST_F(QuestFrameTest, AStartUpOnALaterDayDrawsTheDailyListAndKeepsTheAchievements) {
    Raise(QuestID::LOGIN);
    Raise(QuestID::OWN_SKIN);
    // The progress must be written before the manager is destroyed, as the new one starts from the
    // save.
    ASSERT_TRUE(data->SaveData());
    Clock::Set(DateTime::FromParts(2024, 3, 7, 9));
    platform::Object::DestroyImmediate(data->gameObject());
    // The old pointer died with its object, so the member has to take the new manager before
    // anything else uses it.
    data = StartDataManager();
    EXPECT_EQ(Quests().str_date, "2024-03-07T00:00:00");
    EXPECT_EQ(Quest(QuestID::LOGIN)->Amount, 0);
    EXPECT_EQ(Quest(QuestID::OWN_SKIN)->Amount, 1);
}

}  // namespace
