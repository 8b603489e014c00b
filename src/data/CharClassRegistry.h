#pragma once
// Piece classes by the name a template file gives in "class": "EnemyNormal" -> EnemyNormal.
// Each class is registered once at start-up, before the templates are loaded:
//   CharClassRegistry::Register<EnemyNormal>();   // under its class name
// Registering a name again replaces the earlier class.

#include <string>
#include <string_view>
#include <type_traits>

#include "data/CharTemplate.h"
#include "foundation/singleton/TypeName.h"
#include "platform/core/Object.h"

class CharClassRegistry {
public:
    CharClassRegistry() = delete;
    using Factory = CharTemplate* (*)(platform::Object* target);

    template <class T>
    static void Register(const std::string& className = TypeName::ShortOf<T>()) {
        static_assert(std::is_base_of_v<CharTemplate, T>, "piece classes derive from CharTemplate");
        Add(className,
            [](platform::Object* target) -> CharTemplate* { return target->AddComponent<T>(); });
    }

    static bool Has(std::string_view className);
    // Adds a component of the named class to `target`; null when the name is unknown.
    static CharTemplate* Create(std::string_view className, platform::Object* target);

private:
    static void Add(const std::string& className, Factory factory);
};
