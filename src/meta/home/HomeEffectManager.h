#pragma once
// HomeEffectManager: the home screen's entrance. Show turns the banner in, grows the castle
// pictures one after another (`timeDelay` apart) and slides every moving piece in at once;
// Hide puts them all back to their hidden state, ready for the next entrance.

#include <vector>

#include "meta/home/HomeEffectMove.h"
#include "meta/home/HomeEffectRotation.h"
#include "meta/home/HomeEffectScale.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

class HomeEffectManager : public platform::Cloneable<HomeEffectManager> {
public:
    platform::ChildRef<HomeEffectRotation> banner{""};
    std::vector<platform::ChildRef<HomeEffectScale>> lstCastleUI;
    std::vector<platform::ChildRef<HomeEffectMove>> lstHomeMove;
    float timeDelay = 0.2f;  // seconds between two castle pictures

    HomeEffectManager() = default;
    // A copy keeps the lists; its running entrance is its own.
    HomeEffectManager(const HomeEffectManager& other)
        : Cloneable(other),
          banner(other.banner),
          lstCastleUI(other.lstCastleUI),
          lstHomeMove(other.lstHomeMove),
          timeDelay(other.timeDelay) {}

    void Show();
    void Hide();

    void OnDisable() override;

private:
    platform::Routine ShowCastles();
    void StopCastles();

    platform::RoutineId castleRoutine = 0;
};
