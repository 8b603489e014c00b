#pragma once
// Implemented by components of a pooled object that want to hear when their copy is handed
// out and given back by the game's PoolManager.

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};
