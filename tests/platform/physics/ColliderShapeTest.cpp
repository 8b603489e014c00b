// Overlap of world shapes: the cases where bounds meet but the shapes do not are the ones
// that catch a wrong separating axis or a wrong corner distance.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ColliderShape.h"

using namespace platform;

namespace {

// A w x h rectangle turned by `degrees` about its centre.
ColliderShape Rect(Vector2 c, float w, float h, float degrees = 0) {
    float r = degrees * Mathf::Deg2Rad;
    Vector2 x{std::cos(r), std::sin(r)}, y{-std::sin(r), std::cos(r)};
    return ColliderShape::Box(c, x * (w / 2), y * (h / 2));
}

}  // namespace

TEST(ColliderShapeTest, OverlapsMatchTheShapesNotTheirBounds) {
    struct Case {
        const char* name;
        ColliderShape a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes side by side, apart", Rect({0, 0}, 2, 2), Rect({2.1f, 0}, 2, 2), false},
        {"boxes sharing an edge", Rect({0, 0}, 2, 2), Rect({2, 0}, 2, 2), true},
        // A diamond next to a square's corner: bounds meet, shapes do not.
        {"diamond off a corner", Rect({0, 0}, 2, 2), Rect({2.2f, 2.2f}, 2, 2, 45), false},
        {"diamond tip into a side", Rect({0, 0}, 2, 2), Rect({2.3f, 0}, 2, 2, 45), true},
        {"circle off a corner", Rect({0, 0}, 2, 2), ColliderShape::Circle({1.6f, 1.6f}, 0.8f),
         false},
        {"circle on a corner", Rect({0, 0}, 2, 2), ColliderShape::Circle({1.5f, 1.5f}, 0.8f), true},
        {"circle inside a box", Rect({0, 0}, 4, 4), ColliderShape::Circle({0.5f, 0}, 0.1f), true},
        {"circle against a turned box's side", Rect({0, 0}, 2, 2, 45),
         ColliderShape::Circle({1.9f, 0}, 0.5f), true},
        {"circles apart", ColliderShape::Circle({0, 0}, 1), ColliderShape::Circle({1.5f, 1.5f}, 1),
         false},
        {"circles overlapping", ColliderShape::Circle({0, 0}, 1),
         ColliderShape::Circle({1.4f, 1.4f}, 1), true},
        {"flat box meets nothing", Rect({0, 0}, 2, 0), Rect({0, 0}, 2, 2), false},
        // A parent's uneven scale under a turn shears a box into a parallelogram.
        {"sheared box, corner gap", ColliderShape::Box({0, 0}, {1, 0}, {1, 1}),
         Rect({-1.8f, 1.5f}, 1, 1), false},
        {"sheared box, slanted side", ColliderShape::Box({0, 0}, {1, 0}, {1, 1}),
         Rect({0.5f, 1.2f}, 1, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap);
    }
}
