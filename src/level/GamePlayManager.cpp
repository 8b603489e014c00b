#include "level/GamePlayManager.h"

int GamePlayManager::levelPending = 0;
