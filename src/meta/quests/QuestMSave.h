#pragma once
// The stored quests: the daily list (redrawn when the local date changes) and the
// achievements (kept for the life of the save), with the day the daily list was drawn.

#include <span>
#include <string>
#include <vector>

#include "data/CharTemplate.h"
#include "meta/quests/QuestSave.h"
#include "platform/core/Ref.h"
#include "platform/time/Clock.h"

struct QuestMSave {
    // Character quests drawn per day.
    static constexpr int AMOUNT_QUESTDAY = 3;
    using Catalogue = std::span<const platform::Ref<CharTemplate>>;

    std::string str_date;
    std::vector<QuestSave> LstQuestDay;
    std::vector<QuestSave> LstQuestAchie;

    // A new player's quests, drawn today: LOGIN, WATCHADS, LEVEL, QUESTCHAR for E_NORMAL and
    // for PRINCESS; the achievements PASSLEVEL_500, CLAIM_DAILY, OWN_SKIN.
    QuestMSave();

    platform::DateTime DateStart() const;
    // Draws a new daily list when today is later than the day of the last draw (a clock set
    // back draws nothing until that day has passed again).
    void GetUpDate(Catalogue catalogue, int playerLevel);
    // Replaces the daily list: LOGIN, WATCHADS, LEVEL at a random step, then three
    // QUESTCHAR quests of different piece kinds unlocked at `playerLevel`, drawn from the
    // piece templates handed in (the data manager's, for the game); raises QuestUpdate.
    void GetNewQuestDay(Catalogue catalogue, int playerLevel);

    // The first daily quest of that kind and piece, else the first achievement of the kind
    // (piece not compared); null when none. Valid until the lists change.
    QuestSave* GetQuestSaveByQuestID(::QuestID questID, CharID charID);
    // Seconds until the next day's draw (the day after DateStart); negative once it has begun.
    double GetTimeCountDown() const;
    // A finished quest whose reward was not taken, daily quests first, judged by the
    // definitions handed in.
    bool HasReward(const std::vector<QuestData>& definitions) const;

    bool operator==(const QuestMSave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("str_date", str_date);
        v("LstQuestDay", LstQuestDay);
        v("LstQuestAchie", LstQuestAchie);
    }
};
