#pragma once
// A piece template's companion components (the hero's input, drop movement, attack, sounds):
// added to the template object when its file is read, their authored fields taken from the
// file's object named after the class, so copies of the piece carry them configured.

#include <string_view>

#include "platform/core/Object.h"
#include "platform/system/Json.h"

template <class T>
T* AddCompanion(platform::Object* owner, const platform::JsonValue& json, const char* key,
                std::string_view source) {
    if (!owner) return nullptr;
    T* component = owner->GetComponent<T>();
    if (!component) component = owner->AddComponent<T>();
    auto it = json.find(key);
    if (it != json.end() && it->is_object()) platform::Json::FromJson(*it, *component, source);
    return component;
}
