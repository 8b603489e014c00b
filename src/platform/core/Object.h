/*
 * Defines the node that ties a transform, its components and a liveness handle together, with
 * lookups that find components by dynamic type. The lookups search one object, its subtree depth
 * first or its chain of parents, and pass over components marked for destruction. They return
 * borrowed pointers, as components_ is the owner. Tree position, scene and effective activity are
 * private, so they change only through methods and friends that keep them consistent.
 */
#pragma once
// Object: a named node of a scene with a transform and an ordered list of components.
// Objects are created only by the engine (Scene::Create, CreateChild, Instantiate).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class Object {
public:
    ~Object();
    // Parents and scenes hold the address of transform_, so an object must stay where it was
    // built.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Handle GetHandle() const { return handle_; }
    int GetInstanceID() const { return instanceId_; }
    Scene* scene() const { return scene_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    // The object's own switch; activeInHierarchy also takes the parents into account, so this can
    // be true while the object is inactive.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool isTemplate() const { return isTemplate_; }
    bool IsDestroying() const { return destroying_; }

    // A new child in the same scene (or template store) as this object.
    Object* CreateChild(const std::string& childName);

    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Unlike the lookups, this list still includes components marked for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Takes effect at the end of the frame; the target stops receiving callbacks at once.
    static void Destroy(Object* target);
    static void Destroy(Component* target);
    static void DestroyImmediate(Object* target);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(Object* target);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    Object(Scene* scene, std::string name, bool isTemplate);

    Component* Attach(std::unique_ptr<Component> component);
    void Reparent(Object* newParent);
    // This object and every one below it now belong to `scene`.
    void SetSceneOfTree(Scene* scene);
    std::vector<Transform*>& SiblingsOfRoot();
    // Recomputes the effective state from the parent's and passes a change on to the children.
    void RefreshActive(bool parentActive);

    Transform transform_;
    Handle handle_;
    int instanceId_ = 0;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    // Cached by RefreshActive. It starts false, so the first refresh that yields true counts as a
    // change and activates the components.
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    // Once set, RefreshActive can only turn the object off, and further Destroy calls are ignored.
    bool destroying_ = false;
    size_t arenaIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    // T needs a default constructor. On an active object Attach activates the component before the
    // caller gets the pointer; open an ActivationBatch to set fields first.
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* Object::GetComponent() const {
    // Runs in the order of attachment, so the first match wins. T may also be a base class or an
    // interface, thanks to dynamic_cast.
    for (const auto& c : components_)
        if (!c->destroying_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void Object::GetComponents(std::vector<T*>& out) const {
    // Appends to `out` without clearing it, which GetComponentsInChildren relies on to collect a
    // whole subtree.
    for (const auto& c : components_)
        if (!c->destroying_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    // Templates are let through because they are never active, and a search inside one would
    // otherwise find nothing.
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    // The object itself comes before its children, and each child's subtree is finished before the
    // next sibling.
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Checked again at every level, so an inactive branch is skipped while its active siblings are
    // still searched.
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
        child->gameObject()->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Object::GetComponentInParent() const {
    // Starts at this object, not its parent, and ignores activity, so a component on an inactive
    // ancestor is found too.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // owner_ is set by Attach, so a lookup made earlier, such as in a component's constructor,
    // yields null.
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

inline Transform& Component::transform() const {
    // Needs an attached component, as there is no null result to fall back on.
    return owner_->transform();
}

}  // namespace platform
