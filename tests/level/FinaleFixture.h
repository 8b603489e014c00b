#pragma once
// The level scene as the game builds it (camera, backdrop, finale, castle and tower templates),
// on the headless LevelScene fixture with its level overrides.

#include "LevelFixture.h"
#include "level/CastleCS.h"
#include "level/CastleTemplates.h"
#include "level/EnemyNormal.h"
#include "level/GamePlayFinal.h"
#include "level/LevelSceneBuilder.h"

// Builds the whole level scene for `level` and runs its first frames.
inline GamePlayManager* PlayLevelScene(LevelScene& s, int level) {
    GamePlayManager::levelPending = level;
    BuildLevelScene(s.harness.scene());
    s.harness.RunFrames(2);
    s.manager = s.harness.engine().FindFirstObjectOfType<GamePlayManager>();
    s.camera = s.harness.engine().FindFirstObjectOfType<CameraInGame>();
    return s.manager;
}

inline GamePlayFinal* Finale(LevelScene& s) {
    return s.harness.engine().FindFirstObjectOfType<GamePlayFinal>();
}

// A castle level written as level JSON: three columns, each a list of floors bottom first.
inline std::string CastleJson(const std::string& left, const std::string& middle,
                              const std::string& right) {
    return "{\"styleLevel\":1,\"lstTowerData\":[" + left + "," + middle + "," + right + "]}";
}
