#pragma once
// Starts a level in a benchmark's headless engine as the game does: the data manager first,
// then the level scene. Returns the level's manager, null when the level did not build.

#include "data/DataManager.h"
#include "level/GamePlayManager.h"
#include "level/LevelSceneBuilder.h"
#include "level/PieceClasses.h"
#include "platform/core/Harness.h"

namespace bench {

inline GamePlayManager* StartLevel(platform::Harness& harness, int level) {
    RegisterPieceClasses();
    harness.scene().Create("DataManager")->AddComponent<DataManager>();
    harness.RunFrames(1);
    GamePlayManager::levelPending = level;
    BuildLevelScene(harness.scene());
    harness.RunFrames(2);
    return harness.engine().FindFirstObjectOfType<GamePlayManager>();
}

}  // namespace bench
