#pragma once
// Data assets: plain C++ objects read from a JSON asset by path. The class lists its stored
// fields once with the JSON helper's Fields() visitor and is default-constructible. This is
// the one place the asset singletons load through.

#include <memory>
#include <string_view>

#include "platform/system/Assets.h"
#include "platform/system/Json.h"

class DataAssetLoader {
public:
    // The asset at `path` ("Database/Shop"), or null when it is missing or is not a JSON
    // object (a parse error is logged with the file name).
    template <class T>
    static std::unique_ptr<T> Load(std::string_view path) {
        auto asset = platform::Assets::Load(path);
        if (!asset) return nullptr;
        auto loaded = std::make_unique<T>();
        if (!platform::Json::Read(asset->text, *loaded, asset->file)) return nullptr;
        return loaded;
    }
};
