/*
 * Maps class names to functions that add the matching component to an object, in one table shared
 * by registration and lookup.
 */
#include "data/CharClassRegistry.h"

#include <map>

namespace {
// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, CharClassRegistry::Factory, std::less<>>& Table() {
    static std::map<std::string, CharClassRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

void CharClassRegistry::Add(const std::string& className, Factory factory) {
    Table()[className] = factory;
}

bool CharClassRegistry::Has(std::string_view className) {
    return Table().find(className) != Table().end();
}

CharTemplate* CharClassRegistry::Create(std::string_view className, platform::Object* target) {
    auto it = Table().find(className);
    if (it == Table().end() || !target) return nullptr;
    return it->second(target);
}
