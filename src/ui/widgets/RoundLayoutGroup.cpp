/*
 * Walks the children once, turning a running angle into a point on the circle for each. Layout
 * computes every position afresh from the fields, so calling it again does not add up rotations.
 */
#include "ui/widgets/RoundLayoutGroup.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/screen/RectTransform.h"

namespace Vesko::Engine::UI {

void RoundLayoutGroup::SetRotateAngle(float value) {
    rotateAngle = value;
    Layout();
}

void RoundLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    Layout();
}

void RoundLayoutGroup::Layout() {
    if (!gameObject()) return;
    if (auto* self = GetComponent<platform::RectTransform>()) self->Refresh();
    const float step = clockwise ? -childSpace : childSpace;
    const float groupStep = clockwise ? -groupSpace : groupSpace;
    float angle = startAngle + rotateAngle;
    int i = 0;
    for (platform::Transform* t : transform().children()) {
        platform::Object* child = t->gameObject();
        auto* rt = child->IsDestroying() ? nullptr : child->GetComponent<platform::RectTransform>();
        if (!rt) continue;  // not a screen element: skipped without moving the angle
        rt->SetPivot({0.5f, 0.5f});
        // With both anchors at one point, the size delta is the child's full size.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(cellSize);
        const float radians = angle * platform::Mathf::Deg2Rad;
        // Measured from the group's pivot: the local position, as the layout keeps it.
        t->localPosition = {std::cos(radians) * radius, std::sin(radians) * radius, 0};
        ++i;
        angle += step;
        // With childSpace 30, groupMember 2 and groupSpace 10, the children stand at 0, 30, 70 and
        // 100 degrees from the start.
        if (groupMember >= 1 && i % groupMember == 0) angle += groupStep;
    }
}

}  // namespace Vesko::Engine::UI
