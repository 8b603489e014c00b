#pragma once
// The game's pool manager, a scene singleton: ready copies per template, reused first in,
// first out. Put one on an object of the scene; every operation is static.

#include "foundation/pool/BasicPoolManager.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/singleton/Singleton.h"

class PoolManager
    : public platform::Cloneable<
          PoolManager,
          BasicPoolManager<PoolManager, Tarvo::InGame::Singleton::Singleton<PoolManager>,
                           IPoolable>> {};
