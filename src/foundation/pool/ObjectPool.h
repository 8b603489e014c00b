#pragma once
// One pool of a pool manager: the ready copies of one template. Copies handed out are kept
// in hand-out order; waiting copies (inactive, under the parent) are reused first in, first out.

#include <deque>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

class ObjectPool {
public:
    ObjectPool(platform::Object* templ, platform::Object* parent);

    platform::Object* Template() const { return template_.Get(); }
    // Where waiting copies wait: the pool manager's own object.
    platform::Transform* Parent() const;

    int SpawnedCount() const { return static_cast<int>(spawns.size()); }
    int RecycledCount() const { return static_cast<int>(recycles.size()); }
    int ToltalCount() const { return SpawnedCount() + RecycledCount(); }

    // The oldest waiting copy that still exists, taken out of the queue; null when none is left.
    platform::Object* TakeWaiting();
    // Removes a handed-out copy; false when it was not handed out by this pool.
    bool RemoveSpawn(const platform::Object* copy);
    // Destroys every copy, handed out and waiting, and empties both lists.
    void DestroyCopies();
    // The copies that still exist, handed out first, then waiting.
    void CollectSpawned(std::vector<platform::Object*>& out) const;
    void CollectRecycled(std::vector<platform::Object*>& out) const;

    std::vector<platform::Ref<platform::Object>> spawns;
    std::deque<platform::Ref<platform::Object>> recycles;

private:
    platform::Ref<platform::Object> template_;
    platform::Ref<platform::Object> parent_;
};
