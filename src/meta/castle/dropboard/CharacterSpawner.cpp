/*
 * Copies the piece template under this object, as many times as asked, and spreads the copies at
 * random along one row. Without a template a spawn does nothing.
 */
#include "meta/castle/dropboard/CharacterSpawner.h"

#include <string>

#include "meta/castle/dropboard/CharSelect.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"

void CharacterSpawner::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::B)) SpawnNewChar(PER_KEY);
}

void CharacterSpawner::SpawnNewChar(int count) {
    if (!charSpawner) return;
    for (int i = 0; i < count; ++i) {
        CharSelect* piece = platform::Instantiate(charSpawner.Get(), &transform());
        // A copy that could not be made is skipped and the remaining ones are still tried, so
        // fewer than `count` may appear.
        if (!piece) continue;
        float x = static_cast<float>(platform::Random::Range(SPAWN_MIN_X, SPAWN_MAX_X));
        piece->transform().localPosition = {x, static_cast<float>(charSpawnVer), 0};
        piece->transform().localRotation = charSpawner->transform().localRotation;
        platform::Log::Info(std::to_string(i));
    }
}
