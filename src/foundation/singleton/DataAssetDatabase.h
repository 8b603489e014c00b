#pragma once
// A database data asset: `T::Instance()` loads "Database/<short class name>" once and then
// calls OnInitialize() on it, once per successful load. The slot owns the asset for the rest
// of the run.
//   class Shop : public DataAssetDatabase<Shop> { ... template <class V> void Fields(V& v); };

#include <memory>
#include <string>

#include <fmt/format.h>

#include "foundation/singleton/DataAssetLoader.h"
#include "foundation/singleton/TypeName.h"
#include "platform/system/Log.h"

namespace Vesko::Engine::Database {

template <class T>
class DataAssetDatabase {
public:
    virtual ~DataAssetDatabase() = default;

    // "Database/" and the class name without its namespace: A::B::Shop -> "Database/Shop".
    static const std::string& dataPath() {
        static const std::string path = "Database/" + TypeName::ShortOf<T>();
        return path;
    }
    static bool Initialized() { return instance != nullptr; }

    static T* Instance() {
        if (!Initialized()) {
            instance = DataAssetLoader::Load<T>(dataPath());
            if (Initialized())
                static_cast<DataAssetDatabase*>(instance.get())->OnInitialize();
            else
                platform::Log::Error(fmt::format("[DATABASE] The asset {} no found!", dataPath()));
        }
        return instance.get();
    }

    void Preload() {}
    virtual void Dispose() {}

protected:
    virtual void OnInitialize() {}

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace Vesko::Engine::Database
