#pragma once
// The level controller of the level scene. For now it holds what the rest of the game hands
// it before the level scene loads: the level to play.

#include "foundation/singleton/Singleton.h"

class GamePlayManager
    : public platform::Cloneable<GamePlayManager,
                                 Tarvo::InGame::Singleton::Singleton<GamePlayManager>> {
public:
    // The bonus level's number (it pays out chests and never advances the saved level).
    static constexpr int LevelBonus = 1001;
    // The level the level scene plays when it loads; set by whoever loads it.
    static int levelPending;
};
