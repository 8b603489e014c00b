/*
 * Adds an event-phase step that polls the HTTP client; Client finds it through the current engine.
 */
#include "platform/sdk/HttpService.h"

namespace platform {

HttpService::HttpService(Engine& engine) {
    engine.AddStep(Phase::Events, [this] { http_.Poll(); });
}

Http& HttpService::Client() {
    return Engine::Current().GetService<HttpService>().client();
}

}  // namespace platform
