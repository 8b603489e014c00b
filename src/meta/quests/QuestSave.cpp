/*
 * Measures a stored quest against its definition, which is looked up by kind on each call and not
 * kept in the save.
 */
#include "meta/quests/QuestSave.h"

#include <algorithm>
#include <limits>

#include "meta/quests/QuestData.h"

const QuestData* QuestSave::Data(const std::vector<QuestData>& definitions) const {
    return QuestData::Find(definitions, QuestID);
}

LevelQuest QuestSave::lvlData(const std::vector<QuestData>& definitions) const {
    const QuestData* data = Data(definitions);
    return data ? data->GetLevelQuestByLvl(levelQuest) : LevelQuest{};
}

// The sum is formed in 64 bits before it is clamped: 2147483640 + 10 ends as 2147483647.
void QuestSave::Add(int more) {
    // Progress keeps counting after the target; it stops at the top of the range, never wraps.
    Amount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Amount} + more,
                                                      std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// Without a definition the default step asks for 1. Received plays no part here.
bool QuestSave::FinishQuest(const std::vector<QuestData>& definitions) const {
    return Amount >= lvlData(definitions).amount;
}
