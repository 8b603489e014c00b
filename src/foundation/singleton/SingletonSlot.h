#pragma once
// The static slot behind a scene singleton, and the steps every scene-singleton base shares:
// the lookup of Instance and the three cases of the creation step.

#include <fmt/format.h>

#include "foundation/singleton/TypeName.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/system/Log.h"

template <class T>
class SingletonSlot {
public:
    enum class Claim {
        First,        // the slot was empty and now holds this object
        Duplicate,    // another object holds it: this one is destroyed
        AlreadyThis,  // a lookup found this object before its creation step ran
    };

    T* Get() const { return instance_.Get(); }
    bool Has() const { return static_cast<bool>(instance_); }
    void Set(T* target) { instance_ = target; }
    void Clear() { instance_.Reset(); }

    // Searches the loaded scenes when the slot is empty; no lazy creation.
    T* Find() {
        if (!instance_ && platform::Engine::HasCurrent())
            instance_ = platform::Engine::Current().FindFirstObjectOfType<T>();
        if (!instance_)
            platform::Log::Error(fmt::format(
                "[SINGLETON] The class {} could not be found in the scene!", TypeName::Of<T>()));
        return instance_.Get();
    }

    Claim ClaimFor(T* self) {
        if (!instance_) {
            instance_ = self;
            return Claim::First;
        }
        if (instance_.Get() != self) {
            platform::Log::Warning(
                fmt::format("[SINGLETON] There is more than one instance of class {} in the scene!",
                            TypeName::Of<T>()));
            platform::Object::Destroy(self->gameObject());
            return Claim::Duplicate;
        }
        return Claim::AlreadyThis;
    }

private:
    platform::Ref<T> instance_;
};
