#pragma once
// Component: the unit of behaviour attached to an object. The engine drives it through the
// life-cycle calls below; Cloneable<> gives every concrete class its copy for Instantiate.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Handle.h"

namespace platform {

class Object;
class Transform;
class Routine;
using RoutineId = uint64_t;

class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    Object* gameObject() const { return owner_; }
    Transform& transform() const;
    Handle GetHandle() const { return handle_; }
    int GetInstanceID() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Marked for destruction (its object or itself); takes effect at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component and stop when its object becomes inactive or is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual std::unique_ptr<Component> Clone() const = 0;

    // Life cycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Application notifications, delivered to the components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component();
    // A copy keeps the authored state only: never the owner, identity or life-cycle flags.
    Component(const Component& other);

private:
    friend class Object;
    friend class Engine;
    template <class D, class B>
    friend class Cloneable;

    Object* owner_ = nullptr;
    Handle handle_;
    int instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int routineCount_ = 0;
    friend class RoutineRunner;
};

// CRTP base that writes Clone() once for every concrete component class, and notes whether the
// class has an Update / LateUpdate at all so the frame loop never calls empty ones.
template <class D, class B = Component>
class Cloneable : public B {
public:
    Cloneable() { NoteOverrides(); }
    Cloneable(const Cloneable& other) : B(other) { NoteOverrides(); }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<D>(static_cast<const D&>(*this));
    }

private:
    void NoteOverrides() {
        Component& self = *this;
        self.wantsUpdate_ = !std::is_same_v<decltype(&D::Update), void (Component::*)()>;
        self.wantsLateUpdate_ = !std::is_same_v<decltype(&D::LateUpdate), void (Component::*)()>;
    }
};

}  // namespace platform
