#pragma once
// What a fixture of the ragdoll world stands for: a ragdoll part, a solid collider's static
// copy, or (both empty) the ground. Stored in each fixture's user data.

namespace platform {

class Collider2D;
class Ragdoll;

struct BodyTag {
    Ragdoll* ragdoll = nullptr;
    int part = -1;
    Collider2D* collider = nullptr;
};

}  // namespace platform
