#pragma once
// Turns piece template files into template objects. A file is one JSON object naming its
// class and holding that class's authored fields:
//   { "class": "EnemyNormal", "charID": 41, "lvlUnLock": 3, "nameChar": "Hammer Guy", ... }
// The template object is named after the file ("Characters/E_Bua" -> "E_Bua") and carries
// one component of the class, which reads the rest of the object itself.

#include <string_view>
#include <vector>

#include "data/CharTemplate.h"
#include "platform/system/Assets.h"

class CharTemplateLoader {
public:
    CharTemplateLoader() = delete;

    // The template of one asset; null (logged) when the text is broken or the class unknown.
    static CharTemplate* Load(const platform::Asset& asset);
    // Every template file under `folder` in the asset store's order; files that are not JSON
    // are passed over, broken ones logged and skipped.
    static std::vector<CharTemplate*> LoadAll(std::string_view folder);
};
