#pragma once
// ComponentRef<T>: a reference from a component to a component of a nearby object, kept as a
// path relative to the owner's object and which of the T components on the target object is
// meant (0 for the first). The path is names separated by '/', where ".." steps up to the
// parent: "" is the own object, "Panel/Title" a grandchild, "../Panel" a sibling.
// Transitions and animations often sit several to one object, so a path alone
// (platform::ChildRef) cannot tell them apart, and they often point at a parent or a sibling.
// Resolved on first use; a copy made by Instantiate therefore points into the copy, never
// back into its template. A default-made reference is unset and resolves to nothing.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Object.h"
#include "platform/system/Log.h"

namespace Vesko::Engine::UI {

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(std::string path, int index = 0)
        : path_(std::move(path)), index_(index), set_(true) {}
    ComponentRef(const char* path, int index = 0) : ComponentRef(std::string(path), index) {}
    ComponentRef(const ComponentRef& other)
        : path_(other.path_), index_(other.index_), set_(other.set_) {}
    ComponentRef& operator=(const ComponentRef& other) {
        path_ = other.path_;
        index_ = other.index_;
        set_ = other.set_;
        cache_.Reset();
        return *this;
    }

    // The reference from `owner` to `target` (both in one object tree, with names that find
    // the target again); unset, with a log line, otherwise or when `target` is null.
    static ComponentRef To(const platform::Component* owner, const T* target) {
        if (!owner || !target) return {};
        platform::Object* from = owner->gameObject();
        platform::Object* to = ObjectOf(target);
        std::string path;
        // Up from the owner to the first of its ancestors (itself included) that holds the
        // target, then down to the target.
        const platform::Transform* common = &from->transform();
        while (common && !to->transform().IsChildOf(common) && &to->transform() != common) {
            path += path.empty() ? ".." : "/..";
            common = common->parent();
        }
        if (!common) {
            platform::Log::Error(
                fmt::format("[UI] '{}' and '{}' are not in one tree", from->name, to->name));
            return {};
        }
        std::string down;
        for (const platform::Transform* t = &to->transform(); t != common; t = t->parent())
            down = down.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + down;
        if (!down.empty()) path += path.empty() ? down : "/" + down;
        ComponentRef ref(path, IndexOn(to, target));
        if (ref.Get(owner) != target) {
            platform::Log::Error(fmt::format(
                "[UI] '{}' cannot be found again from '{}': names on the path are not unique", path,
                from->name));
            return {};
        }
        return ref;
    }

    T* Get(const platform::Component* owner) const {
        if (T* cached = cache_.Get()) return cached;
        if (!set_ || !owner || !owner->gameObject()) return nullptr;
        platform::Transform* t = Walk(&owner->transform(), path_);
        if (!t) return nullptr;
        T* found = nullptr;
        if constexpr (std::is_same_v<T, platform::Object>) {
            found = t->gameObject();
        } else if constexpr (std::is_same_v<T, platform::Transform>) {
            found = t;
        } else {
            std::vector<T*> all;
            t->gameObject()->template GetComponents<T>(all);
            if (index_ >= 0 && index_ < static_cast<int>(all.size())) found = all[index_];
        }
        cache_ = found;
        return found;
    }

    bool IsSet() const { return set_; }
    const std::string& path() const { return path_; }
    int index() const { return index_; }

private:
    static platform::Transform* Walk(platform::Transform* t, std::string_view path) {
        while (t && !path.empty()) {
            size_t slash = path.find('/');
            std::string_view name = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (name == "..")
                t = t->parent();
            else if (!name.empty() && name != ".")
                t = t->Find(name);
        }
        return t;
    }
    static platform::Object* ObjectOf(const T* target) {
        if constexpr (std::is_same_v<T, platform::Object>)
            return const_cast<platform::Object*>(target);
        else
            return target->gameObject();
    }
    static int IndexOn(platform::Object* object, const T* target) {
        if constexpr (std::is_same_v<T, platform::Object> ||
                      std::is_same_v<T, platform::Transform>) {
            return 0;
        } else {
            std::vector<T*> all;
            object->template GetComponents<T>(all);
            for (size_t i = 0; i < all.size(); ++i)
                if (all[i] == target) return static_cast<int>(i);
            return 0;
        }
    }

    std::string path_;
    int index_ = 0;
    bool set_ = false;
    mutable platform::Ref<T> cache_;
};

}  // namespace Vesko::Engine::UI
