#pragma once
// The framework's scene singleton: like the game's, without OnAwake and Preload.
//   class SceneLoader : public platform::Cloneable<SceneLoader, Singleton<SceneLoader>> {...};

#include "foundation/singleton/SingletonSlot.h"
#include "platform/core/Component.h"

namespace Vesko::Engine::Utilities {

template <class T>
class Singleton : public platform::Component {
public:
    // The slot, searched for when empty; logs an error and returns null when there is none.
    static T* Instance() { return instance.Find(); }
    // True when the slot is filled; never searches.
    static bool HasInstance() { return instance.Has(); }

    // Creation step; overrides call it first.
    void Awake() override { instance.ClaimFor(static_cast<T*>(this)); }
    // Destruction step; overrides call it. Clears the slot whichever object is destroyed.
    void OnDestroy() override { instance.Clear(); }

private:
    static inline SingletonSlot<T> instance;
};

}  // namespace Vesko::Engine::Utilities
