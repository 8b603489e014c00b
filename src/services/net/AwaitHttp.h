#pragma once
// AwaitHttp: sends a request and waits across frames, inside a routine, for its answer.
//   auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
//   co_await AwaitHttp(std::move(request), answer);
// The answer is shared with the client's callback, which may outlive the waiting routine (its
// component destroyed meanwhile).

#include <memory>
#include <optional>

#include "platform/routine/Routine.h"
#include "platform/system/HttpRequest.h"
#include "platform/system/HttpResponse.h"

platform::Routine AwaitHttp(platform::HttpRequest request,
                            std::shared_ptr<std::optional<platform::HttpResponse>> answer);
