/*
 * Starts and resets the entrance pieces together, with a routine staggering the castle pictures;
 * castleRoutine is 0 when there is none to stop.
 */
#include "meta/home/HomeEffectManager.h"

void HomeEffectManager::Show() {
    if (HomeEffectRotation* b = banner.Get(this)) b->Show();
    // Without this, a second Show would leave two routines growing the same pictures.
    StopCastles();
    castleRoutine = StartRoutine(ShowCastles());
    for (const auto& move : lstHomeMove)
        if (HomeEffectMove* m = move.Get(this)) m->Show();
}

void HomeEffectManager::Hide() {
    // A castle picture still to come would grow in on a covered screen.
    StopCastles();
    if (HomeEffectRotation* b = banner.Get(this)) b->Hide();
    for (const auto& castle : lstCastleUI)
        if (HomeEffectScale* c = castle.Get(this)) c->Hide();
    for (const auto& move : lstHomeMove)
        if (HomeEffectMove* m = move.Get(this)) m->Hide();
}

platform::Routine HomeEffectManager::ShowCastles() {
    for (size_t i = 0; i < lstCastleUI.size(); ++i) {
        if (HomeEffectScale* c = lstCastleUI[i].Get(this)) c->Show();
        // At 0.2 seconds, the fifth picture starts about 0.8 seconds after the first.
        co_await platform::WaitSeconds{timeDelay};
    }
    // Cleared at the end so that StopCastles does not stop a finished routine.
    castleRoutine = 0;
}

void HomeEffectManager::StopCastles() {
    if (castleRoutine) StopRoutine(castleRoutine);
    castleRoutine = 0;
}

void HomeEffectManager::OnDisable() {
    StopCastles();
}
