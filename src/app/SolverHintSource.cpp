/*
 * Ties the solver's hints to the level run now in the scene. A LoadLevel event marks the run as
 * not laid out, and LateUpdate, or an earlier Ask, then calls Bind until the scene has its
 * GamePlayManager and hero. Ask reaches the solver only after a Bind that succeeded.
 */
#include "SolverHintSource.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "platform/system/Log.h"

namespace app {

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

void SolverHintSource::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &SolverHintSource::OnLoadLevel);
}

void SolverHintSource::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &SolverHintSource::OnLoadLevel);
}

// The level is announced before its towers are built; it is laid out at the end of the frame.
void SolverHintSource::OnLoadLevel(const EventKey::LoadLevel& /*e*/) {
    bindPending = true;
    bound = false;
}

void SolverHintSource::LateUpdate() {
    if (bindPending && Bind()) bindPending = false;
}

bool SolverHintSource::Bind() {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    if (!manager || !manager->Hero()) return false;  // not built yet
    std::string error;
    bound = hint.Bind(*manager, error);
    if (!bound)
        platform::Log::Error("[Hint] level " + std::to_string(manager->LevelLoaded() + 1) +
                             " has no hints: " + error);
    // Also true after a failure, so LateUpdate does not try again and log the same error each
    // frame; bound stays false until the next LoadLevel.
    return true;
}

LevelHintAnswer SolverHintSource::Ask() {
    // A hint asked for before LateUpdate has run would otherwise find the run not laid out.
    if (bindPending && Bind()) bindPending = false;
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    if (!bound || !manager) {
        LevelHintAnswer none;
        none.why = "no level laid out";
        return none;
    }
    return hint.Ask(*manager);
}

}  // namespace app
