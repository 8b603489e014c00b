/*
 * Works out the label's position anew each frame in three steps: back to its home, along with the
 * flying figure if there is one, then into the view. The edge shift never enters the home, so
 * shifts do not add up and the label returns once there is room.
 */
#include "level/NumberInView.h"

#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"

platform::Vector2 NumberInView::ShiftInto(const platform::Rect& view, const platform::Rect& bounds,
                                          float margin) {
    if (!view.Overlaps(bounds)) return {};
    using platform::Mathf::ShiftInside;
    // With a view from -5 to 5, margin 0.1 and a label from 4.5 to 5.5, the right limit is 4.9 and
    // x shifts by -0.6.
    return {ShiftInside(view.xMin() + margin, view.xMax() - margin, bounds.xMin(), bounds.xMax()),
            ShiftInside(view.yMin() + margin, view.yMax() - margin, bounds.yMin(), bounds.yMax())};
}

void NumberInView::LateUpdate() {
    platform::TextRenderer* label = number.Get(this);
    if (!label || !label->gameObject()->activeInHierarchy()) return;
    platform::Transform& t = label->transform();
    if (!homeKnown || t.localPosition != placed) home = t.localPosition;
    homeKnown = true;

    // Where it belongs this frame: over the piece, or over the flying figure.
    t.localPosition = home;
    platform::SkeletonRagdoll* figure = ragdoll.Get(this);
    platform::Ragdoll* bodies = figure && figure->isActive() ? figure->ragdoll() : nullptr;
    if (bodies) {
        platform::Vector2 root = bodies->RootPosition();
        // Measured once per throw, with the label just put back home; measuring every frame would
        // cancel the following.
        if (!thrown) {
            platform::Vector3 at = t.GetPosition();
            overRoot = {at.x - root.x, at.y - root.y};
            thrown = true;
        }
        t.SetPosition({root.x + overRoot.x, root.y + overRoot.y, t.GetPosition().z});
    } else {
        thrown = false;
    }

    if (platform::Camera* camera = platform::Camera::main()) {
        platform::Vector2 shift = ShiftInto(camera->WorldRect(), label->Bounds(), margin);
        if (shift.x != 0 || shift.y != 0)
            t.SetPosition(t.GetPosition() + platform::Vector3(shift.x, shift.y, 0));
    }
    // Read back as a local position after both moves, so next frame's comparison does not take
    // this component's own shift for a new home.
    placed = t.localPosition;
}
