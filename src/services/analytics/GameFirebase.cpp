#include "services/analytics/GameFirebase.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AnalyticsClient.h"
#include "platform/system/Log.h"

using platform::AnalyticsClient;

void GameFirebase::OnAwake() {
    if (isInitialized) return;
    platform::Ref<GameFirebase> self = this;
    AnalyticsClient::Current().CheckAndFixDependencies(
        [self](AnalyticsClient::DependencyStatus status) {
            if (!self) return;
            if (status == AnalyticsClient::DependencyStatus::Available) {
                platform::Log::Info("[GameFirebase] Initialized");
                self->isInitialized = true;
            } else {
                platform::Log::Error(
                    "[GameFirebase] Could not resolve all Firebase dependencies: Unavailable");
            }
        });
}

bool GameFirebase::Dropping() {
    // The client lives with the engine; a record used without one has nowhere to send to.
    if (!platform::Engine::HasCurrent()) return true;
    return HasInstance() && !Instance()->isInitialized;
}

void GameFirebase::LogEvent(const GameEvent& gameEvent) {
    if (Dropping()) return;
    AnalyticsClient::Current().LogEvent(gameEvent.Name(), gameEvent.BuildFirebase());
    platform::Log::Info(fmt::format("[FirebaseAnalytics] Log Event: {}", gameEvent.ToString()));
}

void GameFirebase::SetPropertyText(std::string_view name, const std::string& value) {
    if (Dropping()) return;
    AnalyticsClient::Current().SetUserProperty(name, value);
}
