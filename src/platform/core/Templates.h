#pragma once
// Templates: object trees kept outside every scene (never updated, readable like any object),
// and Instantiate, the deep copy of a tree into a scene.

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"

namespace platform {

// Copies `original` and its children (components cloned, references inside bound by path).
// With a parent, the copy keeps its local values under that parent unless worldPositionStays.
Object* Instantiate(const Object* original, Transform* parent = nullptr,
                    bool worldPositionStays = false);
Object* Instantiate(const Object* original, Vector3 position, float rotation,
                    Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    const Object* src = original->gameObject();
    size_t index = 0;
    for (; index < src->components().size(); ++index)
        if (src->components()[index].get() == original) break;
    Object* copy = Instantiate(src, parent);
    if (!copy || index >= copy->components().size()) return nullptr;
    return dynamic_cast<T*>(copy->components()[index].get());
}

// The named template store of the running engine: templates made by C++ builders or loaded
// from data, looked up by name.
class Templates : public Service {
public:
    explicit Templates(Engine&) {}
    using Builder = std::function<Object*()>;

    // A new template root object (inactive for the life cycle, never updated).
    static Object* Create(const std::string& name);
    static void Register(const std::string& name, Object* templ);
    static void RegisterBuilder(const std::string& name, Builder builder);
    // The named template, built on first use by its builder; null when unknown.
    static Object* Get(const std::string& name);
    static bool Has(const std::string& name);

private:
    static Templates& Self() { return Engine::Current().GetService<Templates>(); }
    std::unordered_map<std::string, Ref<Object>> byName_;
    std::unordered_map<std::string, Builder> builders_;
};

}  // namespace platform
