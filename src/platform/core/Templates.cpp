/*
 * Deep-copies object trees and serves named templates to copy from. Instantiate picks the target
 * scene, has CopyTree rebuild objects, components and children depth first, then attaches the
 * result to the requested parent. Templates::Get answers from the registered or already built
 * objects first, and runs a builder only when none of them is alive.
 */
#include "platform/core/Templates.h"

#include "platform/system/Log.h"

namespace platform {

namespace {

Object* CopyTree(const Object* src, Scene& scene, Transform* parent) {
    Object* copy = scene.Create(src->name);
    copy->SetActive(src->activeSelf());
    copy->tag = src->tag;
    copy->layer = src->layer;
    // Attached before its local values are written, so the source's local pose lands unchanged
    // under the new parent.
    if (parent) copy->transform().SetParent(parent, false);
    const Transform& st = src->transform();
    Transform& ct = copy->transform();
    ct.localPosition = st.localPosition;
    ct.localRotation = st.localRotation;
    ct.localScale = st.localScale;
    for (const auto& c : src->components()) {
        // Components and children already being destroyed are left out, so the copy can have fewer
        // of them than the source.
        if (c->IsDestroying()) continue;
        Engine::Current().AttachClone(copy, c->Clone());
    }
    for (Transform* child : st.children())
        if (!child->gameObject()->IsDestroying()) CopyTree(child->gameObject(), scene, &ct);
    return copy;
}

}  // namespace

Object* Instantiate(const Object* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("[Instantiate] The object to copy is empty");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    Scene& scene = parent ? *parent->gameObject()->scene() : engine.ActiveScene();
    ActivationBatch batch;  // the copy wakes only once it is whole
    Object* copy = CopyTree(original, scene, nullptr);
    // Attached only after the whole tree is copied: if parent lies inside original, CopyTree would
    // otherwise meet its own copy among the children. Until here the copy is a root, so its local
    // values are its world pose. Local x 2 under an unscaled, unrotated parent at x 10 ends at
    // world 12, or stays at 2 when worldPositionStays is set.
    if (parent) copy->transform().SetParent(parent, worldPositionStays);
    return copy;
}

Object* Instantiate(const Object* original, Vector3 position, float rotation, Transform* parent) {
    // Spans the inner call as well, so the world pose is set before the copy wakes.
    ActivationBatch batch;
    Object* copy = Instantiate(original, parent, false);
    if (copy) {
        copy->transform().SetPosition(position);
        copy->transform().SetRotation(rotation);
    }
    return copy;
}

Object* Templates::Create(const std::string& name) {
    return Engine::Current().TemplateStore().Create(name);
}

void Templates::Register(const std::string& name, Object* templ) {
    Self().byName_[name] = templ;
}

// A live template already stored under this name stays in use; the new builder runs only once that
// one is gone.
void Templates::RegisterBuilder(const std::string& name, Builder builder) {
    Self().builders_[name] = std::move(builder);
}

Object* Templates::Get(const std::string& name) {
    Templates& self = Self();
    auto it = self.byName_.find(name);
    // The Ref reads empty after its object is destroyed, so a lost template falls through to its
    // builder and is made again.
    if (it != self.byName_.end() && it->second) return it->second.Get();
    auto b = self.builders_.find(name);
    if (b == self.builders_.end() || !b->second) return nullptr;
    Object* built = b->second();
    // A null result is not stored, so the next Get runs the builder again.
    if (built) self.byName_[name] = built;
    return built;
}

bool Templates::Has(const std::string& name) {
    Templates& self = Self();
    auto it = self.byName_.find(name);
    return (it != self.byName_.end() && it->second) || self.builders_.count(name) > 0;
}

}  // namespace platform
