#include "meta/quests/QuestData.h"

#include <algorithm>

#include "platform/render/Sprites.h"
#include "platform/system/Log.h"

platform::Sprite QuestData::Icon() const {
    return icon.empty() ? platform::Sprite{} : platform::Sprites::Load(icon);
}

LevelQuest QuestData::GetLevelQuestByLvl(int lvlQuest) const {
    if (this->lvlQuest.empty()) return LevelQuest{};
    int last = static_cast<int>(this->lvlQuest.size()) - 1;
    // A step below 0 only comes from a damaged save; it reads as the first step.
    return this->lvlQuest[std::clamp(lvlQuest, 0, last)];
}

const QuestData* QuestData::Find(const std::vector<QuestData>& definitions, ::QuestID questID) {
    for (const QuestData& quest : definitions)
        if (quest.questID == questID) return &quest;
    platform::Log::Warning("dont fint QuestData");
    return nullptr;
}
