/*
 * Decides when the daily quests are replaced and what the new ones are. GetUpDate compares the
 * stored date with today and, when a later day has begun, calls GetNewQuestDay, which empties the
 * daily list, stamps the date, refills the list and announces the change. Achievements are set up
 * by the constructor and left alone by a draw. Lookups and the search for waiting rewards go
 * through the daily list before the achievements.
 */
#include "meta/quests/QuestMSave.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/StoredDate.h"
#include "foundation/events/EventKey.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
// Kinds that concern no piece keep charID at NONE, and a lookup among the daily quests has to pass
// the same value to find them.
QuestSave Quest(QuestID id, int step = 0, CharID charID = CharID::NONE) {
    QuestSave quest;
    quest.QuestID = id;
    quest.levelQuest = step;
    quest.charID = charID;
    return quest;
}

// The daily lists' ladders have three steps.
int DrawStep() {
    // The upper bound is left out, so the result is 0, 1 or 2.
    return platform::Random::Range(0, 3);
}
}  // namespace

QuestMSave::QuestMSave()
    : str_date(StoredDate::Today()),
      LstQuestDay{Quest(QuestID::LOGIN), Quest(QuestID::WATCHADS), Quest(QuestID::LEVEL),
                  Quest(QuestID::QUESTCHAR, 0, CharID::E_NORMAL),
                  Quest(QuestID::QUESTCHAR, 0, CharID::PRINCESS)},
      LstQuestAchie{Quest(QuestID::PASSLEVEL_500), Quest(QuestID::CLAIM_DAILY),
                    Quest(QuestID::OWN_SKIN)} {}

platform::DateTime QuestMSave::DateStart() const {
    return StoredDate::Parse(str_date, "QuestMSave.str_date");
}

void QuestMSave::GetUpDate(Catalogue catalogue, int playerLevel) {
    if (platform::Clock::Today() > DateStart()) GetNewQuestDay(catalogue, playerLevel);
}

void QuestMSave::GetNewQuestDay(Catalogue catalogue, int playerLevel) {
    // Pointers into the daily list end here, and so do its progress and any reward not yet taken.
    LstQuestDay.clear();
    str_date = StoredDate::Today();
    LstQuestDay.push_back(Quest(QuestID::LOGIN));
    LstQuestDay.push_back(Quest(QuestID::WATCHADS));
    LstQuestDay.push_back(Quest(QuestID::LEVEL, DrawStep()));

    // Catalogue order; a kind with two templates is offered once, so the three kinds differ.
    std::vector<CharID> candidates;
    for (const platform::Ref<CharTemplate>& piece : catalogue) {
        // A piece that unlocks at level 5 qualifies for a player at level 5; only a higher unlock
        // level is skipped. HERO does not become a quest.
        if (!piece || piece->CharID() == CharID::HERO || piece->LvlUnLock() > playerLevel) continue;
        if (std::find(candidates.begin(), candidates.end(), piece->CharID()) == candidates.end())
            candidates.push_back(piece->CharID());
    }
    if (static_cast<int>(candidates.size()) < AMOUNT_QUESTDAY)
        platform::Log::Warning(
            fmt::format("[DATA] Only {} piece kinds are unlocked at level {} for the daily quests",
                        candidates.size(), playerLevel));

    // Each kind drawn is erased from the candidates, so it cannot come up twice. With only two
    // candidates the loop ends after two draws, and the day has 3 + 2 = 5 quests instead of 6.
    for (int i = 0; i < AMOUNT_QUESTDAY && !candidates.empty(); ++i) {
        int index = platform::Random::Range(0, static_cast<int>(candidates.size()));
        LstQuestDay.push_back(Quest(QuestID::QUESTCHAR, DrawStep(), candidates[index]));
        candidates.erase(candidates.begin() + index);
    }
    // Raised last, so that listeners reading the lists find the whole new draw.
    EventDispatcher::Dispatch(EventKey::QuestUpdate{});
}

QuestSave* QuestMSave::GetQuestSaveByQuestID(::QuestID questID, CharID charID) {
    for (QuestSave& quest : LstQuestDay)
        if (quest.QuestID == questID && quest.charID == charID) return &quest;
    for (QuestSave& quest : LstQuestAchie)
        if (quest.QuestID == questID) return &quest;
    return nullptr;
}

double QuestMSave::GetTimeCountDown() const {
    // For a list drawn today and asked about at 22:00, the next midnight is two hours off and the
    // result is 7200.
    return DateStart().AddDays(1).SecondsSince(platform::Clock::Now());
}

bool QuestMSave::HasReward(const std::vector<QuestData>& definitions) const {
    auto waiting = [&definitions](const QuestSave& quest) {
        return quest.FinishQuest(definitions) && !quest.Received;
    };
    return std::any_of(LstQuestDay.begin(), LstQuestDay.end(), waiting) ||
           std::any_of(LstQuestAchie.begin(), LstQuestAchie.end(), waiting);
}
