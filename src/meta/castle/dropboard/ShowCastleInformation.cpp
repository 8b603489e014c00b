/*
 * Turns the record's two lists into arrays of instance ids and back. Writing skips references
 * whose object is gone; reading looks up each id among the objects of the active scene and counts
 * those it cannot match. Both directions share one template per step, so castles and pieces follow
 * the same rules.
 */
#include "meta/castle/dropboard/ShowCastleInformation.h"

#include <vector>

#include "meta/castle/dropboard/Castle.h"
#include "meta/castle/dropboard/CharSelect.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/system/Json.h"

namespace {

constexpr const char* INSTANCE_ID = "instanceID";

template <class T>
platform::JsonValue References(const std::vector<platform::Ref<T>>& list) {
    platform::JsonValue out = platform::JsonValue::array();
    for (const auto& ref : list)
        if (ref) out.push_back({{INSTANCE_ID, ref->gameObject()->GetInstanceID()}});
    return out;
}

// The live object of type T whose object has that instance id, or null.
template <class T>
T* Find(int instanceId) {
    if (!platform::Engine::HasCurrent()) return nullptr;
    // Inactive objects are searched too, but only under the active scene's roots. The whole tree
    // is walked again for each id, which suits short lists.
    std::vector<T*> all;
    for (platform::Transform* root : platform::Engine::Current().ActiveScene().roots())
        root->gameObject()->GetComponentsInChildren<T>(all, true);
    for (T* found : all)
        if (found->gameObject()->GetInstanceID() == instanceId) return found;
    return nullptr;
}

// Replaces the list even when the key is missing or is not an array; both cases leave it empty and
// count as 0 unresolved.
template <class T>
int Resolve(const platform::JsonValue& json, const char* key, std::vector<platform::Ref<T>>& into) {
    into.clear();
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return 0;
    int unresolved = 0;
    for (const auto& entry : *it) {
        auto id = entry.is_object() ? entry.find(INSTANCE_ID) : entry.end();
        // An entry that is no object, or has no integer id, counts as unresolved just like an id
        // that matches nothing.
        T* found = id != entry.end() && id->is_number_integer() ? Find<T>(id->get<int>()) : nullptr;
        if (found)
            into.emplace_back(found);
        else
            ++unresolved;
    }
    return unresolved;
}

}  // namespace

platform::JsonValue ShowCastleInformation::ToJson() const {
    return {{"lstCastle", References(lstCastle)}, {"lstChar", References(lstChar)}};
}

int ShowCastleInformation::FromJson(const platform::JsonValue& json) {
    if (!json.is_object()) return 0;
    // One sum for both lists: 1 of 2 castles and 0 of 3 pieces found returns 4.
    return Resolve(json, "lstCastle", lstCastle) + Resolve(json, "lstChar", lstChar);
}
