/*
 * Moves the camera only while the hero is dead and his ragdoll has been thrown. Each frame works
 * out the needed shift afresh from the current view and the root body, and velocity carries the
 * easing from one frame to the next.
 */
#include "level/HeroFallCamera.h"

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/HeroRagdoll.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

platform::Vector2 HeroFallCamera::ShiftToKeep(const platform::Rect& view,
                                              platform::Vector2 root) const {
    // The view moves the opposite way to the span it must hold.
    using platform::Mathf::ShiftInside;
    // With the default margin, a view from x 0 to 10 and a root at x 12 give the span 10.5 to
    // 13.5. It sticks out by 3.5, so the view moves right by 3.5.
    return {-ShiftInside(view.xMin(), view.xMax(), root.x - margin, root.x + margin),
            -ShiftInside(view.yMin(), view.yMax(), root.y - margin, root.y + headroom)};
}

void HeroFallCamera::LateUpdate() {
    GamePlayManager* manager = SceneLookup::Find(managerCache);
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    HeroRagdoll* ragdoll = hero ? hero->Hr_Ragdoll() : nullptr;
    auto* camera = GetComponent<platform::Camera>();
    if (!ragdoll || !ragdoll->Thrown() || hero->STTHero() != HeroMain::Status::DIE || !camera) {
        // Without this the next fall would start with the speed left over from the last one.
        velocity = {};
        return;
    }
    platform::Vector2 shift = ShiftToKeep(camera->WorldRect(), ragdoll->RootPosition());
    // A zero shift alone does not end the move: remaining velocity still has to be eased out, or
    // the camera would stop with a jerk.
    if (shift.x == 0 && shift.y == 0 && velocity == platform::Vector3()) return;
    platform::Transform& t = transform();
    platform::Vector3 at = t.GetPosition();
    platform::Vector3 to{at.x + shift.x, at.y + shift.y, at.z};
    t.SetPosition(
        platform::Mathf::SmoothDamp(at, to, velocity, smoothTime, platform::Time::deltaTime()));
}
