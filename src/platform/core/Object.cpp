/*
 * Keeps three things in step: the tree of transforms, the root lists of the scenes and each
 * object's effective active state. A transform is listed either among its parent's children or
 * among its scene's roots, and moving it means updating the list, the parent link and the scene
 * together. Activity changes flow down from RefreshActive, which has the engine wake or stop
 * components on the way. Creation and destruction are passed on to the current engine.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

namespace {
int nextInstanceId = 1;
}

Object::Object(Scene* scene, std::string objectName, bool isTemplate)
    : name(std::move(objectName)),
      transform_(this),
      handle_(HandleTable::Acquire()),
      instanceId_(nextInstanceId++),
      scene_(scene),
      isTemplate_(isTemplate) {}

Object::~Object() {
    // Cleared by hand so that component destructors run before the handle is released; left to
    // member destruction, they would run after it.
    components_.clear();
    HandleTable::Release(handle_);
}

Object* Scene::Create(const std::string& objectName) {
    return Engine::Current().NewObject(this, objectName, isTemplates_);
}

Object* Object::CreateChild(const std::string& childName) {
    Object* child = Engine::Current().NewObject(scene_, childName, isTemplate_);
    child->transform_.SetParent(&transform_, false);
    return child;
}

std::vector<Transform*>& Object::SiblingsOfRoot() {
    return scene_->roots_;
}

void Object::Reparent(Object* newParent) {
    Transform& t = transform_;
    // Picked before scene_ can change below, since a root has to leave the list of its old scene.
    auto& oldList = t.parent_ ? t.parent_->children_ : scene_->roots_;
    oldList.erase(std::remove(oldList.begin(), oldList.end(), &t), oldList.end());
    if (newParent) {
        // A child always lives in its parent's scene, and so does everything below it.
        if (scene_ != newParent->scene_) SetSceneOfTree(newParent->scene_);
        t.parent_ = &newParent->transform_;
        newParent->transform_.children_.push_back(&t);
    } else {
        t.parent_ = nullptr;
        scene_->roots_.push_back(&t);
    }
    // The new parent may differ in activity from the old one. A root counts as having an active
    // parent.
    RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

void Object::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_.parent_;
    RefreshActive(p ? p->owner_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
    // Templates never pass this test, so components in a template are not woken by it.
    bool now = parentActive && activeSelf_ && !isTemplate_ && !destroying_;
    // Children depend on this result and their own flags, so an unchanged result ends the walk
    // here.
    if (now == activeInHierarchy_) return;
    // Stored before any component is told, so a callback that reads the state or calls SetActive
    // works from the new value.
    activeInHierarchy_ = now;
    Engine& engine = Engine::Current();
    if (now) {
        engine.ActivateComponents(this);
    } else {
        for (auto& c : components_) {
            engine.DeactivateComponent(c.get());
            engine.StopRoutinesOf(c.get());
        }
    }
    // By index, without a copy (SetActive must not allocate): a callback that re-parents a
    // child only shifts the walk, and each child is checked to be ours still.
    for (size_t i = 0; i < transform_.children_.size(); ++i) {
        Transform* child = transform_.children_[i];
        // Passes the member rather than `now`, because a callback may have switched this object
        // again meanwhile.
        if (child->parent_ == &transform_) child->owner_->RefreshActive(activeInHierarchy_);
    }
}

Component* Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component just waits; RefreshActive activates it later.
    if (activeInHierarchy_) Engine::Current().ActivateComponent(c);
    return c;
}

void Object::Destroy(Object* target) {
    if (target && !target->destroying_) Engine::Current().MarkDestroy(target);
}

void Object::Destroy(Component* target) {
    if (target && !target->destroying_) Engine::Current().MarkDestroy(target);
}

void Object::DestroyImmediate(Object* target) {
    if (!target) return;
    Engine::Current().DestroyNow(target);
}

void Object::DontDestroyOnLoad(Object* target) {
    if (!target || target->isTemplate_) return;
    // Given a child, this moves the whole tree it belongs to.
    Object* root = target->transform_.root()->owner_;
    Scene* persistent = &Engine::Current().PersistentScene();
    if (root->scene_ == persistent) return;
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root->transform_), roots.end());
    persistent->roots_.push_back(&root->transform_);
    // The object stays a root, so its activity is unchanged and only the scene pointers need
    // updating.
    root->SetSceneOfTree(persistent);
}

void Object::SetSceneOfTree(Scene* scene) {
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = scene;
        for (Transform* c : o->transform_.children_)
            stack.push_back(c->owner_);
    }
}

}  // namespace platform
