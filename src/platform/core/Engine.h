#pragma once
// Engine: owns every object, the scenes, the engine services, and runs one frame in a fixed
// order of phases. One engine exists at a time; the game and tests reach it through Current().

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace platform {

// The phases of one frame, in the order they run.
enum class Phase {
    Events,      // platform events: pointer, keys, focus, pause, quit
    Clocks,      // time advances
    Start,       // Start of new components
    Update,      // Update
    Routines,    // routines resume
    Tweens,      // tweens advance
    Animation,   // skeleton animation states and their callbacks
    Physics,     // triggers, ragdolls
    LateUpdate,  // LateUpdate
    Render,      // drawing
    EndOfFrame,  // end-of-frame waits, deferred destroys, scene switch
    Count
};

// An engine-wide facility (tweens, routines, rendering, ...) created on first use.
class Service {
public:
    virtual ~Service() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    // Scenes
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    bool HasScene(int index) const;
    // Both complete at the next frame boundary; the active scene changes then.
    void LoadScene(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    Scene& TemplateStore() { return *templates_; }

    // One frame of `realDeltaSeconds` of wall time.
    void Frame(double realDeltaSeconds);
    void AddStep(Phase phase, std::function<void()> step);
    bool InPhase(Phase p) const { return phase_ == p; }
    // The engine is being destroyed: objects get their last OnDisable/OnDestroy now, and
    // nothing should start work that outlives the call.
    bool TearingDown() const { return tearingDown_; }

    template <class S>
    S& GetService();

    // The first active object (scenes in load order, then the persistent scene) carrying a
    // component of type T, and that component.
    template <class T>
    T* FindFirstObjectOfType();
    Object* FindObject(const std::string& name);

    // Application notifications, sent to the components of active objects.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    // Ends the session as the platform's own quit does: components hear OnApplicationQuit
    // (unless a quit was already under way), then the frame loop stops.
    void Quit() {
        if (!quitRequested_) SendApplicationQuit();
        RequestQuit();
    }
    bool quitRequested() const { return quitRequested_; }

    // While a batch is open, Awake/OnEnable of new or activated objects wait until it closes,
    // so a builder can set fields before the components wake (as a loaded scene would).
    void BeginActivationBatch() { ++batchDepth_; }
    void EndActivationBatch();

    size_t objectCount() const { return arena_.size(); }
    // Used by Instantiate: adds a cloned component, waking it like AddComponent would.
    Component* AttachClone(Object* obj, std::unique_ptr<Component> c) {
        return obj->Attach(std::move(c));
    }

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    Object* NewObject(Scene* scene, const std::string& name, bool isTemplate);
    void ActivateComponents(Object* obj);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void StopRoutinesOf(Component* c);
    void QueueActivation(Object* obj);
    void MarkDestroy(Object* obj);
    void MarkDestroy(Component* c);
    void DestroyNow(Object* obj);
    void FlushDestroys();
    void SwitchScene();
    void RunStarts();
    void ForEachActiveComponent(const std::function<void(Component*)>& fn);
    template <class T>
    T* FindIn(Transform* t);

    struct CallList {
        std::vector<Component*> items;
        bool dirty = false;
        void Add(Component* c, int& slot);
        void Remove(int& slot);
        void Compact(int Component::*slotField);
    };

    static inline Engine* current_ = nullptr;
    std::vector<std::unique_ptr<Object>> arena_;
    std::vector<std::unique_ptr<Scene>> loaded_;  // scene loaded by index (one at a time)
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    Scene* active_ = nullptr;
    struct SceneEntry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> sceneEntries_;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;

    // A deque: a step added while steps run (a service made on first use) leaves the running
    // one where it is.
    std::deque<std::function<void()>> steps_[static_cast<int>(Phase::Count)];
    std::vector<std::unique_ptr<Service>> services_;
    static inline int serviceTypeCount_ = 0;
    template <class S>
    static int ServiceSlot() {
        static const int slot = serviceTypeCount_++;
        return slot;
    }

    CallList updates_;
    CallList lateUpdates_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> activationQueue_;
    std::vector<Ref<Object>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int batchDepth_ = 0;
    Phase phase_ = Phase::Count;
    bool iteratingUpdates_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
};

template <class S>
S& Engine::GetService() {
    int slot = ServiceSlot<S>();
    if (slot >= static_cast<int>(services_.size())) services_.resize(slot + 1);
    if (!services_[slot]) services_[slot] = std::make_unique<S>(*this);
    return static_cast<S&>(*services_[slot]);
}

template <class T>
T* Engine::FindIn(Transform* t) {
    Object* o = t->gameObject();
    if (!o->activeInHierarchy() || o->IsDestroying()) return nullptr;
    if (T* c = o->GetComponent<T>()) return c;
    for (Transform* child : t->children())
        if (T* c = FindIn<T>(child)) return c;
    return nullptr;
}

template <class T>
T* Engine::FindFirstObjectOfType() {
    for (auto& scene : loaded_)
        for (Transform* root : scene->roots_)
            if (T* c = FindIn<T>(root)) return c;
    for (Transform* root : persistent_->roots_)
        if (T* c = FindIn<T>(root)) return c;
    return nullptr;
}

// Opens an activation batch for the lifetime of the scope.
class ActivationBatch {
public:
    ActivationBatch() { Engine::Current().BeginActivationBatch(); }
    ~ActivationBatch() { Engine::Current().EndActivationBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace platform
