/*
 * Keeps a start-up flag and passes a quit request to the platform engine when one exists.
 */
#include "services/startup/VeskoGameManager.h"

#include "platform/core/Engine.h"

namespace Vesko::Engine {

void GameManager::Initialize() {
    if (!Initialized) Initialized = true;
}

void GameManager::Quit() {
    if (platform::Engine::HasCurrent()) platform::Engine::Current().Quit();
}

}  // namespace Vesko::Engine
