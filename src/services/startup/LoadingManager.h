#pragma once
// Holds the start-up scene for at least `time` seconds of real time, then moves on once the
// launch has completed too: the next scene is requested exactly once, at the later of the
// two moments. It raises the login quest event when it does.

#include "foundation/events/EventKey.h"
#include "foundation/singleton/Singleton.h"
#include "platform/tween/Tween.h"
#include "services/startup/GameScene.h"

class LoadingManager
    : public platform::Cloneable<LoadingManager,
                                 Tarvo::InGame::Singleton::Singleton<LoadingManager>> {
public:
    // Minimum seconds the start-up scene shows.
    float time = 1;
    // The scene the launch leads to: the home screen, or a level when the game is started
    // straight into one.
    int nextScene = GameScene::ByIndex::Home;
    // The minimum display time has passed.
    bool LoadFinal = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void LoadHome(Tarvo::Base::Events::EventKey::LoadFinal);
    void OnHoldOver();
    void GoNext();

    platform::Tween tween;
};
