// The start-up hold: the next scene is requested exactly once, at the later of one second
// after start-up and the end of the launch, and the login quest event follows it.
#include "StartupFixture.h"
#include "foundation/events/EventKey.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Times the request for the next scene against two moments: the end of the one-second hold and the
// end of the launch. The number of manager templates sets the launch length, one frame each, so a
// case can place LoadFinal before or after the hold. The fixture's listeners note the real time of
// LoadFinal and of the login quest event, and the captured log gives the moment of the request.
// The tests compare these with the moment scene 0 was built.
struct HoldCase {
    const char* name;
    int managers;         // the launch ends (managers + 3) frames after the scene is built
    double launchDoneAt;  // seconds after the scene was built
    double requestAt;
    bool tooLong;
};

// 18 frames are 0.3 s, 150 frames 2.5 s.
const HoldCase kHoldCases[] = {
    {"launch done at 0.3 s", 15, 0.3, 1.0, false},
    {"launch done at 2.5 s", 147, 2.5, 2.5, true},
};

class LoadingManagerTest : public StartupFixture {
public:
    void OnQuest(EventKey::QuestEvent e) {
        // Other quest events are ignored, so loginAt grows only for a login of amount 1 with no
        // character.
        if (e.QuestID == QuestID::LOGIN && e.Amount == 1 && e.charID == CharID::NONE)
            loginAt.push_back(platform::Time::realtimeAsDouble());
    }
    void OnLoadFinal(EventKey::LoadFinal) { loadFinalAt = platform::Time::realtimeAsDouble(); }

protected:
    // Pairing constructor and destructor removes the listeners even when an assertion ends a test
    // early.
    LoadingManagerTest() {
        EventDispatcher::AddListener<EventKey::QuestEvent>(this, &LoadingManagerTest::OnQuest);
        EventDispatcher::AddListener<EventKey::LoadFinal>(this, &LoadingManagerTest::OnLoadFinal);
    }
    ~LoadingManagerTest() override {
        EventDispatcher::RemoveListener<EventKey::QuestEvent>(this, &LoadingManagerTest::OnQuest);
        EventDispatcher::RemoveListener<EventKey::LoadFinal>(this,
                                                             &LoadingManagerTest::OnLoadFinal);
    }
    std::vector<double> loginAt;
    double loadFinalAt = -1;
};

constexpr double kFrame = platform::Harness::kStep;

TEST_F(LoadingManagerTest, RequestsTheHomeSceneOnceAtTheLaterOfTheHoldAndTheLaunch) {
    for (const HoldCase& c : kHoldCases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::Object*> managers = EmptyManagers(c.managers - 1);
        // The scene loader counts as one of c.managers, so 15 means the loader and 14 empty
        // managers. Going first, it exists well before the request needs it.
        managers.insert(managers.begin(), SceneLoaderTemplate());
        StartGame(managers);
        double built = platform::Time::realtimeAsDouble();
        log.Clear();
        loginAt.clear();
        loadFinalAt = -1;

        double requested = RunUntilLogged("[LoadSceneAsyn] start load scene");
        ASSERT_GE(requested, 0);
        // Half a frame of tolerance pins LoadFinal to one exact frame; the request may drift by up
        // to three.
        EXPECT_NEAR(loadFinalAt - built, c.launchDoneAt, kFrame / 2);
        EXPECT_NEAR(requested - built, c.requestAt, 3 * kFrame);
        EXPECT_EQ(log.Contains("Load too long"), c.tooLong);
        // After a slow launch its own LoadFinal moves on, on the frame it completes.
        if (c.tooLong) {
            EXPECT_DOUBLE_EQ(requested, loadFinalAt);
        }
        EXPECT_TRUE(log.Contains("position: Home"));
        ASSERT_EQ(loginAt.size(), 1u);
        EXPECT_DOUBLE_EQ(loginAt[0], requested);

        // Both triggers have passed by now, so three more seconds would reveal a second request or
        // login event.
        h.RunFor(3);
        EXPECT_EQ(ActiveScene(), 1);
        EXPECT_EQ(log.Count("[LoadSceneAsyn] start load scene"), 1);
        EXPECT_EQ(loginAt.size(), 1u);
        platform::Object::DestroyImmediate(GameManager::Instance()->gameObject());
    }
}

TEST_F(LoadingManagerTest, LoadTooLongIsLoggedWhenTheHoldEnds) {
    // With the loader this makes 147 managers and a launch of 150 frames, 2.5 s, well past the
    // hold.
    std::vector<platform::Object*> managers = EmptyManagers(146);
    managers.insert(managers.begin(), SceneLoaderTemplate());
    StartGame(managers);
    double built = platform::Time::realtimeAsDouble();
    double tooLong = RunUntilLogged("Load too long");
    EXPECT_NEAR(tooLong - built, 1.0, 3 * kFrame);
    EXPECT_FALSE(log.Contains("[LoadSceneAsyn] start load scene"));
    EXPECT_NE(GameManager::Instance()->State(), GameManager::States::Started);
}

TEST_F(LoadingManagerTest, StartedStraightIntoALevelTheLaunchLeadsToTheLevelScene) {
    std::vector<platform::Ref<platform::Object>> refs{SceneLoaderTemplate()};
    RegisterScenes({});
    // Takes the place of the scene 0 that RegisterScenes has just set up; scenes 1 to 3 stay. The
    // builder keeps its own copy of refs for when the scene is loaded.
    h.engine().RegisterScene(0, "Logo", [refs](platform::Scene& scene) {
        scene.Create("GameManager")->AddComponent<GameManager>()->managers = refs;
        scene.Create("LoadingManager")->AddComponent<LoadingManager>()->nextScene =
            GameScene::ByIndex::Game;
    });
    h.LoadScene(0);
    ASSERT_TRUE(h.RunUntil([&] { return log.Contains("[LoadSceneAsyn] finish load scene"); }));
    EXPECT_EQ(ActiveScene(), GameScene::ByIndex::Game);
    EXPECT_TRUE(log.Contains("position: Game"));
    EXPECT_EQ(loginAt.size(), 1u);
}

}  // namespace
