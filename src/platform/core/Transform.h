#pragma once
// Position, rotation and scale of an object relative to its parent, and the ordered children.
// Rotation is one angle in degrees about the screen's normal (the game is 2D); z is depth.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace platform {

class Object;

// A 2D affine map plus a depth offset: world = parent * local.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz};
    }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine TRS(Vector3 position, float degrees, Vector3 scale);
    // Maps the unit square onto the axis-aligned rectangle at (x, y) of size w x h.
    static Affine Rect(float x, float y, float w, float h) { return {w, 0, 0, h, x, y, 0}; }
    bool operator==(const Affine&) const = default;
};

class Transform {
public:
    explicit Transform(Object* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise
    Vector3 localScale = Vector3::One();

    Object* gameObject() const { return owner_; }
    Handle GetHandle() const;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

    // Worked out again only when a local value up the chain or a parent changed.
    const Affine& LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetRotation() const;  // world angle in degrees
    void SetRotation(float worldDegrees);
    Vector3 GetLossyScale() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }
    void Translate(Vector3 delta) { localPosition += delta; }

private:
    friend class Object;
    friend class Engine;
    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world transform as last worked out, the local values it was made from, and the
    // stamp of the parent's world it was made under. Stamps come from one counter, so a new
    // parent (even one at a freed parent's address) never matches the stamp kept.
    mutable Affine world_;
    mutable Vector3 worldOfPosition_;
    mutable float worldOfRotation_ = 0;
    mutable Vector3 worldOfScale_;
    mutable uint64_t worldStamp_ = 0;  // 0: not worked out yet
    mutable uint64_t worldOfParentStamp_ = 0;
    static inline uint64_t lastWorldStamp_ = 0;
};

}  // namespace platform
