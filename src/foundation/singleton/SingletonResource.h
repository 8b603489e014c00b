#pragma once
// A scene singleton that makes itself: when nothing holds the slot, `T::Instance()` copies the
// built-in template registered under the dotted full name of T into the current scene.

#include <fmt/format.h>

#include "foundation/singleton/SingletonSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Templates.h"

template <class T>
class SingletonResource : public platform::Component {
public:
    static T* Instance() {
        if (instance.Has()) return instance.Get();
        platform::Object* source = platform::Templates::Get(TypeName::Of<T>());
        if (!source || !source->GetComponent<T>()) {
            platform::Log::Error(
                fmt::format("[SINGLETON] The prefab {} could not be found in resource folder!",
                            TypeName::Of<T>()));
            return nullptr;
        }
        platform::Object* copy = platform::Instantiate(source);
        // The copy's creation step normally claims the slot during the copy. Inside an open
        // activation batch it runs later; the slot is filled now and the step still counts as
        // the claim, so OnAwake runs.
        if (!instance.Has() && copy) {
            instance.Set(copy->GetComponent<T>());
            awakePending = true;
        }
        return instance.Get();
    }
    static bool HasInstance() { return instance.Has(); }

    // Creation step; overrides call it first.
    void Awake() override {
        auto claim = instance.ClaimFor(static_cast<T*>(this));
        bool madeByInstance = false;
        if (claim == SingletonSlot<T>::Claim::AlreadyThis) {
            madeByInstance = awakePending;
            awakePending = false;
        }
        if (claim == SingletonSlot<T>::Claim::First || madeByInstance) OnAwake();
    }
    // Destruction step; overrides call it.
    void OnDestroy() override {
        instance.Clear();
        awakePending = false;
    }

protected:
    virtual void OnAwake() {}

private:
    static inline SingletonSlot<T> instance;
    static inline bool awakePending = false;
};
