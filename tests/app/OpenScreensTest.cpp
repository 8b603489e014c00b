// --open NAME: the command line takes only a screen that can be opened, and the launch then
// opens it on the way through the home screen.

#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "AppOptions.h"
#include "OpenScreens.h"
#include "ScreenOpener.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/system/Log.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"
#include "ui/frames/FrameManager.h"

namespace app {
namespace {

TEST(OpenOption, OnlyAScreenThatCanBeOpenedIsTaken) {
    // The expected messages take the list from the program's own function, so a new screen needs
    // no change to the cases.
    const std::string names = OpenScreenNames();
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: taken
    };
    // The rows show that names are matched with their case ("home" is taken, "Home" is not), that
    // a missing value is told apart from an unknown one, and that a conflict is found in either
    // order, as with --demo before --open.
    const Case cases[] = {
        {{"--open", "home"}, ""},
        {{"--open", "bonus", "--headless", "--screenshot", "a.png"}, ""},
        {{"--open", "attic"}, "--open knows no screen 'attic'; the screens are: " + names},
        {{"--open", "Home"}, "--open knows no screen 'Home'; the screens are: " + names},
        {{"--open"}, "--open needs a screen: " + names},
        {{"--open", "home", "--level", "3"},
         "--open cannot be used with --level, --autoplay, --demo, --record or --replay"},
        {{"--demo", "--open", "home"},
         "--open cannot be used with --level, --autoplay, --demo, --record or --replay"},
        {{"--open", "home", "--record", "r.json"},
         "--open cannot be used with --level, --autoplay, --demo, --record or --replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
        std::string error;
        auto options = ParseOptions(c.args, &error);
        EXPECT_EQ(options.has_value(), c.error.empty());
        // Compares the whole message; for an accepted row it also demands that the parser left the
        // error empty.
        EXPECT_EQ(error, c.error);
        if (options) {
            // The name is at index 1 because every accepted row begins with --open; a row in
            // another order would need another index.
            EXPECT_EQ(options->open, c.args[1]);
        }
    }
}

TEST(OpenOption, AKnownScreenNotBuiltYetSaysSo) {
    for (const OpenScreen& screen : OpenScreens()) {
        // A screen without an opener is known by name only. Once every screen has one, this loop
        // has nothing left to check.
        if (screen.open) continue;
        SCOPED_TRACE(screen.name);
        std::string error;
        EXPECT_FALSE(ParseOptions({"--open", std::string(screen.name)}, &error));
        EXPECT_EQ(error, fmt::format("--open {}: that screen is not built yet", screen.name));
    }
}

// The game's launch in a headless engine, with --open's opener waiting for the home screen.
class OpenedLaunch {
public:
    explicit OpenedLaunch(std::string_view screen) {
        // The opener has to be in place before the first scene loads, or the launch could pass
        // through the home screen without it.
        RegisterGameScenes(harness.engine());
        ScreenOpener::Create(harness.engine(), std::string(screen));
        harness.LoadScene(GameScene::ByIndex::Logo);
    }
    int ActiveScene() { return harness.engine().ActiveScene().buildIndex(); }
    // The top frame of the home scene, or null.
    FrameBase* TopFrame() {
        FrameManager* frames = SceneLookup::Find<FrameManager>();
        return frames ? frames->TopFrame() : nullptr;
    }

    // Declared before the harness, so it already captures while the harness is built and, as
    // members are destroyed in reverse order, still does while the harness is torn down.
    platform::LogCapture log;
    platform::Harness harness;
};

TEST(OpenOption, EveryBuiltScreenOpensAfterTheLaunchWithoutAnError) {
    for (const OpenScreen& screen : OpenScreens()) {
        if (!screen.open) continue;
        SCOPED_TRACE(screen.name);
        OpenedLaunch launch(screen.name);
        const std::string opening = fmt::format("[App] Opening the {} screen", screen.name);
        ASSERT_TRUE(launch.harness.RunUntil([&] { return launch.log.Contains(opening); }, 5));
        // The opening line marks only the start. Another 1.5 seconds give a late error time to
        // reach the log, and a repeated opening time to raise the count above 1.
        launch.harness.RunFor(1.5);
        EXPECT_EQ(launch.log.Count(opening), 1);
        // Lines below Error, warnings among them, are allowed.
        for (const platform::LogLine& line : launch.log.lines())
            EXPECT_LT(line.level, platform::LogLevel::Error) << line.text;
    }
}

TEST(OpenOption, TheNamedScreenIsWhatTheLaunchEndsOn) {
    {
        OpenedLaunch launch("bonus");
        auto bonusOnTop = [&] {
            // Null is normal here while scenes are still loading, so it must read as "not yet".
            FrameBase* top = launch.TopFrame();
            return top && top->gameObject()->name == "LevelBonusFrame";
        };
        EXPECT_TRUE(launch.harness.RunUntil(bonusOnTop, 5));
        // What the launch offered first (the daily reward) is closed: the home screen and the
        // named one are all that show.
        int shown = 0;
        // The null test comes first, so an empty entry adds 0 instead of being dereferenced.
        for (const auto& frame : SceneLookup::Find<FrameManager>()->lstFrameReleases)
            shown += frame && frame->gameObject()->activeSelf();
        EXPECT_EQ(shown, 2);
    }
    {
        // The castle is a scene of its own and not a frame, so arrival is read from the active
        // scene. The first launch has been destroyed with its block by now.
        OpenedLaunch launch("castle");
        EXPECT_TRUE(launch.harness.RunUntil(
            [&] { return launch.ActiveScene() == GameScene::ByIndex::Castle; }, 5));
    }
}

}  // namespace
}  // namespace app
