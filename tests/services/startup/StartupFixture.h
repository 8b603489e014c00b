#pragma once
// Shared by the start-up tests: a headless engine on a fixed date with a fresh data folder,
// the manager templates laid out as the game authors them, and scenes 0..3 registered with a
// GameManager and a LoadingManager in scene 0.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManager.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "services/startup/GameManager.h"
#include "services/startup/LoadingManager.h"
#include "services/startup/SceneLoader.h"

class StartupFixture : public ::testing::Test {
protected:
    static platform::DateTime Today() { return platform::DateTime::FromParts(2024, 3, 5); }

    StartupFixture() { platform::Clock::Set(Today().AddSeconds(14 * 3600 + 30 * 60)); }

    // A manager that only takes its frame of the launch.
    static platform::Object* EmptyManager() { return platform::Templates::Create("Manager"); }
    static platform::Object* DataManagerTemplate() {
        platform::Object* o = platform::Templates::Create("DataManager");
        o->AddComponent<DataManager>();
        return o;
    }
    // The loader with its canvas: the cover at Canvas/Background, the fade at Canvas/Fade.
    static platform::Object* SceneLoaderTemplate() {
        platform::Object* o = platform::Templates::Create("SceneLoader");
        o->AddComponent<SceneLoader>();
        platform::Object* canvas = o->CreateChild("Canvas");
        canvas->AddComponent<platform::Canvas>();
        for (const char* part : {"Background", "Fade"}) {
            platform::RectTransform* rt = platform::RectTransform::Of(canvas->CreateChild(part));
            rt->Stretch();
            rt->gameObject()->AddComponent<platform::Image>()->color =
                std::string_view(part) == "Fade" ? platform::Color::Clear()
                                                 : platform::Color::White();
        }
        return o;
    }
    static std::vector<platform::Object*> EmptyManagers(int count) {
        std::vector<platform::Object*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(EmptyManager());
        return list;
    }

    // Scene 0 holds the GameManager with these manager templates and the LoadingManager;
    // scenes 1..3 hold one object named after the scene.
    void RegisterScenes(std::vector<platform::Object*> managers) {
        std::vector<platform::Ref<platform::Object>> refs(managers.begin(), managers.end());
        h.engine().RegisterScene(0, "Logo", [refs](platform::Scene& scene) {
            scene.Create("GameManager")->AddComponent<GameManager>()->managers = refs;
            scene.Create("LoadingManager")->AddComponent<LoadingManager>();
        });
        for (auto [index, name] : {std::pair{1, "Home"}, {2, "Game"}, {3, "CastleIII"}}) {
            std::string marker = name;
            h.engine().RegisterScene(index, name,
                                     [marker](platform::Scene& scene) { scene.Create(marker); });
        }
    }
    // Loads scene 0; the next frame is the launch's first.
    void StartGame(std::vector<platform::Object*> managers) {
        RegisterScenes(std::move(managers));
        h.LoadScene(0);
    }

    int ActiveScene() { return h.engine().ActiveScene().buildIndex(); }
    // Steps until a log line holds `text`; the real time it showed up at, or -1.
    double RunUntilLogged(std::string_view text, double maxSeconds = 10) {
        if (!h.RunUntil([&] { return log.Contains(text); }, maxSeconds)) return -1;
        return platform::Time::realtimeAsDouble();
    }
    // Every event line the local analytics client wrote, as JSON.
    std::vector<platform::JsonValue> AnalyticsLines() const {
        std::vector<platform::JsonValue> lines;
        std::istringstream text(
            platform::AtomicFile::Read(platform::LocalAnalytics::FilePath()).value_or(""));
        for (std::string line; std::getline(text, line);)
            if (auto json = platform::Json::Parse(line, "analytics")) lines.push_back(*json);
        return lines;
    }
    std::string SaveFilePath() const { return dir.Path() + "/SaveData/GameData.dat"; }

    platform::Harness h;
    platform::TemporaryDataDirectory dir;
    platform::LogCapture log;
};
