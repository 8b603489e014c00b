#pragma once
// The level scene with a camera, driven through the pointer: gestures on the hero, the drag
// events the floors hear, the sounds that play, and pointer points aimed at world points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "foundation/events/EventKey.h"
#include "level/HeroGestures.h"
#include "level/HeroTourch.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/InputDriver.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace drag_test {

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

// Every EventHeroTourch raised while it lives.
struct TourchLog {
    struct Entry {
        bool holding;
        FloorEnemy* floor;
    };
    std::vector<Entry> seen;
    TourchLog() { EventDispatcher::AddListener<EventKey::EventHeroTourch>(this, &TourchLog::On); }
    ~TourchLog() {
        EventDispatcher::RemoveListener<EventKey::EventHeroTourch>(this, &TourchLog::On);
    }
    void On(const EventKey::EventHeroTourch& e) {
        seen.push_back({e.IsHolding, e.floorEnemy.Get()});
    }
    bool AnyHolding() const {
        for (const Entry& e : seen)
            if (e.holding) return true;
        return false;
    }
};

// Whether a voice is playing the clip at `path` now (headless runs use the null device).
inline bool SoundPlaying(const std::string& path) {
    auto& audio = platform::Engine::Current().GetService<platform::Audio>();
    platform::NullAudioDevice* device = audio.nullDevice();
    platform::AudioClipPtr clip = audio.LoadClip(path);
    if (!device || !clip) return false;
    // The device numbers clips itself: a short probe voice tells which number is this clip's.
    platform::VoiceId probe = audio.Play(clip, platform::VoiceDef{});
    auto state = device->Inspect(audio.DeviceVoiceOf(probe));
    audio.Stop(probe);
    if (!state) return false;
    for (const auto& v : device->Voices())
        if (v.clip == state->clip) return true;
    return false;
}

class DragScene : public LevelScene {
public:
    explicit DragScene(uint32_t seed = 7) : LevelScene(seed) { AddCamera(); }

    // Plays `json` as level `level` and waits until the hero may be moved.
    void PlayLevel(int level, std::string json) {
        Override(level, std::move(json));
        Play(level);
        ASSERT_TRUE(harness.RunUntil(
            [this]() { return Hero() && Hero()->STTHero() == HeroMain::Status::IDLE; }));
    }

    HeroTourch* Touch() const { return Hero()->GetComponent<HeroTourch>(); }
    FloorEnemy* OwnFloor() const { return dynamic_cast<FloorEnemy*>(Tower(0)->GetFloorByIndex(0)); }
    HeroGestures& Gestures() { return HeroGestures::Get(); }

    // Runs until the gesture has been played out.
    void FinishGesture() {
        ASSERT_TRUE(harness.RunUntil([this]() { return !Gestures().Busy(); }, 2));
    }

    // Screen point of a world point, by the main camera.
    static platform::Vector2 Screen(platform::Vector2 world) {
        platform::Vector3 s = platform::Camera::main()->WorldToScreen({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // Presses on the hero and steps the frame that applies it.
    void PressHero() {
        platform::InputDriver::Get().Press(Screen(Touch()->TouchPoint()));
        harness.RunFrames(1);
    }
    void MoveFinger(platform::Vector2 world) {
        platform::InputDriver::Get().MoveTo(Screen(world));
        harness.RunFrames(1);
    }
    void ReleaseFinger() {
        platform::InputDriver::Get().Release();
        harness.RunFrames(1);
    }
    // The middle of a floor's probe, where a finger over it would be.
    static platform::Vector2 Over(FloorEnemy* floor) {
        return floor->GetComponent<platform::Collider2D>()->WorldShape().center;
    }
    static bool Glow(FloorEnemy* f) { return f->glow.Get(f)->activeSelf(); }
    static bool Pupple(FloorEnemy* f) { return f->glowPupple.Get(f)->activeSelf(); }
};

}  // namespace drag_test
