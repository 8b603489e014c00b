#pragma once
// The attribution SDK the game runs with: every call becomes a JSON line in
// "attribution.jsonl" in the data directory, for example
//   {"time":"2024-05-01T09:30:00","call":"init","appId":"com.korrin.towerkin","debug":false}
//   {"time":"2024-05-01T09:30:00","call":"event","event":"Interstitial_show",
//    "values":{"level":"3","placement":"EndGame"}}
// The dev key is a secret: the file only says whether one was given. In debug mode each
// event is also logged.

#include <string_view>

#include "platform/sdk/Attribution.h"
#include "platform/sdk/JsonLinesFile.h"

namespace platform {

class LocalAttribution : public Attribution {
public:
    static constexpr std::string_view FILE_NAME = "attribution.jsonl";

    LocalAttribution() : file_(std::string(FILE_NAME)) {}

    void SetIsDebug(bool debug) override { debug_ = debug; }
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void StartSdk() override;
    void SendEvent(const std::string& eventName, const Values& values) override;

    std::string FilePath() const { return file_.Path(); }

private:
    JsonLinesFile file_;
    bool debug_ = false;
    bool started_ = false;
};

}  // namespace platform
