// The stored quests: the ladder lookup, finding the quest an event is for, the daily draw
// from the piece catalogue, the day change across a changed clock, and waiting rewards.
#include <set>

#include "data/GameDataFixture.h"

using platform::Clock;
using platform::Ref;

namespace {

// Checks the stored quests mostly without a screen: looking up steps and entries, drawing the
// daily list, noticing a new day and telling whether a reward waits. Many tests call a QuestMSave
// directly with a small made-up catalogue, while those about definitions or saving start a data
// manager. The clock and the random seed are set by the tests, so dates and draws can be repeated.
// Daily quests are replaced as a group on a later day, and achievements must come through
// unchanged.
class QuestsTest : public GameDataFixture {
protected:
    // Kinds unlocked at levels 0, 0, 0, 2 and 5, the hero, and one kind with two templates.
    std::vector<Ref<CharTemplate>> Catalogue() {
        std::vector<Ref<CharTemplate>> list;
        // At level 0 three kinds can be drawn and at level 2 four, since E_Kiem waits for level 5
        // and the hero is not drawn. The second E_Riu template must not make its kind count twice.
        for (auto [name, id, level] :
             {std::tuple{"Hero", CharID::HERO, 0}, std::tuple{"E_Bua", CharID::E_Bua, 0},
              std::tuple{"E_Riu", CharID::E_Riu, 0}, std::tuple{"W_Kiem1", CharID::W_Kiem1, 0},
              std::tuple{"E_Demon", CharID::E_Demon, 2}, std::tuple{"E_Kiem", CharID::E_Kiem, 5},
              std::tuple{"E_Riu_Again", CharID::E_Riu, 0}})
            list.emplace_back(MakePiece(name, id, level));
        return list;
    }
    // Keeps repeats and list order, so a test can compare the size of this list with that of a set
    // to find a kind drawn twice.
    static std::vector<CharID> CharQuests(const QuestMSave& quests) {
        std::vector<CharID> kinds;
        for (const QuestSave& q : quests.LstQuestDay)
            if (q.QuestID == QuestID::QUESTCHAR) kinds.push_back(q.charID);
        return kinds;
    }
};

}  // namespace

TEST_F(QuestsTest, AStepBeyondTheLadderIsTheLastAndNoLadderIsTheDefaultStep) {
    QuestData quest;
    // Each step holds the amount needed and the reward for it: the first asks for 2 and pays 100
    // coins.
    quest.lvlQuest = {{2, {ItemID::COIN, 100}}, {3, {ItemID::COIN, 150}}, {5, {ItemID::KEY, 1}}};
    struct Case {
        int step;
        LevelQuest expected;
    };
    // Steps outside the ladder are held to its ends: with three steps, 9 gives the one at index 2
    // and -4 the one at index 0.
    for (Case c : {Case{0, {2, {ItemID::COIN, 100}}}, Case{1, {3, {ItemID::COIN, 150}}},
                   Case{2, {5, {ItemID::KEY, 1}}}, Case{9, {5, {ItemID::KEY, 1}}},
                   Case{-4, {2, {ItemID::COIN, 100}}}})
        EXPECT_EQ(quest.GetLevelQuestByLvl(c.step), c.expected) << c.step;
    // Without a ladder there is no last step to fall back on, so the answer is one needed and 10
    // coins.
    EXPECT_EQ(QuestData{}.GetLevelQuestByLvl(0), (LevelQuest{1, {ItemID::COIN, 10}}));
}

TEST_F(QuestsTest, EveryQuestKindHasItsDefinition) {
    DataManager* data = StartDataManager();
    for (QuestID id : {QuestID::LOGIN, QuestID::LEVEL, QuestID::WATCHADS, QuestID::QUESTCHAR,
                       QuestID::PASSLEVEL_500, QuestID::CLAIM_DAILY, QuestID::OWN_SKIN}) {
        const QuestData* quest = data->GetQuestDataByQuestID(id);
        ASSERT_NE(quest, nullptr) << static_cast<int>(id);
        EXPECT_FALSE(quest->lvlQuest.empty());
        EXPECT_FALSE(quest->Icon().isPlaceholder()) << quest->icon;
    }
    // The draw gives these kinds a step from 0 to 2. On a shorter ladder the higher steps would
    // all end up as the last one.
    for (QuestID id : {QuestID::LEVEL, QuestID::QUESTCHAR})
        EXPECT_EQ(data->GetQuestDataByQuestID(id)->lvlQuest.size(), 3u)
            << "daily quests draw a step of three";
    // Checked before NONE is asked for, so the single warning counted below belongs to that lookup
    // alone.
    EXPECT_FALSE(log.Contains("dont fint QuestData"));
    EXPECT_EQ(data->GetQuestDataByQuestID(QuestID::NONE), nullptr);
    EXPECT_EQ(log.Count("dont fint QuestData"), 1);
    EXPECT_EQ(log.lines().back().level, platform::LogLevel::Warning);
}

TEST_F(QuestsTest, AnEventFindsTheDailyQuestOfItsPieceElseTheAchievementOfItsKind) {
    // The expected values are pointers into this object's lists, so it must not be redrawn or
    // copied while the table is in use.
    QuestMSave quests;  // a new player's
    struct Case {
        QuestID id;
        CharID charID;
        const QuestSave* expected;
    };
    // A daily quest must match in kind and piece, so LEVEL with E_Bua finds nothing. An
    // achievement matches by kind alone, so OWN_SKIN with E_Bua is still found.
    for (Case c : {Case{QuestID::QUESTCHAR, CharID::E_NORMAL, &quests.LstQuestDay[3]},
                   Case{QuestID::QUESTCHAR, CharID::PRINCESS, &quests.LstQuestDay[4]},
                   Case{QuestID::QUESTCHAR, CharID::E_Bua, nullptr},
                   Case{QuestID::LEVEL, CharID::NONE, &quests.LstQuestDay[2]},
                   Case{QuestID::LEVEL, CharID::E_Bua, nullptr},
                   Case{QuestID::OWN_SKIN, CharID::E_Bua, &quests.LstQuestAchie[2]},
                   Case{QuestID::PASSLEVEL_500, CharID::NONE, &quests.LstQuestAchie[0]},
                   Case{QuestID::NONE, CharID::NONE, nullptr}})
        EXPECT_EQ(quests.GetQuestSaveByQuestID(c.id, c.charID), c.expected)
            << static_cast<int>(c.id) << " " << static_cast<int>(c.charID);
}

TEST_F(QuestsTest, TheDailyDrawNamesThreeDifferentKindsNoneAboveThePlayersLevel) {
    std::vector<Ref<CharTemplate>> catalogue = Catalogue();
    // The level is a bound that includes itself: E_Demon, unlocked at 2, can be drawn by a player
    // of level 2, but E_Kiem at 5 cannot.
    const std::set<CharID> unlockedAt2 = {CharID::E_Bua, CharID::E_Riu, CharID::W_Kiem1,
                                          CharID::E_Demon};
    std::set<CharID> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed for each pass makes a failing draw repeatable from the number in the trace.
        platform::Random::InitState(seed);
        QuestMSave quests;
        // Given some progress first, so that a draw which reset the achievements would be noticed.
        quests.LstQuestAchie[1].Amount = 4;
        // Created just before the draw, so the one event it must hold is the draw's own.
        EventRecorder events;
        quests.GetNewQuestDay(catalogue, 2);

        // Three fixed quests come first, for login, video and levels, and three piece quests
        // follow.
        ASSERT_EQ(quests.LstQuestDay.size(), 6u);
        EXPECT_EQ(quests.LstQuestDay[0].QuestID, QuestID::LOGIN);
        EXPECT_EQ(quests.LstQuestDay[1].QuestID, QuestID::WATCHADS);
        EXPECT_EQ(quests.LstQuestDay[2].QuestID, QuestID::LEVEL);
        std::vector<CharID> kinds = CharQuests(quests);
        ASSERT_EQ(kinds.size(), 3u);
        EXPECT_EQ(std::set<CharID>(kinds.begin(), kinds.end()).size(), 3u) << "all different";
        for (CharID kind : kinds) {
            EXPECT_TRUE(unlockedAt2.count(kind)) << static_cast<int>(kind);
            seen.insert(kind);
        }
        for (size_t i = 0; i < quests.LstQuestDay.size(); ++i) {
            const QuestSave& q = quests.LstQuestDay[i];
            EXPECT_GE(q.levelQuest, 0);
            // Login and video stay on step 0. From index 2 on, any step from 0 to 2 may be drawn.
            EXPECT_LE(q.levelQuest, i < 2 ? 0 : 2);
            EXPECT_EQ(q.Amount, 0);
            EXPECT_FALSE(q.Received);
        }
        EXPECT_EQ(quests.str_date, "2024-03-05T00:00:00");
        EXPECT_EQ(quests.LstQuestAchie[1].Amount, 4) << "achievements are untouched";
        EXPECT_EQ(events.lines, std::vector<std::string>{"QuestUpdate"});
    }
    // Equality works both ways: no kind outside the set was drawn, and none inside it was left out
    // over the forty seeds.
    EXPECT_EQ(seen, unlockedAt2) << "every unlocked kind comes up over the draws";
}

TEST_F(QuestsTest, WithExactlyThreeKindsUnlockedTheDrawNamesAllThree) {
    std::vector<Ref<CharTemplate>> catalogue = Catalogue();
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        platform::Random::InitState(seed);
        QuestMSave quests;
        // At level 0 there are four matching templates besides the hero but three kinds. Drawing
        // by template could name E_Riu twice and leave another kind out.
        quests.GetNewQuestDay(catalogue, 0);
        std::vector<CharID> kinds = CharQuests(quests);
        EXPECT_EQ(std::set<CharID>(kinds.begin(), kinds.end()),
                  (std::set<CharID>{CharID::E_Bua, CharID::E_Riu, CharID::W_Kiem1}));
    }
    // Three is just enough, so the warning about too few kinds must not appear yet.
    EXPECT_FALSE(log.Contains("piece kinds are unlocked"));
}

TEST_F(QuestsTest, TooFewUnlockedKindsGiveFewerCharacterQuestsAndAWarning) {
    // The hero does not count as a kind to draw, so this catalogue offers one.
    std::vector<Ref<CharTemplate>> catalogue = {MakePiece("Hero", CharID::HERO),
                                                MakePiece("E_Bua", CharID::E_Bua)};
    QuestMSave quests;
    quests.GetNewQuestDay(catalogue, 0);
    EXPECT_EQ(CharQuests(quests), std::vector<CharID>{CharID::E_Bua});
    // A second draw on the same object replaces the daily list instead of adding to it. With an
    // empty catalogue the three fixed quests remain.
    quests.GetNewQuestDay({}, 0);
    EXPECT_TRUE(CharQuests(quests).empty());
    EXPECT_EQ(quests.LstQuestDay.size(), 3u);
    EXPECT_EQ(log.Count("[DATA] Only 1 piece kinds are unlocked at level 0"), 1);
    EXPECT_EQ(log.Count("[DATA] Only 0 piece kinds are unlocked at level 0"), 1);
}

TEST_F(QuestsTest, DailyQuestsAreRedrawnOnlyOnALaterCalendarDay) {
    std::vector<Ref<CharTemplate>> catalogue = Catalogue();
    QuestMSave quests;  // drawn on 2024-03-05
    quests.LstQuestDay[0].Amount = 1;
    quests.LstQuestAchie[2].Amount = 2;
    const QuestMSave drawnToday = quests;
    using platform::DateTime;
    struct Step {
        const char* name;
        DateTime now;
        bool redrawn;
        const char* date;
    };
    // The steps run in order on one object, each starting from the date the one before it left.
    // What counts is the calendar day: one second after midnight is enough, while 23:59:59 on the
    // same day is not.
    for (const Step& s : {
             Step{"later the same day", DateTime::FromParts(2024, 3, 5, 23, 59, 59), false,
                  "2024-03-05T00:00:00"},
             Step{"clock set back a week", DateTime::FromParts(2024, 2, 27, 10), false,
                  "2024-03-05T00:00:00"},
             Step{"the next day just after midnight", DateTime::FromParts(2024, 3, 6, 0, 0, 1),
                  true, "2024-03-06T00:00:00"},
             Step{"the same new day again", DateTime::FromParts(2024, 3, 6, 18), false,
                  "2024-03-06T00:00:00"},
             Step{"a month later", DateTime::FromParts(2024, 4, 9, 8), true, "2024-04-09T00:00:00"},
         }) {
        SCOPED_TRACE(s.name);
        Clock::Set(s.now);
        // A full copy, so a step without a redraw must leave progress, drawn pieces, steps and
        // date all as they were.
        QuestMSave before = quests;
        quests.GetUpDate(catalogue, 3);
        EXPECT_EQ(quests.str_date, s.date);
        if (s.redrawn) {
            EXPECT_EQ(quests.LstQuestDay[0].Amount, 0) << "progress of the day is gone";
        } else {
            EXPECT_EQ(quests, before);
        }
        EXPECT_EQ(quests.LstQuestAchie, drawnToday.LstQuestAchie);
    }
}

TEST_F(QuestsTest, StartingOnTheNextDayReplacesTheDailyQuestsOfTheSave) {
    DataManager* data = StartDataManager();  // first run on 2024-03-05
    data->PlayerData().QuestMSave.LstQuestDay[0].Amount = 1;
    // Progress on both lists is saved, so the new start has something to clear and something to
    // keep.
    data->PlayerData().QuestMSave.LstQuestAchie[2].Amount = 2;
    ASSERT_TRUE(data->SaveData());
    // The first manager is removed before the second starts, so the second has to take its data
    // from the save.
    platform::Object::DestroyImmediate(data->gameObject());

    Clock::Set(platform::DateTime::FromParts(2024, 3, 6, 9));
    data = StartDataManager();
    const QuestMSave& quests = data->PlayerData().QuestMSave;
    EXPECT_EQ(quests.str_date, "2024-03-06T00:00:00");
    EXPECT_EQ(quests.LstQuestDay[0].Amount, 0);
    EXPECT_EQ(quests.LstQuestAchie[2].Amount, 2);
    // The first save carried 2024-03-05, so this date can reach the log just through a save made
    // after the new draw. Without that save the next start would draw the list once more.
    EXPECT_TRUE(log.Contains(R"("str_date":"2024-03-06T00:00:00")")) << "and the new list is saved";
}

TEST_F(QuestsTest, TheCountdownRunsToTheNextMidnight) {
    QuestMSave quests;  // drawn on 2024-03-05, now 14:30:15
    // From 14:30:15 to midnight is 9 hours, 29 minutes and 45 seconds, or 34185 seconds.
    EXPECT_DOUBLE_EQ(quests.GetTimeCountDown(), 9 * 3600 + 29 * 60 + 45);
    // The list is not redrawn here. The countdown still aims at the midnight after the stored
    // date, so half a minute past it gives -30 instead of starting again from a full day.
    Clock::Set(platform::DateTime::FromParts(2024, 3, 6, 0, 0, 30));
    EXPECT_DOUBLE_EQ(quests.GetTimeCountDown(), -30);
}

TEST_F(QuestsTest, ARewardWaitsWhileAFinishedQuestIsNotClaimed) {
    DataManager* data = StartDataManager();
    QuestMSave& quests = data->PlayerData().QuestMSave;
    EXPECT_FALSE(quests.HasReward(data->LstQuestData()));

    // A reference into the save, so changes made through it are what HasReward sees.
    QuestSave& login = quests.LstQuestDay[0];  // one login needed
    login.Add(1);
    EXPECT_TRUE(login.FinishQuest(data->LstQuestData()));
    EXPECT_TRUE(quests.HasReward(data->LstQuestData()));
    // The amount still meets the goal. The claim mark alone takes the quest out of the waiting
    // rewards.
    login.Received = true;
    EXPECT_FALSE(quests.HasReward(data->LstQuestData()));
    login.Add(5);
    // The 1 from before and the 5 added now: the amount is not held at the goal.
    EXPECT_EQ(login.Amount, 6) << "progress still counts after the claim";

    QuestSave& skins = quests.LstQuestAchie[2];  // three skins needed
    // Two of three is not enough. The login quest is already claimed, so the answer here depends
    // on the achievement alone.
    skins.Add(2);
    EXPECT_FALSE(quests.HasReward(data->LstQuestData()));
    skins.Add(1);
    EXPECT_TRUE(quests.HasReward(data->LstQuestData())) << "an achievement counts too";
}

TEST_F(QuestsTest, AQuestWithoutADefinitionNeedsOneAndPaysTenCoins) {
    DataManager* data = StartDataManager();
    QuestSave odd;
    // A number with no definition in the quest data, as a save could hold for a quest that is not
    // in the list.
    odd.QuestID = static_cast<QuestID>(77);
    EXPECT_EQ(odd.Data(data->LstQuestData()), nullptr);
    // With no definition the quest falls back to the same step as an empty ladder, so it can still
    // be finished and pays 10 coins. The missing definition is reported in the log.
    EXPECT_EQ(odd.lvlData(data->LstQuestData()), (LevelQuest{1, {ItemID::COIN, 10}}));
    EXPECT_FALSE(odd.FinishQuest(data->LstQuestData()));
    odd.Add(1);
    EXPECT_TRUE(odd.FinishQuest(data->LstQuestData()));
    EXPECT_TRUE(log.Contains("dont fint QuestData"));
}
