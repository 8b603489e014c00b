/*
 * Answers analytics and remote-configuration calls from scripted outcomes, through a queue that
 * Poll() delivers. Defaults reach the store at once, whatever their outcome, while Fetch() and
 * Activate() change it only when a completed answer is delivered.
 */
#include "platform/sdk/FakeAnalytics.h"

#include "platform/time/Time.h"

namespace platform {

void FakeAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The status is captured now, so changing dependencyStatus later doesn't affect this answer.
    answers_.Post([done = std::move(done), status = dependencyStatus] { done(status); },
                  answerDelaySeconds);
}

void FakeAnalytics::SetDefaults(const Defaults& values, Completion done) {
    defaults = values;
    store_.SetDefaults(RemoteConfigStore::Values(values.begin(), values.end()));
    Answer(setDefaultsOutcome, std::move(done));
}

void FakeAnalytics::Fetch(double cacheAgeSeconds, Completion done) {
    fetchCacheAges.push_back(cacheAgeSeconds);
    // The cache age is only recorded and never prevents a fetch. remoteValues is read at delivery,
    // so a test can still change it while the answer waits.
    Answer(fetchOutcome, std::move(done),
           [this] { store_.SetFetched(remoteValues, Time::realtimeAsDouble()); });
}

void FakeAnalytics::Activate(Completion done) {
    ++activateCalls;
    Answer(activateOutcome, std::move(done), [this] { store_.Activate(); });
}

void FakeAnalytics::Answer(Outcome outcome, Completion done, std::function<void()> onComplete) {
    if (outcome == Outcome::Never) return;
    bool completed = outcome == Outcome::Complete;
    answers_.Post(
        [done = std::move(done), onComplete = std::move(onComplete), completed] {
            // The store changes first, so a done callback already sees the result of its own step.
            if (completed && onComplete) onComplete();
            if (done) done(completed);
        },
        answerDelaySeconds);
}

}  // namespace platform
