#pragma once
// The stored state of one quest: its kind, the step of its ladder in force, the progress,
// whether the step's reward was taken, and the piece kind a QUESTCHAR quest is about.

#include <cstdint>
#include <vector>

#include "data/CharID.h"
#include "meta/quests/LevelQuest.h"
#include "meta/quests/QuestID.h"

struct QuestData;

struct QuestSave {
    ::QuestID QuestID = ::QuestID::NONE;
    int32_t levelQuest = 0;
    int32_t Amount = 0;
    bool Received = false;
    CharID charID = CharID::NONE;

    // The quest's definition among those handed in (the data manager's LstQuestData, for
    // the game); null when there is none.
    const QuestData* Data(const std::vector<QuestData>& definitions) const;
    // The step in force; the default step when the quest has no definition.
    LevelQuest lvlData(const std::vector<QuestData>& definitions) const;
    // Adds progress, also after the reward was taken.
    void Add(int more);
    bool FinishQuest(const std::vector<QuestData>& definitions) const;

    bool operator==(const QuestSave&) const = default;

    template <class V>
    void Fields(V& v) {
        v("QuestID", QuestID);
        v("levelQuest", levelQuest);
        v("Amount", Amount);
        v("Received", Received);
        v("charID", charID);
    }
};
