/*
 * Collects an event's parameters as text in a small ordered list, then copies them out for the
 * analytics client or joins them into a log text.
 */
#include "services/analytics/GameEvent.h"

GameEvent::GameEvent(std::string_view eventName) : name(eventName) {
    eventParamaters.reserve(4);
}

GameEvent& GameEvent::AddText(std::string_view parameterName, std::string value) {
    if (parameterName.empty()) return *this;
    // A linear scan keeps names unique: adding level 8, time 42, then level 9 leaves level 9 first
    // and time 42 second.
    for (Parameter& p : eventParamaters) {
        if (p.first == parameterName) {
            p.second = std::move(value);
            return *this;
        }
    }
    eventParamaters.emplace_back(std::string(parameterName), std::move(value));
    return *this;
}

std::vector<platform::AnalyticsClient::Parameter> GameEvent::BuildFirebase() const {
    std::vector<platform::AnalyticsClient::Parameter> parameters;
    parameters.reserve(eventParamaters.size());
    for (const Parameter& p : eventParamaters)
        parameters.emplace_back(p.first, p.second);
    return parameters;
}

std::string GameEvent::ToString() const {
    std::string text = name;
    for (const Parameter& p : eventParamaters) {
        // The break precedes each parameter, so an event without parameters is just its name.
        text += '\n';
        text += p.first;
        text += ": ";
        text += p.second;
    }
    return text;
}
