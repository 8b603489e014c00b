/*
 * Tracks copies through references that read null once an object is gone. TakeWaiting and
 * RemoveSpawn only take entries out; the caller files the copy in the other list. Dead entries
 * linger, so the counts can exceed what the Collect methods return.
 */
#include "foundation/pool/ObjectPool.h"

#include <algorithm>

using platform::Object;

ObjectPool::ObjectPool(Object* templ, Object* parent) : template_(templ), parent_(parent) {}

platform::Transform* ObjectPool::Parent() const {
    Object* parent = parent_.Get();
    return parent ? &parent->transform() : nullptr;
}

Object* ObjectPool::TakeWaiting() {
    while (!recycles.empty()) {
        Object* copy = recycles.front().Get();
        recycles.pop_front();
        if (copy && !copy->IsDestroying()) return copy;  // destroyed meanwhile: skipped
    }
    return nullptr;
}

bool ObjectPool::RemoveSpawn(const Object* copy) {
    // Needs a non-null copy: a dead entry also reads null and would match. Erasing keeps hand-out
    // order.
    auto it = std::find_if(spawns.begin(), spawns.end(),
                           [copy](const platform::Ref<Object>& r) { return r.Get() == copy; });
    if (it == spawns.end()) return false;
    spawns.erase(it);
    return true;
}

void ObjectPool::DestroyCopies() {
    // Both lists are emptied first: destroy handlers may look at the pool.
    auto handedOut = std::move(spawns);
    auto waiting = std::move(recycles);
    // A moved-from container has unspecified contents, so clearing is what guarantees both lists
    // are empty.
    spawns.clear();
    recycles.clear();
    for (auto& r : handedOut)
        Object::Destroy(r.Get());
    for (auto& r : waiting)
        Object::Destroy(r.Get());
}

void ObjectPool::CollectSpawned(std::vector<Object*>& out) const {
    for (auto& r : spawns)
        if (Object* o = r.Get()) out.push_back(o);
}

void ObjectPool::CollectRecycled(std::vector<Object*>& out) const {
    for (auto& r : recycles)
        if (Object* o = r.Get()) out.push_back(o);
}
