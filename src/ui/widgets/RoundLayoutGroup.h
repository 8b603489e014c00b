#pragma once
// RoundLayoutGroup: places the children of its element on a circle (a spin wheel's prizes).
// Starting at `startAngle` + RotateAngle (degrees, counter-clockwise from the right), each
// child is centred at `radius` from the group's pivot, sized `cellSize`, and the angle steps
// by `childSpace` (backwards when `clockwise`); after every `groupMember` children it steps
// once more by `groupSpace`. The layout is made when the group becomes active and whenever
// RotateAngle is set; the regular layout pass leaves the children where they are.

#include "platform/core/Math.h"
#include "platform/screen/LayoutGroup.h"

namespace Vesko::Engine::UI {

class RoundLayoutGroup : public platform::Cloneable<RoundLayoutGroup, platform::LayoutGroup> {
public:
    platform::Vector2 cellSize;
    float childSpace = 0;  // degrees between neighbours
    bool clockwise = false;
    float radius = 0;
    float startAngle = 0;  // degrees
    int groupMember = 1;   // children per group; below 1, no group steps
    float groupSpace = 0;  // degrees added after each group

    float RotateAngle() const { return rotateAngle; }
    void SetRotateAngle(float value);

    // Places the children now.
    void Layout();

    void SetLayout(platform::RectTransform&) override {}
    platform::Vector2 PreferredSize(platform::RectTransform&) override { return {}; }
    void OnEnable() override;

private:
    float rotateAngle = 0;  // degrees
};

}  // namespace Vesko::Engine::UI
