// Scene changes behind the fade: the analytics event, the fade and cover, the wait until the
// new scene is active, and the whole flow from start-up to home, a level and home again.
#include "StartupFixture.h"
#include "platform/core/Templates.h"

using platform::Color;

namespace {

// Follows a scene change from the request to the finish line in the log. LoadSceneAsyn records
// where the player goes, darkens the screen, switches scene while it is black with the cover up,
// and then brightens again. The short tests check one part with a loader they create themselves;
// the last one gets its loader from the launch and walks through start-up, a level and home. Waits
// go by log text, so a test that makes several changes clears the log before each.
class SceneLoaderTest : public StartupFixture {
protected:
    // A loader kept across scene loads, as the launch makes it.
    SceneLoader* CreateLoader(platform::Object* templ = SceneLoaderTemplate()) {
        platform::Object* o = platform::Instantiate(templ);
        // The loader carries out the change itself, so it has to outlive the scene it leaves.
        platform::Object::DontDestroyOnLoad(o);
        return o->GetComponent<SceneLoader>();
    }
    std::string LastPosition() {
        auto lines = AnalyticsLines();
        // A missing or different last event gives an empty string, which matches no expected
        // position.
        if (lines.empty() || lines.back()["event"] != "user_interact") return "";
        return lines.back()["parameters"]["position"];
    }
    bool RunUntilFinished() {
        return h.RunUntil([&] { return log.Contains("[LoadSceneAsyn] finish load scene"); });
    }
};

TEST_F(SceneLoaderTest, WhenCreatedTheFadeIsOffAndTheCoverShows) {
    platform::Object* templ = SceneLoaderTemplate();
    // Switched off in the template, so an active cover shows that the loader turned it on.
    templ->transform().Find("Canvas/Background")->gameObject()->SetActive(false);
    SceneLoader* loader = CreateLoader(templ);
    ASSERT_NE(loader->FadeImage(), nullptr);
    EXPECT_FALSE(loader->FadeImage()->enabled());
    ASSERT_NE(loader->Cover(), nullptr);
    EXPECT_TRUE(loader->Cover()->activeSelf());
    EXPECT_EQ(SceneLoader::Instance(), loader);
}

TEST_F(SceneLoaderTest, LogsWhereThePlayerGoesHomeOrGame) {
    RegisterScenes({});
    SceneLoader* loader = CreateLoader();
    // Scene 3 is registered as CastleIII but is still reported as Game.
    const std::pair<int, const char*> cases[] = {{1, "Home"}, {2, "Game"}, {3, "Game"}};
    for (auto [index, position] : cases) {
        SCOPED_TRACE(index);
        log.Clear();
        loader->LoadSceneAsyn(index);
        EXPECT_EQ(LastPosition(), position);
        EXPECT_TRUE(log.Contains("[LoadSceneAsyn] start load scene"));
        ASSERT_TRUE(RunUntilFinished());
        EXPECT_EQ(ActiveScene(), index);
    }
}

TEST_F(SceneLoaderTest, AnIndexWithNoSceneIsRefusedAndTheScreenNeverGoesDark) {
    RegisterScenes({});
    SceneLoader* loader = CreateLoader();
    size_t events = AnalyticsLines().size();
    loader->LoadSceneAsyn(7);
    // Only indexes 0 to 3 are registered; the extra time would let a wrongly begun fade show.
    h.RunFor(1.5);
    EXPECT_TRUE(log.Contains("[LoadSceneAsyn] No scene has the index 7"));
    EXPECT_FALSE(log.Contains("[LoadSceneAsyn] start load scene"));
    EXPECT_EQ(AnalyticsLines().size(), events);
    EXPECT_FALSE(loader->FadeImage()->isActiveAndEnabled());
    EXPECT_EQ(loader->FadeImage()->color, Color::Clear());
}

TEST_F(SceneLoaderTest, WithoutFadeOrCoverTheSceneStillChanges) {
    RegisterScenes({});
    // There is no Canvas child, so the loader has neither fade nor cover to work with and must
    // change the scene without them.
    platform::Object* bare = platform::Templates::Create("SceneLoader");
    bare->AddComponent<SceneLoader>();
    SceneLoader* loader = CreateLoader(bare);
    loader->LoadSceneAsyn(3);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(ActiveScene(), 3);
}

TEST_F(SceneLoaderTest, StartUpHomeLevelAndHomeAgainEachBehindTheFade) {
    StartGame({SceneLoaderTemplate(), DataManagerTemplate()});
    ASSERT_TRUE(RunUntilFinished());
    ASSERT_EQ(ActiveScene(), 1);
    GameManager* game = GameManager::Instance();
    SceneLoader* loader = SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    platform::Image* fade = loader->FadeImage();
    platform::Object* cover = loader->Cover();
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_EQ(fade->color, Color::Clear());
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FALSE(LoadingManager::HasInstance());  // it lived in the start-up scene

    for (int next : {2, 1}) {
        SCOPED_TRACE(next);
        log.Clear();
        // Timing starts at the request: the screen takes fadeDuration to darken and about as long
        // again to clear, so a whole change lasts about twice fadeDuration.
        double asked = platform::Time::realtimeAsDouble();
        loader->LoadSceneAsyn(next);
        h.RunFrames(1);
        EXPECT_TRUE(fade->gameObject()->activeSelf());
        EXPECT_TRUE(fade->enabled());
        EXPECT_FALSE(cover->activeSelf());

        h.RunFor(0.25);  // half way: darkening, the old scene still shows
        // The bounds are wide because only the rough pace matters here; red staying at 0 shows
        // that the colour on its way is black.
        EXPECT_GT(fade->color.a, 0.2f);
        EXPECT_LT(fade->color.a, 0.8f);
        EXPECT_EQ(fade->color.r, 0.0f);
        EXPECT_NE(ActiveScene(), next);

        ASSERT_TRUE(h.RunUntil([&] { return ActiveScene() == next; }));
        double switched = platform::Time::realtimeAsDouble();
        EXPECT_NEAR(switched - asked, loader->fadeDuration, 3 * platform::Harness::kStep);
        // The switch must fall on a fully black screen, with the cover already up and the
        // brightening still to come.
        EXPECT_EQ(fade->color, Color::Black());
        EXPECT_TRUE(cover->activeSelf());
        EXPECT_FALSE(log.Contains("[LoadSceneAsyn] finish load scene"));

        ASSERT_TRUE(RunUntilFinished());
        double finished = platform::Time::realtimeAsDouble();
        EXPECT_GE(finished - switched, loader->fadeDuration - 3 * platform::Harness::kStep);
        EXPECT_LE(finished - switched, loader->fadeDuration + 3 * platform::Harness::kStep);
        EXPECT_FALSE(fade->gameObject()->activeSelf());
        EXPECT_EQ(fade->color, Color::Clear());
        EXPECT_FALSE(cover->activeSelf());
        // The managers live on across every change.
        EXPECT_EQ(GameManager::Instance(), game);
        EXPECT_EQ(SceneLoader::Instance(), loader);
        EXPECT_TRUE(DataManager::HasInstance());
        // Each scene's builder creates an object with the scene's name, so finding it shows that
        // the scene was really built.
        EXPECT_NE(h.engine().FindObject(next == 1 ? "Home" : "Game"), nullptr);
    }
}

}  // namespace
