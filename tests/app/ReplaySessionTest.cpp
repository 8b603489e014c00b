// Recording a session and playing it back: every clock, the pointer, the screen and the
// application notices reach the game as they did, and a session that no longer follows its
// recording says so.

#include <gtest/gtest.h>

#include <tuple>

#include "ReplayPlayer.h"
#include "ReplayRecorder.h"
#include "platform/core/Harness.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/Time.h"

namespace app {
namespace {

using platform::Input;
using platform::Time;

// What one frame of "game" saw.
using Seen = std::tuple<float, float, double, double, float, float, bool, bool, bool, int, int, int,
                        uint32_t, bool, bool>;

// Stands in for the game: notes every clock and the pointer each frame, draws a random number,
// and slows time at a frame of its choosing, as a pause menu or a slow-motion blow would.
class Probe : public platform::Cloneable<Probe> {
public:
    std::vector<Seen>* seen = nullptr;
    int slowAt = 10;
    int pauses = 0;

    void Update() override {
        if (static_cast<int>(seen->size()) == slowAt) Time::SetTimeScale(0.5f);
        seen->emplace_back(
            Time::deltaTime(), Time::unscaledDeltaTime(), Time::realtimeAsDouble(),
            platform::Clock::Now().seconds, Input::mousePosition().x, Input::mousePosition().y,
            Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
            platform::Screen::width(), platform::Screen::height(), pauses,
            platform::Random::NextRaw(), Input::GetKeyDown(platform::KeyCode::Escape),
            Input::GetKey(platform::KeyCode::Escape));
    }
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 10; }
};

class ReplaySession : public ::testing::Test {
protected:
    std::string Path() const { return folder.Path() + "/session.replay"; }

    // A windowed session as it would go: uneven frame times, a drag, the back key, a resize,
    // the app sent to the background and back.
    std::vector<Seen> Record() {
        std::vector<Seen> seen;
        platform::Harness h(99);
        h.engine().ActiveScene().Create("probe")->AddComponent<Probe>()->seen = &seen;
        platform::Clock::Set(platform::DateTime::FromParts(2026, 12, 31, 23, 59, 59.5));
        ReplayRecorder recorder;
        std::string error;
        EXPECT_TRUE(recorder.Open(h.engine(), Path(), 99, 3, &error)) << error;
        auto& pointer = platform::InputDriver::Get();
        pointer.Press({100, 200});
        for (int i = 1; i <= 5; ++i)
            pointer.MoveTo({100.f + 7.5f * i, 200.f - 3.25f * i});
        pointer.Release();
        pointer.Key(platform::KeyCode::Escape);
        for (int i = 0; i < 40; ++i) {
            if (i == 20) platform::Screen::SetSize(720, 1280);
            if (i == 25) h.engine().SendApplicationPause(true);
            if (i == 30) h.engine().SendApplicationPause(false);
            double dt = 0.011 + 0.0037 * (i % 5);
            h.engine().Frame(dt);
            recorder.Capture(dt);
        }
        EXPECT_TRUE(recorder.Finish());
        return seen;
    }

    std::vector<Seen> Replay(int slowAt, bool* diverged) {
        std::vector<Seen> seen;
        std::string error;
        auto file = ReplayFile::Load(Path(), &error);
        EXPECT_TRUE(file) << error;
        if (!file) return seen;
        // Another seed and the real wall clock: the file must set what matters.
        platform::Harness h(1);
        auto* probe = h.engine().ActiveScene().Create("probe")->AddComponent<Probe>();
        probe->seen = &seen;
        probe->slowAt = slowAt;
        ReplayPlayer player(std::move(*file));
        player.Attach(h.engine());
        while (player.Step(h.engine())) {
        }
        *diverged = player.diverged();
        return seen;
    }

    platform::TemporaryDataDirectory folder;
};

TEST_F(ReplaySession, PlaysBackEveryClockPointerScreenAndNotice) {
    std::vector<Seen> recorded = Record();
    ASSERT_EQ(recorded.size(), 40u);
    // The probe saw the drag, the slow-down, the resize and the notices while recording.
    EXPECT_TRUE(std::get<6>(recorded[0]));
    EXPECT_TRUE(std::get<8>(recorded[6]));
    EXPECT_TRUE(std::get<13>(recorded[7]));  // the back key
    EXPECT_EQ(std::get<0>(recorded[12]), std::get<1>(recorded[12]) * 0.5f);
    EXPECT_EQ(std::get<9>(recorded[39]), 720);
    EXPECT_EQ(std::get<11>(recorded[39]), 11);

    bool diverged = true;
    std::vector<Seen> replayed = Replay(10, &diverged);
    EXPECT_FALSE(diverged);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i)
        EXPECT_EQ(replayed[i], recorded[i]) << "frame " << i;
}

TEST_F(ReplaySession, AGameThatActsOtherwiseIsNoticed) {
    Record();
    platform::LogCapture log;
    bool diverged = false;
    Replay(20, &diverged);
    EXPECT_TRUE(diverged);
    EXPECT_TRUE(log.Contains("[Replay] Frame 11: the clocks moved"));
}

TEST_F(ReplaySession, ARecordingThatCannotBeWrittenIsRefusedAtOnce) {
    platform::Harness h;
    ReplayRecorder recorder;
    std::string error;
    EXPECT_FALSE(
        recorder.Open(h.engine(), folder.Path() + "/no/such/folder/x.replay", 1, {}, &error));
    EXPECT_EQ(error, "cannot be written");
    recorder.Capture(0.016);  // harmless when not recording
    EXPECT_FALSE(recorder.recording());
}

}  // namespace
}  // namespace app
