#pragma once
// OwnCallback: a callback field that belongs to the one component it was set on. A copy made
// by Instantiate starts empty, so a copy never calls back into whoever listened to the original.

#include <functional>
#include <utility>

namespace platform {

class OwnCallback {
public:
    OwnCallback() = default;
    OwnCallback(const OwnCallback&) {}
    OwnCallback& operator=(const OwnCallback&) {
        fn_ = nullptr;
        return *this;
    }
    OwnCallback& operator=(std::function<void()> fn) {
        fn_ = std::move(fn);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()() const {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

}  // namespace platform
