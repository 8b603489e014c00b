#pragma once
// ListenerManager: the persistent listener of the reward screens. It adds every QuestEvent to
// the matching stored quest, and it times the free spin: while the spin is not free it counts
// the time left down and then raises SpinChange(true), so the home screen's badge lights up
// whichever screen is open.

#include <functional>

#include "foundation/events/EventKey.h"
#include "foundation/singleton/Singleton.h"
#include "ui/common/RunningTween.h"

class ListenerManager
    : public platform::Cloneable<ListenerManager,
                                 Tarvo::InGame::Singleton::Singleton<ListenerManager>> {
public:
    static constexpr const char* TEMPLATE_NAME = "ListenerManager";

    bool canGetReward = false;  // kept for the record's shape; nothing reads it

    // A silent timer: `callBack` after the whole seconds of `seconds` (real time); a timer of
    // under a second waits out that fraction. Replaces the running timer.
    void CountDownShow(double seconds, std::function<void()> callBack);
    // A countdown is running.
    bool Counting() const { return tween.IsActive(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnQuestEvent(Tarvo::Base::Events::EventKey::QuestEvent e);
    void OnSpinChange(Tarvo::Base::Events::EventKey::SpinChange e);
    // Starts the countdown to the next free spin unless it is free already.
    void CheckSpin();

    Vesko::Engine::UI::RunningTween tween;
};
