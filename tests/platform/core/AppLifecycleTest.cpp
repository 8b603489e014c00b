// What a phone's system does to the app, pushed through the headless input driver: each trip
// to the background pauses once, termination ends the session from any state, and low memory
// asks every cache that can be rebuilt to let go.

#include "platform/core/AppLifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/system/Log.h"
#include "support/AppWatcher.h"

namespace platform {
namespace {

using testing::AppWatcher;

using E = AppEvent;

// Queues app notices in the input driver, runs frames until it is idle, and compares what an
// AppWatcher component in the scene heard with what was expected. The watcher's list grows over a
// whole test, so a test that runs several cases clears it between them. Other tests read the
// engine's quit flag, the mouse state or the captured log instead. Nothing takes effect when it is
// queued: the frames that follow deliver it.
class AppLifecycleTest : public ::testing::Test {
protected:
    AppLifecycleTest() { watcher = h.scene().Create("watcher")->AddComponent<AppWatcher>(); }
    // One notice per frame, as a phone delivers them.
    void Push(std::initializer_list<AppEvent> events) {
        // Everything is queued first and the loop then runs until the queue is empty, so an empty
        // list just delivers what the caller queued itself.
        for (AppEvent e : events)
            InputDriver::Get().App(e);
        while (!InputDriver::Get().Idle())
            h.RunFrames(1);
    }

    LogCapture log;
    Harness h;
    AppWatcher* watcher = nullptr;
};

TEST_F(AppLifecycleTest, EveryOrderOfNoticesPausesOncePerTrip) {
    // Expected are the changes heard, not the notices sent: four notices of a full trip give one
    // pause and one resume, and either half of a will/did pair is enough by itself.
    struct Case {
        const char* name;
        std::vector<AppEvent> events;
        std::vector<std::string> heard;
        bool background;  // after the notices
    } cases[] = {
        {"a trip away and back",
         {E::WillEnterBackground, E::DidEnterBackground, E::WillEnterForeground,
          E::DidEnterForeground},
         {"pause", "resume"},
         false},
        {"background twice",
         {E::WillEnterBackground, E::DidEnterBackground, E::WillEnterBackground,
          E::DidEnterBackground},
         {"pause"},
         true},
        {"only the did- notices",
         {E::DidEnterBackground, E::DidEnterForeground},
         {"pause", "resume"},
         false},
        {"foreground without leaving", {E::WillEnterForeground, E::DidEnterForeground}, {}, false},
        {"low memory in the background",
         {E::WillEnterBackground, E::LowMemory, E::DidEnterForeground},
         {"pause", "resume"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One watcher serves all the cases. Clearing here also drops the resume that the reset at
        // the end of the loop may have caused.
        watcher->seen.clear();
        for (AppEvent e : c.events)
            InputDriver::Get().App(e);
        // Push takes an initializer list and the case holds a vector, so the events were queued by
        // hand and this only runs the frames.
        Push({});
        EXPECT_EQ(watcher->seen, c.heard);
        EXPECT_EQ(AppLifecycle::Get().inBackground(), c.background);
        // Needed after "background twice", which ends away. For a case already in the foreground
        // it changes nothing.
        Push({E::DidEnterForeground});  // the next case starts in the foreground
    }
}

TEST_F(AppLifecycleTest, TerminatingEndsTheSessionFromTheBackgroundToo) {
    // Terminating is sent twice while away, yet one quit is heard and no resume comes before it.
    Push({E::WillEnterBackground, E::DidEnterBackground, E::Terminating, E::Terminating});
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(AppLifecycleTest, ATouchHeldWhenTheAppLeavesIsCancelledNotReleased) {
    InputDriver& driver = InputDriver::Get();
    driver.Press({100, 100});
    driver.MoveTo({150, 120});
    // The driver plays one step a frame, so two frames use up the press and the move. With no
    // Release queued the button stays down.
    h.RunFrames(2);
    ASSERT_TRUE(Input::GetMouseButton());
    bool releasedSeen = false;
    driver.App(E::WillEnterBackground);
    for (int i = 0; i < 3; ++i) {
        h.RunFrames(1);
        // A release reads true for a single frame, so each frame is checked and the result kept.
        releasedSeen |= Input::GetMouseButtonUp();
        EXPECT_FALSE(Input::GetMouseButton());
    }
    EXPECT_FALSE(releasedSeen) << "a lost touch must not read as a drop or a tap";
}

TEST_F(AppLifecycleTest, LowMemoryAsksEachCacheOnceAndLogsWhatItFreed) {
    int released = 0;
    // The releaser captures a local by reference, so it has to be removed before this test
    // returns.
    AppLifecycle::Hook hook = AppLifecycle::Get().AddReleaser("test entries", [&] {
        ++released;
        return ReleasedMemory{3, 4096};
    });
    Push({E::LowMemory});
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(log.Contains("[App] Freed 3 test entries (4 KB)"));
    // The total equals this releaser's 4096 bytes, so no other cache may report freed bytes in
    // this run.
    EXPECT_TRUE(log.Contains("[App] Low memory: freed 4 KB in all"));
    EXPECT_TRUE(watcher->seen.empty()) << "low memory is no pause";
    AppLifecycle::Remove(hook);
    // The count stays at 1, which shows that a removed hook is no longer called.
    Push({E::LowMemory});
    EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace platform
