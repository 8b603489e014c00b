#pragma once
// The game's scene singleton: `T::Instance()` finds the one object of class T in the loaded
// scenes on first use. A concrete manager derives through Cloneable:
//   class DataManager : public platform::Cloneable<DataManager, Singleton<DataManager>> {...};
// and puts its initialisation in OnAwake, which runs only for the object that claims the slot
// in its own creation step.

#include "foundation/singleton/SingletonSlot.h"
#include "platform/core/Component.h"

namespace Tarvo::InGame::Singleton {

template <class T>
class Singleton : public platform::Component {
public:
    // The slot, searched for when empty; logs an error and returns null when there is none.
    static T* Instance() { return instance.Find(); }
    // True when the slot is filled; never searches.
    static bool HasInstance() { return instance.Has(); }
    // Does nothing: `X::Instance()->Preload()` forces the lookup.
    void Preload() {}

    // Creation step; overrides call it first.
    void Awake() override {
        if (instance.ClaimFor(static_cast<T*>(this)) == SingletonSlot<T>::Claim::First) OnAwake();
    }
    // Destruction step; overrides call it. Clears the slot whichever object is destroyed, so
    // the next Instance() looks the survivor up again.
    void OnDestroy() override { instance.Clear(); }

protected:
    virtual void OnAwake() {}

private:
    static inline SingletonSlot<T> instance;
};

}  // namespace Tarvo::InGame::Singleton
