// The launch: GameManager's settings, its managers made one per frame as its own children,
// the states, and saving on leaving the foreground only once the launch has completed.
#include <filesystem>
#include <functional>

#include "StartupFixture.h"
#include "foundation/events/EventKey.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/system/Prefs.h"
#include "services/startup/TargetFrameRate.h"
#include "services/startup/VeskoGameManager.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Steps a headless engine through GameManager's launch and checks what each frame leaves behind.
// StartGame builds scene 0, and the frames run after it move the state from None to Loaded and
// then to Started, where LoadFinal is raised. The save tests send focus, pause and quit notices on
// both sides of that change. They remove the save file before each notice, so finding it
// afterwards means a new save. Frame counts matter: a launch with k managers needs k + 3 frames
// from the built scene.
class LaunchTest : public StartupFixture {
public:
    void OnLoadFinal(EventKey::LoadFinal) { ++loadFinalCount; }
    int loadFinalCount = 0;
};

TEST_F(LaunchTest, MakesOneManagerPerFrameAndStartsOnFrameKPlusTwoAfterTheFirst) {
    EventDispatcher::AddListener<EventKey::LoadFinal>(this, &LaunchTest::OnLoadFinal);
    for (int k : {0, 1, 4}) {
        SCOPED_TRACE(k);
        loadFinalCount = 0;
        log.Clear();
        StartGame(EmptyManagers(k));
        GameManager* game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->State(), GameManager::States::None);

        // With k = 4, frame 1 sets Loaded, frames 2 to 5 make one manager each, frame 6 makes
        // nothing and frame 7 sets Started.
        h.RunFrames(1);  // the first frame: the launch begins
        EXPECT_EQ(game->State(), GameManager::States::Loaded);
        EXPECT_EQ(game->transform().childCount(), 0);
        for (int made = 1; made <= k; ++made) {
            h.RunFrames(1);
            EXPECT_EQ(game->transform().childCount(), made);
        }
        h.RunFrames(1);  // the one more frame
        EXPECT_EQ(game->State(), GameManager::States::Loaded);
        EXPECT_EQ(loadFinalCount, 0);

        h.RunFrames(1);  // frame k + 2 after the first
        EXPECT_EQ(game->State(), GameManager::States::Started);
        EXPECT_EQ(loadFinalCount, 1);
        EXPECT_EQ(log.Count("[GameManager] invoke load scene"), 1);

        // The managers are the GameManager's children, kept across scene loads with it.
        h.LoadScene(2);
        ASSERT_EQ(GameManager::Instance(), game);
        EXPECT_EQ(game->transform().childCount(), k);
        EXPECT_EQ(game->gameObject()->scene(), &h.engine().PersistentScene());
        // Two more seconds in another scene give a repeated LoadFinal time to show up.
        h.RunFor(2);
        EXPECT_EQ(loadFinalCount, 1);
        // The object outlives scene loads, so it is destroyed by hand before the next k builds a
        // new GameManager.
        platform::Object::DestroyImmediate(game->gameObject());
    }
    EventDispatcher::RemoveListener<EventKey::LoadFinal>(this, &LaunchTest::OnLoadFinal);
}

TEST_F(LaunchTest, AppliesTheFrameRateAndTouchSettingsWhenItWakes) {
    {
        // AddComponent would wake the component at once, so the batch holds that back until its
        // closing brace, when both fields are set.
        platform::ActivationBatch batch;
        auto* game = h.scene().Create("GameManager")->AddComponent<GameManager>();
        game->targetFrameRate = 30;
        game->multiTouchEnabled = true;
    }
    EXPECT_EQ(TargetFrameRate::Requested(), 30);
    EXPECT_EQ(TargetFrameRate::Effective(), 30);
    EXPECT_TRUE(platform::Input::multiTouchEnabled());
    platform::Input::SetMultiTouchEnabled(false);
    // A request of 0 withdraws the 30 set above and shows the fallback to DEFAULT.
    TargetFrameRate::Request(0);
    EXPECT_EQ(TargetFrameRate::Effective(), TargetFrameRate::DEFAULT);
}

TEST_F(LaunchTest, AMissingManagerTemplateIsSkippedAndTheLaunchStillCompletes) {
    StartGame({EmptyManager(), nullptr, EmptyManager()});
    // Six frames cover three list entries even if the null one takes a frame of its own: 1 + 3 + 1
    // + 1.
    h.RunFrames(6);
    GameManager* game = GameManager::Instance();
    EXPECT_EQ(game->State(), GameManager::States::Started);
    EXPECT_EQ(game->transform().childCount(), 2);
    EXPECT_TRUE(log.Contains("[GameManager] A manager template is missing"));
}

struct SaveCase {
    const char* name;
    std::function<void(platform::Engine&)> send;
    // The outcome expected after the launch; during it none of these notices may save.
    bool savesOnceStarted;
};

const SaveCase kSaveCases[] = {
    {"focus lost", [](platform::Engine& e) { e.SendApplicationFocus(false); }, true},
    {"paused", [](platform::Engine& e) { e.SendApplicationPause(true); }, true},
    {"platform quit", [](platform::Engine& e) { e.SendApplicationQuit(); }, true},
    {"focus gained", [](platform::Engine& e) { e.SendApplicationFocus(true); }, false},
    {"resumed", [](platform::Engine& e) { e.SendApplicationPause(false); }, false},
};

TEST_F(LaunchTest, SavesOnLeavingTheForegroundOnlyOnceStarted) {
    // The data manager comes first and saves at its own start-up; the other managers keep
    // the launch in its Loaded state for a few frames more.
    std::vector<platform::Object*> managers = EmptyManagers(4);
    managers.insert(managers.begin(), DataManagerTemplate());
    StartGame(managers);
    // Five managers need 8 frames to reach Started, so after 3 the launch is still Loaded.
    h.RunFrames(3);  // the data manager is made and has run its start-up
    GameManager* game = GameManager::Instance();
    ASSERT_EQ(game->State(), GameManager::States::Loaded);
    ASSERT_TRUE(std::filesystem::exists(SaveFilePath()));

    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(std::string("during the launch: ") + c.name);
        std::filesystem::remove(SaveFilePath());
        // No frames run inside this loop, so the launch moves no further between notices. The quit
        // notice does not stop it either: the wait below still has to reach Started.
        c.send(h.engine());
        EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
    }
    ASSERT_TRUE(h.RunUntil([&] { return game->State() == GameManager::States::Started; }));
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(std::string("after the launch: ") + c.name);
        std::filesystem::remove(SaveFilePath());
        c.send(h.engine());
        EXPECT_EQ(std::filesystem::exists(SaveFilePath()), c.savesOnceStarted);
    }
}

// Counts the quit notices it hears, as the managers that keep something on quit do.
class QuitListener : public platform::Cloneable<QuitListener> {
public:
    int heard = 0;
    void OnApplicationQuit() override { ++heard; }
};

// Quit from the first frames of the launch (false) or once it has completed (true).
class QuitTest : public StartupFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitTest, SavesOnlyOnceStartedAndEndsTheApplication) {
    bool started = GetParam();
    StartGame({DataManagerTemplate(), EmptyManager()});
    h.RunFrames(started ? 5 : 3);
    GameManager* game = GameManager::Instance();
    ASSERT_EQ(game->State(), started ? GameManager::States::Started : GameManager::States::Loaded);
    std::filesystem::remove(SaveFilePath());
    auto* listener = h.scene().Create("listener")->AddComponent<QuitListener>();

    game->Quit();
    EXPECT_EQ(listener->heard, 1) << "the game's own quit is heard as the platform's is";
    EXPECT_EQ(std::filesystem::exists(SaveFilePath()), started);
    EXPECT_EQ(game->State(), GameManager::States::Quiting);
    EXPECT_TRUE(h.engine().quitRequested());
    // The platform's own quit notice after ours saves nothing more.
    std::filesystem::remove(SaveFilePath());
    h.engine().SendApplicationQuit();
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
}

// Bool() runs the test with false and true, and the lambda names those runs Loaded and Started.
INSTANTIATE_TEST_SUITE_P(LaunchState, QuitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Started" : "Loaded"; });

// A phone's own notices, as the system sends them one frame apart: the player's data is on
// disk once the app is in the background, and again when it is ended there.
TEST_F(LaunchTest, APhoneSendingTheGameAwaySavesItAndTerminatingSavesAgain) {
    using E = platform::AppEvent;
    StartGame({DataManagerTemplate()});
    GameManager* game = GameManager::Instance();
    ASSERT_TRUE(h.RunUntil([&] { return game->State() == GameManager::States::Started; }));
    auto push = [&](std::initializer_list<E> events) {
        for (E e : events)
            platform::InputDriver::Get().App(e);
        h.RunFrames(static_cast<int>(events.size()));
    };
    struct Step {
        const char* name;
        std::initializer_list<E> events;
        bool saved;
    } steps[] = {
        {"low memory in play", {E::LowMemory}, false},
        {"sent away", {E::WillEnterBackground, E::DidEnterBackground}, true},
        {"away again, no trip back between", {E::WillEnterBackground}, false},
        {"back", {E::WillEnterForeground, E::DidEnterForeground}, false},
        {"away once more", {E::DidEnterBackground}, true},
        {"ended while away", {E::Terminating}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::filesystem::remove(SaveFilePath());
        push(step.events);
        EXPECT_EQ(std::filesystem::exists(SaveFilePath()), step.saved);
    }
    EXPECT_TRUE(h.engine().quitRequested());
}

// The game ending by itself (the autoplay's end, the framework's quit) saves as a quit does.
class EndByItselfTest : public StartupFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EndByItselfTest, SavesOnceStartedAndEndsTheApplication) {
    const std::function<void()> ends[] = {
        [this] { h.engine().Quit(); },
        [] { Vesko::Engine::GameManager::Quit(); },
    };
    StartGame({DataManagerTemplate(), EmptyManager()});
    h.RunFrames(5);
    ASSERT_EQ(GameManager::Instance()->State(), GameManager::States::Started);
    std::filesystem::remove(SaveFilePath());

    ends[GetParam()]();
    EXPECT_TRUE(std::filesystem::exists(SaveFilePath()));
    EXPECT_TRUE(h.engine().quitRequested());
    // A second request sends no second quit notice.
    std::filesystem::remove(SaveFilePath());
    h.engine().Quit();
    EXPECT_FALSE(std::filesystem::exists(SaveFilePath()));
}

INSTANTIATE_TEST_SUITE_P(Ways, EndByItselfTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Framework" : "Engine"; });

TEST_F(LaunchTest, DeleteKeyForgetsTheShopTutorial) {
    platform::Prefs::SetInt(GameManager::SHOP_TUTORIAL_KEY, 1);
    // A second key that must survive, showing that DeleteKey does not clear the whole store.
    platform::Prefs::SetInt("level_reach", 4);
    auto* game = h.scene().Create("GameManager")->AddComponent<GameManager>();
    game->DeleteKey();
    EXPECT_FALSE(platform::Prefs::HasKey(GameManager::SHOP_TUTORIAL_KEY));
    EXPECT_TRUE(platform::Prefs::HasKey("level_reach"));
}

TEST_F(LaunchTest, TheFrameworkManagerInitialisesOnceAndEndsTheApplication) {
    // The flag is static and may still be set, so it is lowered first; the second Initialize call
    // must then leave it raised without asking to quit.
    Vesko::Engine::GameManager::Initialized = false;
    Vesko::Engine::GameManager::Initialize();
    Vesko::Engine::GameManager::Initialize();
    EXPECT_TRUE(Vesko::Engine::GameManager::Initialized);
    EXPECT_FALSE(h.engine().quitRequested());
    Vesko::Engine::GameManager::Quit();
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
