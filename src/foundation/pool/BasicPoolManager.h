#pragma once
// The pool manager's operations, shared by the game's and the framework's manager (each on its
// own singleton base with its own IPoolable). Every operation is static, silent, and does
// nothing (null, false, 0, empty) when no pool manager is in the scene. Pools are keyed by the
// template's instance id; every copy handed out is remembered with its template's id, so a
// copy can be given back with nothing but itself.

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/pool/ObjectPool.h"
#include "platform/core/Engine.h"
#include "platform/core/Templates.h"

template <class Self, class SingletonBase, class Poolable>
class BasicPoolManager : public SingletonBase {
public:
    using Pool = ObjectPool;
    using Object = platform::Object;
    static constexpr int AUTO_POOL_CAPACITY = 4;

    BasicPoolManager() = default;
    // Pools are run-time state: a copy of the manager starts with none.
    BasicPoolManager(const BasicPoolManager& other) : SingletonBase(other) {}

    // Makes a pool of `capacity` waiting copies unless the template already has one.
    static void CreatePool(Object* templ, int capacity) {
        Self* manager = Manager();
        if (!manager || !templ) return;
        int id = templ->GetInstanceID();
        if (manager->pools.count(id)) return;
        Pool& pool = manager->pools.emplace(id, Pool(templ, manager->gameObject())).first->second;
        for (int i = 0; i < capacity; ++i) {
            Object* copy = MakeWaitingCopy(templ, pool.Parent());
            if (!copy) break;
            pool.recycles.emplace_back(copy);
        }
    }

    static bool IsPooled(const Object* templ) {
        Self* manager = Manager();
        return manager && templ && manager->pools.count(templ->GetInstanceID());
    }
    static bool IsPooling(const Object* target) {
        Self* manager = Manager();
        return manager && target && manager->templateIds.count(target->GetInstanceID());
    }
    static Object* GetTemplate(const Object* target) {
        Self* manager = Manager();
        if (!manager || !target) return nullptr;
        auto it = manager->templateIds.find(target->GetInstanceID());
        if (it == manager->templateIds.end()) return nullptr;
        Pool* pool = manager->FindPool(it->second);
        return pool ? pool->Template() : nullptr;
    }

    static int GetSpawnedCount(const Object* templ) {
        Pool* pool = PoolOf(templ);
        return pool ? pool->SpawnedCount() : 0;
    }
    static int GetRecycledCount(const Object* templ) {
        Pool* pool = PoolOf(templ);
        return pool ? pool->RecycledCount() : 0;
    }
    static int GetTotalCount(const Object* templ) {
        Pool* pool = PoolOf(templ);
        return pool ? pool->ToltalCount() : 0;
    }

    // The copies that still exist: handed out, waiting, or both (handed out first).
    static std::vector<Object*> GetAllSpawned(const Object* templ) {
        std::vector<Object*> out;
        if (Pool* pool = PoolOf(templ)) pool->CollectSpawned(out);
        return out;
    }
    static std::vector<Object*> GetAllRecycled(const Object* templ) {
        std::vector<Object*> out;
        if (Pool* pool = PoolOf(templ)) pool->CollectRecycled(out);
        return out;
    }
    static std::vector<Object*> GetAllPooling(const Object* templ) {
        std::vector<Object*> out;
        if (Pool* pool = PoolOf(templ)) {
            pool->CollectSpawned(out);
            pool->CollectRecycled(out);
        }
        return out;
    }

    // A ready copy of the template, active. With `autoPool` a template without a pool gets one
    // of AUTO_POOL_CAPACITY copies first; without a pool the copy is plain and untracked.
    static Object* Spawned(Object* templ, bool autoPool = true) {
        Self* manager = Manager();
        if (!manager || !templ) return nullptr;
        int id = templ->GetInstanceID();
        if (autoPool && !manager->pools.count(id)) CreatePool(templ, AUTO_POOL_CAPACITY);
        Pool* pool = manager->FindPool(id);
        if (!pool) return platform::Instantiate(templ);
        Object* copy = pool->TakeWaiting();
        // A dry pool grows by one; the new copy starts at the scene's top level.
        if (!copy) copy = platform::Instantiate(templ);
        if (!copy) return nullptr;
        copy->SetActive(true);
        // Activation ran the copy's own code, which may have changed the pools: look again.
        if (Pool* still = manager->FindPool(id)) still->spawns.emplace_back(copy);
        Notify(copy, &Poolable::OnSpawned);
        manager->templateIds[copy->GetInstanceID()] = id;
        return copy;
    }

    // Gives a handed-out copy back to its pool; anything else is destroyed.
    static void Recycle(Object* target) {
        if (!target) return;
        if (Self* manager = Manager()) {
            int copyId = target->GetInstanceID();
            auto it = manager->templateIds.find(copyId);
            if (it != manager->templateIds.end() && manager->FindPool(it->second)) {
                GiveBack(*manager, it->second, target);
                manager->templateIds.erase(copyId);
                return;
            }
        }
        Object::Destroy(target);
    }

    // Destroys every copy of the pool and removes the pool.
    static void DestroyPool(Object* templ) {
        Self* manager = Manager();
        if (!manager || !templ) return;
        auto it = manager->pools.find(templ->GetInstanceID());
        if (it == manager->pools.end()) return;
        Pool pool = std::move(it->second);
        manager->pools.erase(it);
        pool.DestroyCopies();
    }

    // Forgets and destroys every copy of the pool; the emptied pool stays registered.
    static void Destroy(Object* templ) {
        Pool* pool = PoolOf(templ);
        if (!pool) return;
        Self* manager = Manager();
        for (auto& r : pool->spawns)
            if (Object* o = r.Get()) manager->templateIds.erase(o->GetInstanceID());
        for (auto& r : pool->recycles)
            if (Object* o = r.Get()) manager->templateIds.erase(o->GetInstanceID());
        pool->DestroyCopies();
    }

    // Typed forms: act on the component's object.
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static void CreatePool(T* templ, int capacity) { CreatePool(ObjectOf(templ), capacity); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static void DestroyPool(T* templ) { DestroyPool(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static bool IsPooled(const T* templ) { return IsPooled(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static bool IsPooling(const T* target) { return IsPooling(ObjectOf(target)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static int GetSpawnedCount(const T* templ) { return GetSpawnedCount(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static int GetRecycledCount(const T* templ) { return GetRecycledCount(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static int GetTotalCount(const T* templ) { return GetTotalCount(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static void Destroy(T* templ) { Destroy(ObjectOf(templ)); }
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static void Recycle(T* target) { Recycle(ObjectOf(target)); }
    // Spawns the template component's object; the component of type T on the copy.
    template <class T>
    requires std::is_base_of_v<platform::Component, T>
    static T* Spawn(T* templ, bool autoPool = true) {
        Object* copy = Spawned(ObjectOf(templ), autoPool);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    std::unordered_map<int, Pool> pools;       // template instance id -> its pool
    std::unordered_map<int, int> templateIds;  // handed-out copy id -> template instance id

private:
    // The manager of the scene, found without logging when the slot is still empty.
    static Self* Manager() {
        if (Self::HasInstance()) return Self::Instance();
        if (platform::Engine::HasCurrent() &&
            platform::Engine::Current().FindFirstObjectOfType<Self>())
            return Self::Instance();
        return nullptr;
    }

    static Pool* PoolOf(const Object* templ) {
        Self* manager = Manager();
        return manager && templ ? manager->FindPool(templ->GetInstanceID()) : nullptr;
    }

    Pool* FindPool(int templateId) {
        auto it = pools.find(templateId);
        return it == pools.end() ? nullptr : &it->second;
    }

    template <class T>
    static Object* ObjectOf(const T* component) {
        return component ? component->gameObject() : nullptr;
    }

    // A copy that waits without ever having woken: made inside a batch and put to sleep
    // before the batch ends, so its components first wake when it is handed out.
    static Object* MakeWaitingCopy(Object* templ, platform::Transform* parent) {
        platform::ActivationBatch batch;
        Object* copy = platform::Instantiate(templ);
        if (!copy) return nullptr;
        copy->SetActive(false);
        if (parent) copy->transform().SetParent(parent, true);
        return copy;
    }

    static void GiveBack(Self& manager, int templateId, Object* copy) {
        copy->SetActive(false);
        Pool* pool = manager.FindPool(templateId);
        if (pool && pool->Parent()) copy->transform().SetParent(pool->Parent(), true);
        // Deactivation ran the copy's own code: look the pool up again.
        pool = manager.FindPool(templateId);
        if (!pool || !pool->RemoveSpawn(copy)) return;
        pool->recycles.emplace_back(copy);
        Notify(copy, &Poolable::OnRecycled);
    }

    // Every Poolable component of the copy and its children, inactive ones included.
    static void Notify(Object* copy, void (Poolable::*call)()) {
        std::vector<Poolable*> targets;
        copy->GetComponentsInChildren<Poolable>(targets, true);
        for (Poolable* p : targets)
            (p->*call)();
    }
};
