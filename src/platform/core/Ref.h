#pragma once
// Ref<T>: the weak reference used for every field that points at an object or component.
// It reads empty once its target has been destroyed.

#include <cstddef>
#include <type_traits>

#include "platform/core/Handle.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), handle_(target ? target->GetHandle() : Handle{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return (ptr_ && HandleTable::Alive(handle_)) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { *this = Ref(); }

private:
    T* ptr_ = nullptr;
    Handle handle_;
};

// "Empty" means null or destroyed; works for raw pointers and refs alike.
template <class T>
bool IsEmpty(const Ref<T>& r) {
    return !r;
}

}  // namespace platform
