#pragma once
// The engine's HTTP client: one Http polled at the start of every frame (the event phase),
// so answers reach the game on the main thread from the frame loop and no frame waits.

#include "platform/core/Engine.h"
#include "platform/system/Http.h"

namespace platform {

class HttpService : public Service {
public:
    explicit HttpService(Engine& engine);
    Http& client() { return http_; }
    // The client of the running engine.
    static Http& Client();

private:
    Http http_;
};

}  // namespace platform
