#include "services/net/AwaitHttp.h"

#include "platform/sdk/HttpService.h"

platform::Routine AwaitHttp(platform::HttpRequest request,
                            std::shared_ptr<std::optional<platform::HttpResponse>> answer) {
    platform::HttpService::Client().Send(
        std::move(request), [answer](const platform::HttpResponse& r) { *answer = r; });
    // The wait captures a plain pointer: the answer lives on in `answer` meanwhile.
    std::optional<platform::HttpResponse>* arrived = answer.get();
    co_await platform::WaitUntil{[arrived] { return arrived->has_value(); }};
}
