#pragma once
// The authored definition of one quest kind (assets/Quests): its icon, its text (where
// "[Amount]" stands for the step's target) and its ladder of steps.

#include <cstdint>
#include <string>
#include <vector>

#include "meta/quests/LevelQuest.h"
#include "meta/quests/QuestID.h"
#include "platform/render/Sprite.h"

struct QuestData {
    ::QuestID questID = ::QuestID::NONE;
    int32_t level = 0;
    std::string icon;  // sprite asset path
    std::string description;
    std::vector<LevelQuest> lvlQuest;

    ::QuestID QuestID() const { return questID; }
    int32_t Level() const { return level; }
    platform::Sprite Icon() const;
    const std::string& Description() const { return description; }

    // Step `lvlQuest`; the last step beyond the ladder, the first below it, and the default
    // step (1 to do, 10 coins) when the quest has none.
    LevelQuest GetLevelQuestByLvl(int lvlQuest) const;

    // The definition of the kind among those handed in (the data manager's, for the game);
    // null, with a warning, when there is none.
    static const QuestData* Find(const std::vector<QuestData>& definitions, ::QuestID questID);

    template <class V>
    void Fields(V& v) {
        v("questID", questID);
        v("level", level);
        v("icon", icon);
        v("description", description);
        v("lvlQuest", lvlQuest);
    }
};
