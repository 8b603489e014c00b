/*
 * Holds no state, so copies obtained here and directly from PoolManager share the same pools.
 */
#pragma once
// Short forms that forward to the framework's Vesko::Engine::PoolManager.

#include "foundation/pool/VeskoPoolManager.h"

namespace Vesko::Engine {

class PoolExtension {
public:
    static platform::Object* Spawn(platform::Object* templ, bool autoPool = true) {
        return PoolManager::Spawned(templ, autoPool);
    }
    // An Object pointer picks the plain overload above; T must derive from platform::Component, or
    // the forwarded call does not compile.
    template <class T>
    static T* Spawn(T* templ, bool autoPool = true) {
        return PoolManager::Spawn<T>(templ, autoPool);
    }
    static void Recycle(platform::Object* target) { PoolManager::Recycle(target); }
    template <class T>
    static void Recycle(T* target) {
        PoolManager::Recycle<T>(target);
    }
};

}  // namespace Vesko::Engine
