#pragma once
// A parameterless callback for the keyed channels: a handler method of a receiver, or a free
// function. Equal callbacks share receiver and method; a default-made callback is null and is
// skipped when called.

#include "foundation/events/CallbackIdentity.h"

namespace EventBus {

class Callback {
public:
    Callback() = default;
    Callback(void (*function)()) {
        if (!function) return;
        identity_ = CallbackIdentity::Of(nullptr, function);
        invoke_ = &CallFunction;
    }
    template <class Receiver, class Owner>
    requires std::is_base_of_v<Owner, Receiver> Callback(Receiver* receiver,
                                                         void (Owner::*handler)()) {
        if (!receiver || !handler) return;
        Owner* owner = receiver;
        identity_ = CallbackIdentity::Of(owner, handler);
        invoke_ = &CallMethod<Owner>;
        life_ = ReceiverLife(receiver);
    }

    // A callback that only names receiver and handler, for removal: the receiver is not read,
    // so it may already be gone. It is never called.
    template <class Receiver, class Owner>
    requires std::is_base_of_v<Owner, Receiver>
    static Callback Identify(Receiver* receiver, void (Owner::*handler)()) {
        Callback c;
        Owner* owner = receiver;
        if (receiver && handler) c.identity_ = CallbackIdentity::Of(owner, handler);
        return c;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    bool operator==(const Callback& o) const { return identity_ == o.identity_; }

    void operator()() const {
        if (invoke_ && ReceiverAlive(life_)) invoke_(identity_);
    }

private:
    using Invoke = void (*)(const CallbackIdentity&);

    static void CallFunction(const CallbackIdentity& id) { id.method<void (*)()>()(); }
    template <class Owner>
    static void CallMethod(const CallbackIdentity& id) {
        auto* owner = static_cast<Owner*>(const_cast<void*>(id.receiver()));
        (owner->*id.method<void (Owner::*)()>())();
    }

    CallbackIdentity identity_;
    Invoke invoke_ = nullptr;
    platform::Handle life_;
};

}  // namespace EventBus
