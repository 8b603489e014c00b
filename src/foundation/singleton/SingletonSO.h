#pragma once
// A data-asset singleton: `T::Instance()` loads the asset whose path is the dotted full name
// of T ("Vesko.Engine.Shop") on first use and keeps it. The slot owns the asset, so nothing
// sweeps it away while the game runs; Unload() drops it (the next Instance() loads again).
//   class Shop : public SingletonSO<Shop> { ... template <class V> void Fields(V& v); };

#include <memory>

#include <fmt/format.h>

#include "foundation/singleton/DataAssetLoader.h"
#include "foundation/singleton/TypeName.h"
#include "platform/system/Log.h"

namespace Tarvo::InGame::Singleton {

template <class T>
class SingletonSO {
public:
    virtual ~SingletonSO() = default;

    static T* Instance() {
        if (!instance) {
            instance = DataAssetLoader::Load<T>(TypeName::Of<T>());
            if (instance) static_cast<SingletonSO*>(instance.get())->OnEnable();
        }
        if (!instance)
            platform::Log::Error(
                fmt::format("[SINGLETON] The asset {} could not be found in resource folder!",
                            TypeName::Of<T>()));
        return instance.get();
    }
    static bool HasInstance() { return instance != nullptr; }

    // Clears the slot, runs the destruction step, then frees the asset.
    static void Unload() {
        std::unique_ptr<T> dying = std::move(instance);
        if (dying) static_cast<SingletonSO*>(dying.get())->OnDestroy();
    }

protected:
    // Activation step, once when the asset has been loaded.
    virtual void OnEnable() {}
    // Destruction step, when the asset is dropped.
    virtual void OnDestroy() {}

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Tarvo::InGame::Singleton
