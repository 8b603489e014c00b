#pragma once
// The identity of a callback: its receiving object together with its method. Two callbacks made
// separately for the same receiver and handler are equal, so a subscriber can build a fresh
// callback in its unsubscribe path. The receiver's life handle (when it is an engine object or
// component) lets the bus skip a receiver that was destroyed without unsubscribing.

#include <cstring>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace EventBus {

class CallbackIdentity {
public:
    CallbackIdentity() = default;

    template <class Method>
    static CallbackIdentity Of(const void* receiver, Method method) {
        static_assert(std::is_trivially_copyable_v<Method>);
        static_assert(sizeof(Method) <= METHOD_BYTES, "method pointer larger than expected");
        CallbackIdentity id;
        id.receiver_ = receiver;
        std::memcpy(id.method_, &method, sizeof(Method));
        return id;
    }

    const void* receiver() const { return receiver_; }
    template <class Method>
    Method method() const {
        Method m;
        std::memcpy(&m, method_, sizeof(Method));
        return m;
    }

    bool operator==(const CallbackIdentity& o) const {
        return receiver_ == o.receiver_ && std::memcmp(method_, o.method_, METHOD_BYTES) == 0;
    }

private:
    // A member function pointer is two words under the Itanium ABI (GCC and Clang).
    static constexpr size_t METHOD_BYTES = 2 * sizeof(void*);
    const void* receiver_ = nullptr;
    unsigned char method_[METHOD_BYTES] = {};
};

// The handle that tells whether a receiver still lives; the null handle for plain objects,
// whose owners must unsubscribe before they go.
template <class Receiver>
platform::Handle ReceiverLife(const Receiver* receiver) {
    if constexpr (std::is_base_of_v<platform::Component, Receiver> ||
                  std::is_base_of_v<platform::Object, Receiver>)
        return receiver->GetHandle();
    else
        return {};
}

inline bool ReceiverAlive(platform::Handle life) {
    return life.index == 0 || platform::HandleTable::Alive(life);
}

}  // namespace EventBus
