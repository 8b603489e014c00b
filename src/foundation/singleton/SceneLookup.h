#pragma once
// The silent way to reach a scene object where its absence is normal (a test, a headless run,
// a scene without that manager): no error line, null when there is none. A manager that must
// be there is reached through its singleton's Instance(), which logs when it is missing.

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace SceneLookup {

// The first active object of the class in the loaded scenes, or null.
template <class T>
T* Find() {
    return platform::Engine::HasCurrent() ? platform::Engine::Current().FindFirstObjectOfType<T>()
                                          : nullptr;
}

// Find<T> for a caller that asks every frame: the object found is kept in `cache` and answered
// while it stays active, so the scenes are searched again only once it is gone.
template <class T>
T* Find(platform::Ref<T>& cache) {
    if (T* kept = cache.Get(); kept && !kept->IsDestroying()) {
        const platform::Object* o = kept->gameObject();
        if (o && o->activeInHierarchy() && !o->IsDestroying()) return kept;
    }
    T* found = Find<T>();
    cache = found;
    return found;
}

}  // namespace SceneLookup
