/*
 * Plays a gesture as a numbered series of pointer events, one in each events phase. A public call
 * picks the kind and the event count; Begin checks that the gesture can be played, fixes the start
 * point and sends the press at once. Each later Step sends one more through SendNext, which gets
 * the world point from PointAt, turns it into pixels and hands it to InputDriver as a press, move
 * or release. Once the release is sent kind_ returns to None, and Step has nothing more to do.
 */
#include "level/HeroGestures.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/HeroTourch.h"
#include "level/LevelTemplates.h"
#include "platform/input/InputDriver.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"

namespace {
constexpr int FLICK_MOVES = 3;
// A flick goes this much beyond the hero's flick distance, so it is read as one for sure.
constexpr float FLICK_MARGIN = 1.5f;
}  // namespace

HeroGestures::HeroGestures(platform::Engine& engine) {
    // The driver's step comes first in the frame, so each event sent here is applied on the
    // next frame, never earlier or later.
    platform::InputDriver::Get();
    engine.AddStep(platform::Phase::Events, [this] { Step(); });
}

// kind_ is cleared as soon as the release is sent, so the driver has to be asked too: that last
// event may still be waiting there.
bool HeroGestures::Busy() const {
    return kind_ != Kind::None || !platform::InputDriver::Get().Idle();
}

bool HeroGestures::DragTo(FloorEnemy* floor) {
    if (!floor) {
        platform::Log::Warning("[HeroGestures] no floor to drag the hero to");
        return false;
    }
    floor_ = floor;
    target_ = DragTarget();
    // Nine events in all: the press at 0, the lift at 1, moves at 2 to 7 and the release at 8.
    return Begin(Kind::Drag, DRAG_MOVES + 3, "drag");
}

bool HeroGestures::DragTo(platform::Vector2 worldPoint) {
    // With no floor set, SendNext leaves target_ as given here.
    floor_ = nullptr;
    target_ = worldPoint;
    return Begin(Kind::Drag, DRAG_MOVES + 3, "drag");
}

bool HeroGestures::Flick() {
    return Begin(Kind::Flick, FLICK_MOVES + 2, "flick");
}

bool HeroGestures::Tap() {
    return Begin(Kind::Tap, 2, "tap");
}

bool HeroGestures::Begin(Kind kind, int frames, const char* what) {
    if (Busy()) {
        platform::Log::Warning(fmt::format("[HeroGestures] a gesture is playing; no {}", what));
        return false;
    }
    auto* manager = SceneLookup::Find<GamePlayManager>();
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    if (!hero) {
        platform::Log::Warning(fmt::format("[HeroGestures] no hero to {}", what));
        return false;
    }
    if (!platform::Camera::main()) {
        platform::Log::Warning(fmt::format("[HeroGestures] no camera to aim the {} with", what));
        return false;
    }
    HeroTourch* touch = hero->GetComponent<HeroTourch>();
    platform::Vector3 feet = hero->transform().GetPosition();
    start_ = touch ? touch->TouchPoint() : platform::Vector2{feet.x, feet.y + 1};
    // Without a HeroTourch the flick covers 1 * 1.5 = 1.5 world units.
    flickDistance_ = (touch ? touch->distanceMoveHor : 1.f) * FLICK_MARGIN;
    kind_ = kind;
    frames_ = frames;
    next_ = 0;
    pressed_ = false;
    // The press goes out within the call itself, so next_ is already 1 when Step first runs for
    // this gesture.
    SendNext();
    return true;
}

void HeroGestures::Step() {
    if (kind_ == Kind::None) return;
    SendNext();
}

void HeroGestures::SendNext() {
    if (kind_ == Kind::Drag && floor_) target_ = DragTarget();
    platform::Vector2 screen;
    if (!ToScreen(PointAt(next_), screen)) {
        platform::Log::Warning("[HeroGestures] the camera went away; gesture stopped");
        Cancel();
        return;
    }
    platform::InputDriver& driver = platform::InputDriver::Get();
    if (next_ == 0) {
        driver.Press(screen);
        pressed_ = true;
    } else if (next_ == frames_ - 1) {
        driver.Release(screen);
        pressed_ = false;
    } else {
        driver.MoveTo(screen);
    }
    lastScreen_ = screen;
    if (++next_ >= frames_) kind_ = Kind::None;
}

void HeroGestures::Cancel() {
    // pressed_ holds only between a sent press and its release, so the driver gets no release
    // without a press before it.
    if (pressed_) platform::InputDriver::Get().Release(lastScreen_);
    pressed_ = false;
    kind_ = Kind::None;
}

platform::Vector2 HeroGestures::PointAt(int index) const {
    switch (kind_) {
        case Kind::Drag: {
            if (index == 0) return start_;
            platform::Vector2 lifted = start_ + platform::Vector2{0, LIFT};
            if (index == 1) return lifted;
            // Event 2 gives t = 1/6 and event 7 gives 6/6. The release at 8 would give 7/6, so the
            // cap makes it let go exactly on the target.
            float t = std::min(1.f, static_cast<float>(index - 1) / DRAG_MOVES);
            return platform::Vector2::Lerp(lifted, target_, t);
        }
        case Kind::Flick: {
            // Moves 1 to 3 reach 1/3, 2/3 and the whole distance; the release, event 4, is capped
            // to the same last point.
            float t = static_cast<float>(std::min(index, FLICK_MOVES)) / FLICK_MOVES;
            return start_ + platform::Vector2{flickDistance_ * t, 0};
        }
        case Kind::Tap:
        case Kind::None:
            break;
    }
    return start_;
}

// Once the floor is gone this gives back target_ unchanged, so the drag ends where the floor was
// last seen.
platform::Vector2 HeroGestures::DragTarget() const {
    FloorEnemy* floor = floor_.Get();
    return floor ? floor->ProbeCenter() : target_;
}

bool HeroGestures::ToScreen(platform::Vector2 world, platform::Vector2& screen) const {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    platform::Vector3 s = camera->WorldToScreen({world.x, world.y, 0});
    screen = {s.x, s.y};
    return true;
}
