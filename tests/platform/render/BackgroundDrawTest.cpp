// Nothing is drawn while the app is in the background, and what a low-memory warning lets go
// is rasterised again for the next frame.

#include <gtest/gtest.h>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Harness.h"
#include "platform/input/InputDriver.h"
#include "platform/render/RenderSystem.h"
#include "platform/system/Log.h"

namespace platform {
namespace {

using E = AppEvent;

class BackgroundDrawTest : public ::testing::Test {
protected:
    BackgroundDrawTest() { backend().showsFrames = true; }
    NullBackend& backend() { return static_cast<NullBackend&>(RenderSystem::Get().backend()); }
    // Frames handed to the screen while the notices arrive one a frame and `extraFrames` after,
    // each frame asked to draw afresh as a moving level would.
    int DrawnWhile(std::initializer_list<AppEvent> events, int extraFrames = 0) {
        const int before = backend().framesDrawn;
        for (AppEvent e : events)
            InputDriver::Get().App(e);
        auto frame = [&] {
            RenderSystem::Get().Redraw();
            h.RunFrames(1);
        };
        while (!InputDriver::Get().Idle())
            frame();
        for (int i = 0; i < extraFrames; ++i)
            frame();
        return backend().framesDrawn - before;
    }
    LogCapture log;
    Harness h;
};

TEST_F(BackgroundDrawTest, NothingIsPresentedBetweenBackgroundAndForeground) {
    EXPECT_EQ(DrawnWhile({}, 3), 3);
    // The frame that hears "will enter background" draws nothing already.
    EXPECT_EQ(DrawnWhile({E::WillEnterBackground, E::DidEnterBackground, E::LowMemory,
                          E::WillEnterBackground}),
              0);
    EXPECT_EQ(DrawnWhile({}, 10), 0);
    EXPECT_EQ(DrawnWhile({E::WillEnterForeground}), 1) << "will-enter already shows";
    EXPECT_EQ(DrawnWhile({E::DidEnterForeground}, 2), 3);
}

}  // namespace
}  // namespace platform
