#pragma once
// Short forms that forward to the game's PoolManager.

#include "foundation/pool/PoolManager.h"

class PoolExtension {
public:
    static platform::Object* Spawn(platform::Object* templ, bool autoPool = true) {
        return PoolManager::Spawned(templ, autoPool);
    }
    template <class T>
    static T* Spawn(T* templ, bool autoPool = true) {
        return PoolManager::Spawn<T>(templ, autoPool);
    }
    // Spawns, then puts the copy under `parent` (keeping its world position).
    template <class T>
    static T* Spawn(T* templ, platform::Transform* parent, bool autoPool = true) {
        T* copy = PoolManager::Spawn<T>(templ, autoPool);
        if (copy && parent) copy->transform().SetParent(parent, true);
        return copy;
    }
    static void Recycle(platform::Object* target) { PoolManager::Recycle(target); }
    template <class T>
    static void Recycle(T* target) {
        PoolManager::Recycle<T>(target);
    }
};
