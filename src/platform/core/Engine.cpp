/*
 * Runs the life cycle of objects and components frame by frame. An object enters the arena through
 * NewObject, and its components then pass through ActivateComponent, the start queue and RunStarts
 * before they reach the two call lists that Frame walks. Destruction is split: MarkDestroy
 * silences the target at once and queues it, and FlushDestroys runs the last callbacks and frees
 * it at the end of the frame. A scene change waits for that same point. Callbacks can re-enter
 * nearly all of this, so flags are set before a callback runs and state is checked again after it.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/input/Input.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"

namespace platform {

Engine::Engine() {
    assert(!current_ && "one engine at a time");
    // Set before the rest of the setup, so Current() already answers for everything below.
    current_ = this;
    persistent_.reset(new Scene(-1, "DontDestroyOnLoad", false));
    templates_.reset(new Scene(-2, "Templates", true));
    // Until a scene is loaded by index, objects go to an untitled scene.
    loaded_.emplace_back(new Scene(-1, "Untitled", false));
    active_ = loaded_.back().get();
    Time::Reset();
    Clock::ResetElapsed();
    Input::Reset();
}

Engine::~Engine() {
    // Raised before the first callback, so a handler that asks TearingDown() gets the right answer
    // throughout.
    tearingDown_ = true;
    // Every live object gets its OnDisable/OnDestroy, so listeners on static buses are removed.
    for (auto& scene : loaded_) {
        // Walks a copy, because DestroyNow erases each root from the scene's own list.
        std::vector<Transform*> roots = scene->roots_;
        for (Transform* r : roots)
            DestroyNow(r->gameObject());
    }
    std::vector<Transform*> roots = persistent_->roots_;
    for (Transform* r : roots)
        DestroyNow(r->gameObject());
    roots = templates_->roots_;
    for (Transform* r : roots)
        DestroyNow(r->gameObject());
    // Services go only after the objects, since destroying an object may still call on
    // RoutineRunner to stop its routines.
    services_.clear();
    arena_.clear();
    // Whatever the frames left unsaved is written once more on the way out.
    Prefs::Flush();
    if (Prefs::IsDirty()) Prefs::Save();
    // Cleared last: the callbacks above may use Current(), and only now may another engine be
    // constructed.
    current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ && "no engine");
    return *current_;
}

// The arena owns the object, and arenaIndex_ records its slot so that DestroyNow can find it
// without a search. A new object begins as a root of its scene. A template begins inactive, which
// keeps ActivateComponents from waking its components.
Object* Engine::NewObject(Scene* scene, const std::string& name, bool isTemplate) {
    auto obj = std::unique_ptr<Object>(new Object(scene, name, isTemplate));
    Object* raw = obj.get();
    raw->arenaIndex_ = arena_.size();
    arena_.push_back(std::move(obj));
    scene->roots_.push_back(&raw->transform_);
    raw->activeInHierarchy_ = !isTemplate;
    return raw;
}

// ---- life cycle ----

void Engine::QueueActivation(Object* obj) {
    activationQueue_.emplace_back(obj);
}

// Wakes the components in the order they were added. While a batch is open the whole object is
// queued instead, and EndActivationBatch comes back to it.
void Engine::ActivateComponents(Object* obj) {
    if (batchDepth_ > 0) {
        QueueActivation(obj);
        return;
    }
    // Index loop: Awake may add components to the same object.
    for (size_t i = 0; i < obj->components_.size(); ++i) {
        // Checked on each round, because the Awake or OnEnable just run may have deactivated the
        // object.
        if (!obj->activeInHierarchy_) return;
        ActivateComponent(obj->components_[i].get());
    }
}

// Brings one component as far as its state allows: Awake once in its life, even when it is
// disabled, then OnEnable if it is enabled and not already so. A component that has never started
// goes to the start queue; one that is re-enabled later returns straight to the call lists.
// Repeated calls are harmless because the flags record what has been done.
void Engine::ActivateComponent(Component* c) {
    Object* obj = c->owner_;
    if (!obj->activeInHierarchy_ || c->destroying_) return;
    if (batchDepth_ > 0) {
        QueueActivation(obj);
        return;
    }
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here does not run a second time.
        c->awoken_ = true;
        c->Awake();
        if (!obj->activeInHierarchy_ || c->destroying_) return;
    }
    if (c->enabled_ && !c->enabledState_) {
        c->enabledState_ = true;
        c->OnEnable();
        if (!c->enabledState_) return;  // disabled again from OnEnable
        // An unstarted component is kept off the call lists until RunStarts adds it, so Update
        // never comes before Start.
        if (!c->started_) {
            // startQueued_ survives a disable, so switching a component off and on before its
            // Start leaves a single queue entry.
            if (!c->startQueued_) {
                c->startQueued_ = true;
                startQueue_.emplace_back(c);
            }
        } else {
            if (c->wantsUpdate_) updates_.Add(c, c->updateSlot_);
            if (c->wantsLateUpdate_) lateUpdates_.Add(c, c->lateUpdateSlot_);
        }
    }
}

// Pairs each OnDisable with one earlier OnEnable. enabledState_ drops before the callback, so a
// nested call returns at once. started_ is left alone, which is why enabling the component again
// does not repeat Start.
void Engine::DeactivateComponent(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    updates_.Remove(c->updateSlot_);
    lateUpdates_.Remove(c->lateUpdateSlot_);
    c->OnDisable();
}

void Engine::StopRoutinesOf(Component* c) {
    // The count is tested first because GetService would otherwise create the runner merely to
    // stop nothing.
    if (c->routineCount_ > 0) GetService<RoutineRunner>().StopAll(c);
}

void Engine::EndActivationBatch() {
    // Only the outermost batch wakes anything. The depth is already zero in the loop below, so
    // ActivateComponents acts instead of queueing again. An object queued twice is harmless, as
    // its components' flags are set by then.
    if (--batchDepth_ > 0) return;
    // Objects queued in creation order: parents before their children.
    for (size_t i = 0; i < activationQueue_.size(); ++i) {
        Object* obj = activationQueue_[i].Get();
        if (obj && obj->activeInHierarchy_) ActivateComponents(obj);
    }
    activationQueue_.clear();
}

void Engine::RunStarts() {
    // The size is read again on each round, so a component enabled by another's Start is started
    // in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        // Cleared before the tests below, so a component skipped because it is disabled can queue
        // again when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->enabledState_ || c->destroying_) continue;
        c->started_ = true;
        c->Start();
        // Start may have disabled or destroyed its own component, which must then stay off the
        // lists.
        if (c->enabledState_ && !c->destroying_) {
            if (c->wantsUpdate_) updates_.Add(c, c->updateSlot_);
            if (c->wantsLateUpdate_) lateUpdates_.Add(c, c->lateUpdateSlot_);
        }
    }
    startQueue_.clear();
}

// slot is the component's own field holding its index in this list, or -1 when it is not listed.
// That makes adding twice a no-op and lets Remove work without a search.
void Engine::CallList::Add(Component* c, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items.size());
    items.push_back(c);
}

void Engine::CallList::Remove(int& slot) {
    if (slot < 0) return;
    // Leaves a hole instead of erasing, so a walk in progress keeps its indices; Frame skips null
    // entries until Compact closes them.
    items[slot] = nullptr;
    slot = -1;
    dirty = true;
}

// Closes the holes in order and rewrites the moved slots. With A, null, B the list becomes A, B
// and B's slot goes from 2 to 1. slotField selects the update or the late-update slot. It must not
// run during a walk, since entries move.
void Engine::CallList::Compact(int Component::*slotField) {
    if (!dirty) return;
    size_t out = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[out] = items[i];
        items[out]->*slotField = static_cast<int>(out);
        ++out;
    }
    items.resize(out);
    dirty = false;
}

// ---- destruction ----

void Engine::MarkDestroy(Object* obj) {
    // Marks the whole subtree, but only its top object is queued, because DestroyNow collects the
    // descendants itself. enabledState_ stays set so that OnDisable still runs later.
    std::vector<Object*> stack{obj};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        // Stops receiving frame callbacks at once; OnDisable/OnDestroy follow at frame end.
        for (auto& c : o->components_) {
            c->destroying_ = true;
            updates_.Remove(c->updateSlot_);
            lateUpdates_.Remove(c->lateUpdateSlot_);
            StopRoutinesOf(c.get());
        }
        for (Transform* t : o->transform_.children_)
            stack.push_back(t->owner_);
    }
    destroyObjects_.emplace_back(obj);
}

void Engine::MarkDestroy(Component* c) {
    c->destroying_ = true;
    updates_.Remove(c->updateSlot_);
    lateUpdates_.Remove(c->lateUpdateSlot_);
    StopRoutinesOf(c);
    destroyComponents_.emplace_back(c);
}

// Ends a whole subtree in separate passes: every OnDisable, then every OnDestroy, then the
// freeing. An OnDestroy handler can therefore still reach the other objects of the tree. Null, or
// an object its arena slot no longer holds, is ignored.
void Engine::DestroyNow(Object* obj) {
    if (!obj || obj->arenaIndex_ >= arena_.size() || arena_[obj->arenaIndex_].get() != obj) return;
    // Children first leave the hierarchy with their parent; callbacks run top-down.
    std::vector<Object*> order;
    std::vector<Object*> stack{obj};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        o->destroying_ = true;
        // Pushed in reverse, so siblings come off the stack in their own order.
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it)
            stack.push_back((*it)->owner_);
    }
    for (Object* o : order) {
        for (auto& c : o->components_) {
            updates_.Remove(c->updateSlot_);
            lateUpdates_.Remove(c->lateUpdateSlot_);
            StopRoutinesOf(c.get());
            DeactivateComponent(c.get());
        }
    }
    // A component that never had its Awake gets no OnDestroy either.
    for (Object* o : order)
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    // Detach the root of the destroyed tree, then free every object of it.
    Transform& t = obj->transform_;
    // A child is listed by its parent, a root by its scene. Links inside the tree need no such
    // care, as both ends are freed below.
    auto& list = t.parent_ ? t.parent_->children_ : obj->scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), &t), list.end());
    for (Object* o : order) {
        size_t idx = o->arenaIndex_;
        if (idx >= arena_.size() || arena_[idx].get() != o) continue;
        std::unique_ptr<Object> dying = std::move(arena_[idx]);
        // Fills the gap with the last object, so removal moves one entry only. Freeing slot 1 of 4
        // puts the object from slot 3 there, and its arenaIndex_ must follow.
        if (idx != arena_.size() - 1) {
            arena_[idx] = std::move(arena_.back());
            arena_[idx]->arenaIndex_ = idx;
        }
        arena_.pop_back();
        dying->transform_.children_.clear();
    }
}

void Engine::FlushDestroys() {
    // Destroy handlers may destroy more; loop until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapped out first, so handlers that destroy more add to an empty list instead of the one
        // being walked.
        comps.swap(destroyComponents_);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            Object* o = c->owner_;
            auto it = std::find_if(o->components_.begin(), o->components_.end(),
                                   [c](auto& p) { return p.get() == c; });
            if (it == o->components_.end()) continue;
            DeactivateComponent(c);
            if (c->awoken_) c->OnDestroy();
            // Searched again because the two callbacks may have added or removed components, which
            // invalidates the earlier iterator.
            it = std::find_if(o->components_.begin(), o->components_.end(),
                              [c](auto& p) { return p.get() == c; });
            if (it != o->components_.end()) o->components_.erase(it);
        }
        std::vector<Ref<Object>> objs;
        objs.swap(destroyObjects_);
        for (auto& o : objs)
            DestroyNow(o.Get());
    }
}

// ---- scenes ----

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its name and builder, so an index has one entry at most.
    for (auto& e : sceneEntries_)
        if (e.index == index) {
            e.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    sceneEntries_.push_back({index, std::move(name), std::move(builder)});
}

bool Engine::HasScene(int index) const {
    return std::any_of(sceneEntries_.begin(), sceneEntries_.end(),
                       [index](const SceneEntry& e) { return e.index == index; });
}

// Only records the request; Frame performs the switch after the destroys. A later request in the
// same frame replaces this one, and a negative index counts as no request.
void Engine::LoadScene(int index) {
    pendingScene_ = index;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
    pendingScene_ = index;
    auto op = std::make_shared<AsyncOperation>();
    pendingOps_.push_back(op);
    return op;
}

void Engine::SwitchScene() {
    int index = pendingScene_;
    // Cleared before any callback or the builder runs, so a load they request is kept for the end
    // of the next frame.
    pendingScene_ = -1;
    auto entry = std::find_if(sceneEntries_.begin(), sceneEntries_.end(),
                              [index](const SceneEntry& e) { return e.index == index; });
    if (entry == sceneEntries_.end()) {
        Log::Error(fmt::format("[Scene] No scene with index {} is registered", index));
        return;
    }
    // Everything not kept across loads goes, with its OnDisable/OnDestroy.
    for (auto& scene : loaded_) {
        std::vector<Transform*> roots = scene->roots_;
        for (Transform* r : roots)
            DestroyNow(r->gameObject());
    }
    // Destroys queued by those handlers must finish while the old scene exists, since DestroyNow
    // reaches into the object's scene to unlink a root.
    FlushDestroys();
    loaded_.clear();
    loaded_.emplace_back(new Scene(entry->index, entry->name, false));
    active_ = loaded_.back().get();
    SceneBuilder builder = entry->builder;  // the builder may register scenes
    {
        ActivationBatch batch;
        if (builder) builder(*active_);
    }
    // The batch has closed by now, so whoever sees isDone finds the new scene's active objects
    // awake; their Start still waits for the next frame.
    for (auto& op : pendingOps_) {
        op->isDone = true;
        op->progress = 1;
    }
    pendingOps_.clear();
}

Object* Engine::FindObject(const std::string& name) {
    std::vector<Transform*> stack;
    auto search = [&](Scene& s) -> Object* {
        stack.assign(s.roots_.rbegin(), s.roots_.rend());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            Object* o = t->owner_;
            // Skipping here also skips the children, so nothing below an inactive object is found.
            if (!o->activeInHierarchy_ || o->destroying_) continue;
            if (o->name == name) return o;
            for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
                stack.push_back(*it);
        }
        return nullptr;
    };
    for (auto& s : loaded_)
        if (Object* o = search(*s)) return o;
    return search(*persistent_);
}

// ---- frame ----

void Engine::AddStep(Phase phase, std::function<void()> step) {
    steps_[static_cast<int>(phase)].push_back(std::move(step));
}

void Engine::Frame(double realDeltaSeconds) {
    auto runSteps = [this](Phase p) {
        phase_ = p;
        auto& list = steps_[static_cast<int>(p)];
        // Reads the size each round, so a step added to the phase now running still gets its turn
        // in this frame.
        for (size_t i = 0; i < list.size(); ++i)
            list[i]();
    };
    Input::BeginFrame();
    runSteps(Phase::Events);
    phase_ = Phase::Clocks;
    Time::Advance(realDeltaSeconds);
    Clock::AdvanceElapsed(realDeltaSeconds);
    runSteps(Phase::Clocks);

    // Starts come before the Update walk takes its count, so a component started here gets its
    // first Update in this frame.
    phase_ = Phase::Start;
    RunStarts();
    runSteps(Phase::Start);

    phase_ = Phase::Update;
    // Components enabled during the pass wait for the next frame: walk the count at the start.
    size_t n = updates_.items.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = updates_.items[i]) c->Update();
    updates_.Compact(&Component::updateSlot_);
    runSteps(Phase::Update);

    runSteps(Phase::Routines);
    runSteps(Phase::Tweens);
    runSteps(Phase::Animation);
    runSteps(Phase::Physics);

    phase_ = Phase::LateUpdate;
    // Counted afresh, so a started component re-enabled since the Update walk gets its LateUpdate
    // already in this frame.
    n = lateUpdates_.items.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = lateUpdates_.items[i]) c->LateUpdate();
    lateUpdates_.Compact(&Component::lateUpdateSlot_);
    runSteps(Phase::LateUpdate);

    runSteps(Phase::Render);

    runSteps(Phase::EndOfFrame);
    FlushDestroys();
    // The flush may have left new holes. Those a scene switch makes below stay until the next
    // frame, whose walks pass over them.
    updates_.Compact(&Component::updateSlot_);
    lateUpdates_.Compact(&Component::lateUpdateSlot_);
    if (pendingScene_ >= 0) SwitchScene();
    Prefs::SaveIfDirty();
    // Count stands for no phase, so between frames InPhase is false for every real one.
    phase_ = Phase::Count;
}

// Gathers references first and calls afterwards, so fn may create or destroy objects freely. A
// component destroyed by an earlier call resolves to null and is skipped; one that was merely
// disabled is still called.
void Engine::ForEachActiveComponent(const std::function<void(Component*)>& fn) {
    std::vector<Ref<Component>> targets;
    auto collect = [&](Scene& s) {
        std::vector<Transform*> stack(s.roots_.rbegin(), s.roots_.rend());
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            Object* o = t->owner_;
            if (!o->activeInHierarchy_ || o->destroying_) continue;
            for (auto& c : o->components_)
                if (c->enabledState_) targets.emplace_back(c.get());
            for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
                stack.push_back(*it);
        }
    };
    for (auto& s : loaded_)
        collect(*s);
    collect(*persistent_);
    for (auto& r : targets)
        if (Component* c = r.Get()) fn(c);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachActiveComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachActiveComponent([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachActiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace platform
