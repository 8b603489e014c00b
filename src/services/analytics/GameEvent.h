#pragma once
// An analytics event under construction: a name and text parameters in the order they were
// first added.
//   GameFirebase::LogEvent(GameEvent::Create("level_win").Add("level", 8).Add("time", 42));

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/AnalyticsClient.h"
#include "services/analytics/AnalyticsValue.h"

class GameEvent {
public:
    using Parameter = std::pair<std::string, std::string>;

    static GameEvent Create(std::string_view name) { return GameEvent(name); }

    // Stores the value's text under the name; a name given again keeps its first place and
    // takes the new value. An empty name is ignored.
    template <class T>
    GameEvent& Add(std::string_view parameterName, const T& parameterValue) {
        return AddText(parameterName, AnalyticsValue::Text(parameterValue));
    }

    const std::string& Name() const { return name; }
    const std::vector<Parameter>& EventParamaters() const { return eventParamaters; }
    // The (name, text value) parameters handed to the analytics client, in order.
    std::vector<platform::AnalyticsClient::Parameter> BuildFirebase() const;
    // The name, then a line "<parameter>: <value>" for each parameter.
    std::string ToString() const;

private:
    explicit GameEvent(std::string_view eventName);
    GameEvent& AddText(std::string_view parameterName, std::string value);

    std::string name;
    std::vector<Parameter> eventParamaters;
};
