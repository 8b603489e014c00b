/*
 * Feeds hand-built SDL events through the mapper and checks what the engine then reports as
 * pointer, key, window and application state. Send is the path they take: it passes the event, the
 * engine and a fixed window geometry to Handle and remembers whether a resize was reported. Input
 * keeps its press and release marks until BeginFrame, so tests that count them call it between
 * steps. Pointer tests check that one holder keeps the pointer until it lets go, and lifecycle
 * tests that repeated or overlapping notices cause a single pause, resume or quit.
 */
#include "platform/render/SdlEventMapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/AppLifecycle.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/system/Log.h"
#include "support/AppWatcher.h"

namespace platform {
namespace {

using testing::AppWatcher;

// A device of 0 stands for a real mouse; passing SDL_TOUCH_MOUSEID marks the event as one SDL made
// from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, so (0, 1) is the
// bottom-left corner.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

SDL_Event App(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class SdlEventMapperTest : public ::testing::Test {
protected:
    // The |= keeps an earlier resize report through later events, so a test can check a whole run
    // of events at once.
    void Send(const SDL_Event& e) { resized_ |= mapper_.Handle(e, h_.engine(), geometry_); }
    Harness h_;
    SdlEventMapper mapper_;
    // A high-DPI window: 100 x 200 points, 200 x 400 pixels.
    SdlEventMapper::Geometry geometry_{100, 200, 200, 400};
    bool resized_ = false;
};

TEST_F(SdlEventMapperTest, MouseBecomesThePointerInPixelsFromTheBottomLeft) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Points are doubled to pixels and y is flipped: x is 10 * 2 = 20, and y is 400 - 20 * 2 =
    // 360.
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 360));
    // Motion has its own member in the event union, so it is filled in directly rather than
    // through Mouse, which writes the button member.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 50;
    move.motion.y = 200;
    Send(move);
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 0));
    Send(Mouse(SDL_MOUSEBUTTONUP, 50, 200));
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(SdlEventMapperTest, OneTapIsOnePressWhateverElseArrives) {
    // The first finger is the pointer; a second finger and mouse copies of touches are dropped.
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // Fractions scale by the pixel size: 0.5 * 200 = 100 across, and 400 - 0.25 * 400 = 300 up.
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 300));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 300));
    // Lifting a finger that does not hold the pointer must not release it.
    Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    EXPECT_TRUE(Input::GetMouseButton());  // still held by the first finger
    Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    EXPECT_EQ(Input::mousePosition(), Vector2(50, 200));
    Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    // After the lift the next finger takes over.
    Send(Finger(SDL_FINGERDOWN, 8, 0, 1));
    EXPECT_EQ(Input::mousePosition(), Vector2(0, 0));
}

TEST_F(SdlEventMapperTest, KeysReachInputAndBackIsEscape) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    } cases[] = {{SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
                 {SDLK_a, KeyCode::A},           {SDLK_9, KeyCode::Num9},
                 {SDLK_F12, KeyCode::F12},       {SDLK_SPACE, KeyCode::Space}};
    for (const Case& c : cases) {
        // Clears the marks of the previous case. Two cases share Escape, so a leftover mark could
        // make the second pass without its key being mapped.
        Input::BeginFrame();
        Send(Key(SDL_KEYDOWN, c.sdl));
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << static_cast<int>(c.key);
        Send(Key(SDL_KEYUP, c.sdl));
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
    Input::BeginFrame();
    Send(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));  // auto-repeat is not a new press
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlEventMapperTest, WindowEventsReachTheEngine) {
    auto* watcher = h_.scene().Create("watcher")->AddComponent<AppWatcher>();
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(mapper_.minimised());
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Focus and minimise events must not count as a resize; this has to be checked before the size
    // event, since the flag stays set afterwards.
    EXPECT_FALSE(resized_);
    Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(resized_);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    Send(quit);
    // Minimised, restored and quit were each sent twice but appear once, so the engine is told of
    // changes rather than of every event.
    EXPECT_EQ(watcher->seen,
              (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(h_.engine().quitRequested());
}

// While minimised or hidden the window shows nothing (so no frame is drawn); shown again, or
// uncovered, it is drawn afresh even though its picture did not change.
TEST_F(SdlEventMapperTest, AHiddenWindowShowsNothingAndAnUncoveredOneIsDrawnAgain) {
    struct Step {
        Uint8 event;
        bool hidden;
    };
    // Hidden and minimised are not undone alike: a restore ends minimising but leaves a hidden
    // window hidden, while being shown ends both, as the last three steps check.
    const Step steps[] = {
        {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false},
        {SDL_WINDOWEVENT_HIDDEN, true},    {SDL_WINDOWEVENT_RESTORED, true},
        {SDL_WINDOWEVENT_SHOWN, false},    {SDL_WINDOWEVENT_HIDDEN, true},
        {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_SHOWN, false},
    };
    for (const Step& step : steps) {
        Send(Window(step.event));
        EXPECT_EQ(mapper_.hidden(), step.hidden) << "after window event " << int(step.event);
    }

    auto& null = static_cast<NullBackend&>(RenderSystem::Get().backend());
    null.showsFrames = true;
    // Lets the picture settle first, so the count taken next already includes its first drawing.
    h_.RunFrames(3);
    const int drawn = null.framesDrawn;
    Send(Window(SDL_WINDOWEVENT_EXPOSED));
    h_.RunFrames(3);
    // Three frames ran but one was handed over: uncovering forces a single redraw, after which the
    // unchanged picture is skipped again.
    EXPECT_EQ(null.framesDrawn, drawn + 1) << "uncovered: the same picture drawn once again";
}

// A recorded two-handed session on a touch laptop: a finger drags while a second finger and
// the mouse try to act; then the mouse drags while a finger lands. Whichever holds the pointer
// first keeps it until it lets go.
TEST_F(SdlEventMapperTest, TouchAndMouseNeverBothHoldThePointer) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 90;
    motion.motion.y = 10;
    // The touch device marks this as a finger event made from the mouse, which must not be taken
    // for a real finger.
    SDL_Event mouseCopyOfFinger = Finger(SDL_FINGERDOWN, 5, 0.9f, 0.1f);
    mouseCopyOfFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    // Each row gives the state after its event. The same motion event appears twice: ignored while
    // finger 1 holds the pointer, then followed while the mouse does, to x 90 * 2 = 180 and y 400
    // - 10 * 2 = 380.
    struct Step {
        SDL_Event event;
        Vector2 position;  // where the pointer then is
        bool held;
    } steps[] = {
        {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), {100, 200}, true},
        {Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), {100, 200}, true},  // a second finger
        {Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), {100, 200}, true},
        {Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), {100, 200}, true},
        {motion, {100, 200}, true},
        {Mouse(SDL_MOUSEBUTTONUP, 10, 10), {100, 200}, true},
        {Finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f), {50, 200}, true},
        {Finger(SDL_FINGERUP, 1, 0.25f, 0.5f), {50, 200}, false},
        {Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), {50, 200}, false},
        {Mouse(SDL_MOUSEBUTTONDOWN, 20, 20), {40, 360}, true},
        {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), {40, 360}, true},  // the mouse holds it
        {mouseCopyOfFinger, {40, 360}, true},
        {Finger(SDL_FINGERUP, 3, 0.5f, 0.5f), {40, 360}, true},
        {motion, {180, 380}, true},
        {Mouse(SDL_MOUSEBUTTONUP, 90, 10), {180, 380}, false},
        {Finger(SDL_FINGERDOWN, 4, 0, 1), {0, 0}, true},  // free again: a finger takes it
    };
    int presses = 0, releases = 0;
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Starting a new frame for each step makes a press or release count once, in the step that
        // caused it.
        Input::BeginFrame();
        Send(steps[i].event);
        presses += Input::GetMouseButtonDown();
        releases += Input::GetMouseButtonUp();
        EXPECT_EQ(Input::mousePosition(), steps[i].position) << "step " << i;
        EXPECT_EQ(Input::GetMouseButton(), steps[i].held) << "step " << i;
    }
    // The presses are finger 1, the mouse and finger 4. Finger 4 is still down at the end, which
    // leaves two releases.
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(releases, 2);
}

// The system takes a finger away as the app leaves: no release is read (no drop, no tap), and
// its late lift, or none, does not keep the next touch out.
TEST_F(SdlEventMapperTest, AFingerHeldAsTheAppLeavesIsCancelled) {
    // Each notice is tried alone, so either one must be enough to cancel the touch.
    for (Uint32 leaving :
         {Uint32(SDL_APP_WILLENTERBACKGROUND), Uint32(SDL_APP_DIDENTERBACKGROUND)}) {
        Input::BeginFrame();
        Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
        ASSERT_TRUE(Input::GetMouseButton());
        // Clears the press mark, so the checks below see only what leaving the app causes.
        Input::BeginFrame();
        Send(App(leaving));
        // The lift arrives after the cancellation; reading it as a release would drop or tap
        // something the player had not let go of.
        Send(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
        EXPECT_FALSE(Input::GetMouseButton());
        EXPECT_FALSE(Input::GetMouseButtonUp());
        Send(App(SDL_APP_DIDENTERFOREGROUND));
        Input::BeginFrame();
        // A different finger id shows that the cancelled finger no longer holds the pointer.
        Send(Finger(SDL_FINGERDOWN, 2, 0, 1));
        EXPECT_TRUE(Input::GetMouseButtonDown());
        // Leaves no finger down for the second pass of the loop.
        Send(Finger(SDL_FINGERUP, 2, 0, 1));
    }
}

TEST_F(SdlEventMapperTest, PhoneNoticesAndMinimisingShareOnePause) {
    auto* watcher = h_.scene().Create("watcher")->AddComponent<AppWatcher>();
    LogCapture log;
    Send(App(SDL_APP_WILLENTERBACKGROUND));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    Send(App(SDL_APP_DIDENTERBACKGROUND));
    // Checked after three notices that all mean leaving: two from the phone and one from the
    // window.
    EXPECT_TRUE(AppLifecycle::Get().inBackground());
    Send(App(SDL_APP_LOWMEMORY));
    Send(App(SDL_APP_WILLENTERFOREGROUND));
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    Send(App(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(AppLifecycle::Get().inBackground());
    Send(App(SDL_APP_TERMINATING));
    // Each group of three leaving or returning notices gives one call, and the terminating notice
    // reaches components as a quit.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(log.Contains("[App] Low memory: freed"));
    EXPECT_TRUE(h_.engine().quitRequested());
}

}  // namespace
}  // namespace platform
