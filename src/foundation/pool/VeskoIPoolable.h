#pragma once
// Implemented by components of a pooled object that want to hear when their copy is handed
// out and given back by the framework's Vesko::Engine::PoolManager.

namespace Vesko::Engine {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};

}  // namespace Vesko::Engine
