#pragma once
// ChildRef<T>: a reference from a component to a part of its own object tree, kept as a child
// path ("display/body"; empty for the own object) and resolved on first use. A copy made by
// Instantiate therefore points into the copy, never back into its template.

#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

template <class T>
class ChildRef {
public:
    ChildRef() = default;
    ChildRef(std::string path) : path_(std::move(path)) {}
    ChildRef(const char* path) : path_(path) {}
    ChildRef(const ChildRef& other) : path_(other.path_) {}
    ChildRef& operator=(const ChildRef& other) {
        path_ = other.path_;
        cache_.Reset();
        return *this;
    }

    T* Get(const Component* owner) const {
        if (T* cached = cache_.Get()) return cached;
        if (!owner || !owner->gameObject()) return nullptr;
        Transform* t = path_.empty() ? &owner->transform() : owner->transform().Find(path_);
        if (!t) return nullptr;
        T* found = nullptr;
        if constexpr (std::is_same_v<T, Object>)
            found = t->gameObject();
        else if constexpr (std::is_same_v<T, Transform>)
            found = t;
        else
            found = t->gameObject()->template GetComponent<T>();
        cache_ = found;
        return found;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    mutable Ref<T> cache_;
};

}  // namespace platform
