#pragma once
// CharacterSpawner (the drop board): puts new pieces on the board, five each time the B key
// goes down. They appear along the board's bottom row, at a random place of [-900, -160) board
// units across and `charSpawnVer` up, as children of the spawner.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharSelect;

class CharacterSpawner : public platform::Cloneable<CharacterSpawner> {
public:
    static constexpr int SPAWN_MIN_X = -900;
    static constexpr int SPAWN_MAX_X = -160;  // excluded
    static constexpr int PER_KEY = 5;

    // ---- authored ----
    platform::Ref<CharSelect> charSpawner;  // the piece template
    int charSpawnVer = -400;

    void SpawnNewChar(int count);

    void Update() override;
};
