#pragma once
// The build plan of a ragdoll: boxes laid out in the figure's local space (the space of the
// object carrying the Ragdoll), each but the root hanging from a parent part by a hinge.
// A skeleton makes one from its bones; simple figures write one by hand.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct RagdollPart {
    std::string name;
    std::string parent;  // the part this one hangs from; ignored for the first part (the root)
    Vector2 size{0.5f, 0.5f};  // box width and height
    Vector2 position;          // box centre
    float rotation = 0;        // box angle, degrees counter-clockwise
    Vector2 anchor;            // hinge point shared with the parent
    // How far the part may turn against its parent, degrees from the pose it starts in.
    float lowerAngle = -45;
    float upperAngle = 45;
    float density = 1;  // mass per unit of area
};

struct RagdollDescription {
    // Empty: the figure is thrown as one 1 x 1 box centred on its object.
    std::vector<RagdollPart> parts;
    float friction = 0.6f;
    float restitution = 0.1f;  // bounce, 0..1
    float linearDamping = 0.05f;
    float angularDamping = 0.5f;
};

}  // namespace platform
