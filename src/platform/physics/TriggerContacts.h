#pragma once
// Trigger contacts: each step finds the overlapping pairs (at least one collider a trigger,
// both in the same space) and compares them with the last step's, reporting every enter and
// exit once to the ITrigger2DListener components of both objects.
//
// A collider that stops taking part (disabled, its object deactivated or destroyed) reports
// the exits of its open contacts at once, while both colliders still exist, so no listener is
// ever handed a collider that is gone.

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class Collider2D;

class TriggerContacts {
public:
    void Step(const std::vector<Collider2D*>& colliders);
    void Forget(Collider2D* collider);
    // Pairs in contact since the last step.
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    bool InContact(const Collider2D* a, const Collider2D* b) const;

private:
    struct Pair {
        uint64_t key = 0;  // both serials, the smaller first: identifies the pair
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
    };
    struct Event {
        uint64_t key = 0;
        Ref<Collider2D> a, b;
        bool enter = false;
        bool done = false;
        bool exitPending = false;  // a collider left while this enter was being delivered
        int sidesStarted = 0;      // 0 pending, 1 delivering to a, 2 delivering to b
    };
    struct Entry {
        Collider2D* collider;
        ColliderShape shape;
    };
    struct Delivery {
        Ref<Collider2D> a, b;
        int firstSide, endSide;
    };

    static Pair MakePair(Collider2D* x, Collider2D* y);
    void FindOverlaps();
    void Run(size_t eventIndex);
    static void Notify(Collider2D* self, Collider2D* other, bool enter);
    static void NotifyExit(const Delivery& d);

    std::vector<Entry> entries_;  // colliders of this step, sorted by left edge
    std::vector<Pair> contacts_;  // pairs in contact, sorted by key
    std::vector<Pair> next_;      // this step's pairs while comparing
    std::vector<Event> events_;   // changes of this step, delivered in order
};

}  // namespace platform
