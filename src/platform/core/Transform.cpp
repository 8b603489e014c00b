/*
 * Turns local poses into world poses and back along a tree of transforms. Only local values are
 * authoritative: world maps are multiplied down the parent chain and cached per node, while world
 * angles and scales are gathered by walking up the parents. The world setters convert into local
 * values under the current parent, and reparenting relies on them to hold a pose.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace platform {

// The right operand applies first, so parent * local takes a local point to the world. With a
// parent scaled by 2 at x = 10, a child at x = 3 lands at 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = tz + o.tz;
    return r;
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; the tiny divisor keeps the divisions below
    // from being by zero.
    if (det == 0) det = 1e-12f;
    Affine r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Affine Affine::TRS(Vector3 p, float degrees, Vector3 s) {
    float rad = degrees * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, p.z};
}

Handle Transform::GetHandle() const {
    return owner_->GetHandle();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_->SiblingsOfRoot();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : owner_->SiblingsOfRoot();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // Clamping lets a caller pass a huge index to mean the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" finds the same as "a/b", and an empty path returns
        // this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->owner_->name == part) {
                next = c;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

const Affine& Transform::LocalToWorld() const {
    // The parent is refreshed first, because that may give it a new stamp, which the next line
    // reads.
    const Affine* parentWorld = parent_ ? &parent_->LocalToWorld() : nullptr;
    const uint64_t parentStamp = parent_ ? parent_->worldStamp_ : 0;
    if (worldStamp_ != 0 && parentStamp == worldOfParentStamp_ &&
        localPosition == worldOfPosition_ && localRotation == worldOfRotation_ &&
        localScale == worldOfScale_)
        return world_;
    Affine local = Affine::TRS(localPosition, localRotation, localScale);
    world_ = parentWorld ? *parentWorld * local : local;
    worldOfPosition_ = localPosition;
    worldOfRotation_ = localRotation;
    worldOfScale_ = localScale;
    worldOfParentStamp_ = parentStamp;
    // A fresh stamp no longer matches the one the children kept, so they recompute when next read;
    // nothing is pushed down to them.
    worldStamp_ = ++lastWorldStamp_;
    return world_;
}

Vector3 Transform::GetPosition() const {
    return parent_ ? parent_->LocalToWorld().Apply(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->WorldToLocal().Apply(world) : world;
}

float Transform::GetRotation() const {
    return parent_ ? parent_->GetRotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->GetRotation() : worldDegrees;
}

Vector3 Transform::GetLossyScale() const {
    if (!parent_) return localScale;
    Vector3 p = parent_->GetLossyScale();
    return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before the move, since these getters go through the current parent.
    Vector3 worldPos = GetPosition();
    float worldRot = GetRotation();
    Vector3 worldScale = GetLossyScale();
    owner_->Reparent(newParent ? newParent->owner_ : nullptr);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        if (parent_) {
            Vector3 p = parent_->GetLossyScale();
            // A world scale of 6 under a parent scale of 2 gives local 3; under a zero parent
            // scale the world value is kept undivided.
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            localScale = {div(worldScale.x, p.x), div(worldScale.y, p.y), div(worldScale.z, p.z)};
        } else {
            localScale = worldScale;
        }
    }
}

}  // namespace platform
