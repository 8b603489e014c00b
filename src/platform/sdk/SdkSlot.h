#pragma once
// Holds the implementation of one stand-in SDK for the running engine: the local one the game
// uses unless a test installs another (a scripted fake), and polls it once a frame in the
// event phase, so its answers reach the game on the main thread from the frame loop.

#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

template <class Interface, class Local>
class SdkSlot : public Service {
public:
    explicit SdkSlot(Engine& engine) {
        engine.AddStep(Phase::Events, [this] {
            if (!impl_) return;
            polling_ = true;
            impl_->Poll();
            polling_ = false;
            if (!retired_.empty()) retired_.clear();
        });
    }

    Interface& Get() {
        if (!impl_) impl_ = std::make_unique<Local>();
        return *impl_;
    }

    // Installs `impl` from now on and returns it. The one it replaces stops answering; when the
    // swap happens inside its own answer it is kept until that answer returns.
    template <class T>
    T& Use(std::unique_ptr<T> impl) {
        T& installed = *impl;
        if (polling_ && impl_) retired_.push_back(std::move(impl_));
        impl_ = std::move(impl);
        return installed;
    }

private:
    std::unique_ptr<Interface> impl_;
    std::vector<std::unique_ptr<Interface>> retired_;
    bool polling_ = false;
};

}  // namespace platform
