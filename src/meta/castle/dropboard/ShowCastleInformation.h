#pragma once
// What the drop board keeps in "save.json": the castles and the pieces that were dropped into
// them, each written as an object reference ({"instanceID": n}). References only mean something
// while the objects live, so a file from an earlier run reads back with the ones still alive.

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/system/JsonFwd.h"

class Castle;
class CharSelect;

struct ShowCastleInformation {
    std::vector<platform::Ref<Castle>> lstCastle;
    std::vector<platform::Ref<CharSelect>> lstChar;

    platform::JsonValue ToJson() const;
    // Reads the references of `json` and keeps those naming an object of the running scenes;
    // returns how many named none.
    int FromJson(const platform::JsonValue& json);
};
