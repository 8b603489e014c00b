#pragma once
// HeroGestures: plays a player's gestures on the hero through the headless pointer, for the
// autoplay and for tests. A gesture is a few frames long: a press on the hero, several moves,
// a release. Every point is worked out in the frame it is sent, from where the hero and the
// floor stand then, and turned into screen pixels by the main camera.
//
// It is an engine service fed by the frame itself (a step in the events phase), so it plays
// the same under a test's Harness and under the application's frame loop: start a gesture,
// keep running frames, and wait until Busy() is false. Each event it sends is applied by the
// InputDriver on the next frame, as a device would deliver it. Do not queue other pointer
// events on the InputDriver while a gesture plays.

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class FloorEnemy;
class HeroMain;

class HeroGestures : public platform::Service {
public:
    // Moves between the press and the release of a drag.
    static constexpr int DRAG_MOVES = 6;
    // How far the finger first rises on a drag, world units: enough for the hero's touch to be
    // read as a drag rather than a flick even when a piece stands on his floor.
    static constexpr float LIFT = 1.0f;

    explicit HeroGestures(platform::Engine& engine);
    static HeroGestures& Get() { return platform::Engine::Current().GetService<HeroGestures>(); }

    // Press on the hero, rise a little, move over the floor and let go there. The floor is
    // followed if it moves meanwhile.
    bool DragTo(FloorEnemy* floor);
    // The same, letting go at a world point (over empty space, say).
    bool DragTo(platform::Vector2 worldPoint);
    // Press on the hero and move right past his flick distance, then let go.
    bool Flick();
    // Press on the hero and let go at once.
    bool Tap();

    // A gesture is still being played (or its last event not yet applied).
    bool Busy() const;
    // Stops the gesture; a finger still down is lifted where it is.
    void Cancel();

private:
    enum class Kind { None, Drag, Flick, Tap };
    // Starts a gesture of `frames` events and sends its press now; false (logged) when there
    // is no hero or camera to aim with, or a gesture is already playing.
    bool Begin(Kind kind, int frames, const char* what);
    void Step();
    void SendNext();
    // The world point the finger is at for event `index` of the gesture (a drag heads for
    // target_, which SendNext has just brought up to date).
    platform::Vector2 PointAt(int index) const;
    platform::Vector2 DragTarget() const;
    bool ToScreen(platform::Vector2 world, platform::Vector2& screen) const;

    Kind kind_ = Kind::None;
    int frames_ = 0;  // events in the gesture: the press first, the release last
    int next_ = 0;    // the next event to send
    platform::Ref<FloorEnemy> floor_;
    platform::Vector2 start_;   // the press, on the hero
    platform::Vector2 target_;  // where a drag lets go (kept when its floor goes)
    float flickDistance_ = 0;
    platform::Vector2 lastScreen_;
    bool pressed_ = false;
};
