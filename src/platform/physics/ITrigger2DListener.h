#pragma once
// Implemented by components that want to know when a collider of their object starts or stops
// overlapping another, where at least one of the two is a trigger. Each change of contact is
// reported exactly once, to every enabled listener on both objects.

namespace platform {

class Collider2D;

class ITrigger2DListener {
public:
    virtual ~ITrigger2DListener() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace platform
