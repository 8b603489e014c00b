#pragma once
// SolverHintSource: the level scene's hints, from the level solver. Each level run (a new
// level, a replay, a skip) is laid out for the solver once it is built, before any move, and
// the hints of that run answer from what its searches kept.

#include "LevelHint.h"
#include "foundation/events/EventKey.h"
#include "level_screens/HintSource.h"

namespace app {

class SolverHintSource : public platform::Cloneable<SolverHintSource, HintSource> {
public:
    SolverHintSource() = default;
    // A copy lays out its own runs.
    SolverHintSource(const SolverHintSource& other) : Cloneable(other) {}

    LevelHintAnswer Ask() override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    // Lays out the run just built; true once it is done, or given up (logged).
    bool Bind();

    LevelHint hint;
    bool bindPending = false;  // a level run was started and is not laid out yet
    bool bound = false;
};

}  // namespace app
