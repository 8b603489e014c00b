#pragma once
// The framework's pool manager, on the framework's singleton base and IPoolable; it behaves
// like the game's PoolManager.

#include "foundation/pool/BasicPoolManager.h"
#include "foundation/pool/VeskoIPoolable.h"
#include "foundation/singleton/VeskoSingleton.h"

namespace Vesko::Engine {

class PoolManager
    : public platform::Cloneable<
          PoolManager,
          BasicPoolManager<PoolManager, Utilities::Singleton<PoolManager>, IPoolable>> {};

}  // namespace Vesko::Engine
