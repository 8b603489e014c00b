#pragma once
// Calls an SDK event handler if one is set, from a copy: a handler may replace or clear
// itself while it runs.

namespace platform {

template <class Handler, class... Args>
void CallHandler(const Handler& handler, const Args&... args) {
    Handler copy = handler;
    if (copy) copy(args...);
}

}  // namespace platform
