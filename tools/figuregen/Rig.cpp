#include "Rig.h"

#include <cmath>

#include "JsonNumber.h"

namespace figuregen {

using platform::JsonValue;
using platform::Vector2;

namespace {

Vector2 Turn(Vector2 v, float degrees) {
    float r = degrees * platform::Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// (-180, 180]: the smallest turn, so set-up rotations read naturally.
float Wrap(float degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}

}  // namespace

Rig::Rig(std::string name, std::string plan, float size)
    : name_(std::move(name)), plan_(std::move(plan)), size_(size) {}

void Rig::AddBone(const std::string& name, const std::string& parent, Vector2 start, float angle,
                  float length) {
    bones_.push_back({name, parent, start, angle, length});
}

const Rig::Bone* Rig::FindBone(const std::string& name) const {
    for (const Bone& bone : bones_)
        if (bone.name == name) return &bone;
    return nullptr;
}

bool Rig::HasBone(const std::string& name) const {
    return FindBone(name) != nullptr;
}

Vector2 Rig::BoneStart(const std::string& name) const {
    const Bone* bone = FindBone(name);
    return bone ? bone->start : Vector2{};
}

float Rig::BoneAngle(const std::string& name) const {
    const Bone* bone = FindBone(name);
    return bone ? bone->angle : 0;
}

Vector2 Rig::BonePoint(const std::string& name, float along) const {
    const Bone* bone = FindBone(name);
    if (!bone) return {};
    return bone->start + Turn({along, 0}, bone->angle);
}

Vector2 Rig::BoneEnd(const std::string& name) const {
    const Bone* bone = FindBone(name);
    return bone ? BonePoint(name, bone->length) : Vector2{};
}

void Rig::AddSlot(const std::string& name, const std::string& bone,
                  const std::string& setupAttachment) {
    slots_.push_back({name, bone, setupAttachment});
}

bool Rig::HasSlot(const std::string& name) const {
    for (const SlotInfo& slot : slots_)
        if (slot.name == name) return true;
    return false;
}

void Rig::AddPicture(const std::string& file, Svg svg) {
    for (Picture& picture : pictures_)
        if (picture.file == file) {
            picture.svg = std::move(svg);
            return;
        }
    pictures_.push_back({file, std::move(svg)});
}

bool Rig::HasPicture(const std::string& file) const {
    for (const Picture& picture : pictures_)
        if (picture.file == file) return true;
    return false;
}

void Rig::AddPart(Part part) {
    parts_.push_back(std::move(part));
}

void Rig::AddUprightPart(const std::string& slot, const std::string& picture, Vector2 pivot,
                         float width, float height, float pivotX, float pivotY,
                         const std::string& color, float rotation) {
    Part part;
    part.slot = slot;
    part.attachment = part.path = picture;
    part.pivot = pivot;
    part.width = width;
    part.height = height;
    part.pivotX = pivotX;
    part.pivotY = pivotY;
    part.rotation = rotation;
    part.color = color;
    parts_.push_back(std::move(part));
}

void Rig::AddPartAlongBone(Part part, const std::string& bone, float along) {
    part.pivot = BonePoint(bone, along);
    part.rotation = BoneAngle(bone) - 90;
    parts_.push_back(std::move(part));
}

void Rig::AddMotion(Motion motion) {
    for (Motion& existing : motions_)
        if (existing.name() == motion.name()) {
            existing = std::move(motion);
            return;
        }
    motions_.push_back(std::move(motion));
}

const Motion* Rig::FindMotion(const std::string& name) const {
    for (const Motion& motion : motions_)
        if (motion.name() == name) return &motion;
    return nullptr;
}

std::string Rig::PicturePath(const std::string& file) const {
    return "figures/" + name_ + "/" + file;
}

Vector2 Rig::Mirror(Vector2 p) const {
    return facesLeft_ ? Vector2{-p.x, p.y} : p;
}
float Rig::MirrorAngle(float angle) const {
    return facesLeft_ ? 180 - angle : angle;
}

JsonValue Rig::PartJson(const Part& part) const {
    const Bone* bone = nullptr;
    for (const SlotInfo& slot : slots_)
        if (slot.name == part.slot) bone = FindBone(slot.bone);
    Vector2 boneStart = bone ? Mirror(bone->start) : Vector2{};
    float boneAngle = bone ? MirrorAngle(bone->angle) : 0;

    Vector2 local = Turn(Mirror(part.pivot) - boneStart, -boneAngle);
    // Mirrored, the upright picture turns the other way and is flipped across its own x.
    float rotation = Wrap((facesLeft_ ? -part.rotation : part.rotation) - boneAngle);

    JsonValue json = JsonValue::object();
    std::string path =
        part.path.find('/') == std::string::npos ? PicturePath(part.path) : part.path;
    if (path != part.attachment) json["path"] = path;
    json["x"] = JsonNumber(local.x);
    json["y"] = JsonNumber(local.y);
    if (rotation != 0) json["rotation"] = JsonNumber(rotation);
    if (facesLeft_ != part.flipX) json["scaleX"] = -1;
    json["width"] = JsonNumber(part.width);
    json["height"] = JsonNumber(part.height);
    if (part.pivotX != 0.5f) json["pivotX"] = JsonNumber(part.pivotX);
    if (part.pivotY != 0.5f) json["pivotY"] = JsonNumber(part.pivotY);
    if (!part.color.empty()) json["color"] = part.color;
    return json;
}

JsonValue Rig::ToJson() const {
    JsonValue root = JsonValue::object();
    root["//"] = "Made by tools/figuregen (" + comment_ +
                 "). Change the description there and run it again; do not edit by hand.";
    JsonValue skeleton = JsonValue::object();
    skeleton["images"] = "sprites";
    skeleton["plan"] = plan_;
    skeleton["role"] = role_;
    skeleton["faces"] = facesLeft_ ? "left" : "right";
    root["skeleton"] = std::move(skeleton);

    JsonValue bones = JsonValue::array();
    for (const Bone& bone : bones_) {
        JsonValue json = JsonValue::object();
        json["name"] = bone.name;
        Vector2 start = Mirror(bone.start);
        float angle = MirrorAngle(bone.angle);
        Vector2 local = start;
        float rotation = angle;
        if (const Bone* parent = FindBone(bone.parent)) {
            json["parent"] = bone.parent;
            float parentAngle = MirrorAngle(parent->angle);
            local = Turn(start - Mirror(parent->start), -parentAngle);
            rotation = angle - parentAngle;
        }
        rotation = Wrap(rotation);
        if (local.x != 0) json["x"] = JsonNumber(local.x);
        if (local.y != 0) json["y"] = JsonNumber(local.y);
        if (rotation != 0) json["rotation"] = JsonNumber(rotation);
        if (bone.length > 0) json["length"] = JsonNumber(bone.length);
        bones.push_back(std::move(json));
    }
    root["bones"] = std::move(bones);

    // Slots no skin puts anything in (the armor slots of a figure without armor) are left out.
    auto used = [this](const std::string& slot) {
        for (const Part& part : parts_)
            if (part.slot == slot) return true;
        return false;
    };
    auto shown = [this](const std::string& slot, const std::string& attachment) {
        for (const Part& part : parts_)
            if (part.slot == slot && part.attachment == attachment) return true;
        return false;
    };
    JsonValue slots = JsonValue::array();
    for (const SlotInfo& slot : slots_) {
        if (!used(slot.name)) continue;
        JsonValue json = JsonValue::object();
        json["name"] = slot.name;
        json["bone"] = slot.bone;
        if (!slot.attachment.empty() && shown(slot.name, slot.attachment))
            json["attachment"] = slot.attachment;
        slots.push_back(std::move(json));
    }
    root["slots"] = std::move(slots);

    // The default skin first, then the named ones in the order they were first used.
    JsonValue skins = JsonValue::object();
    skins["default"] = JsonValue::object();
    for (const Part& part : parts_)
        skins[part.skin][part.slot][part.attachment] = PartJson(part);
    root["skins"] = std::move(skins);

    Motion::ExportOptions options;
    options.hasBone = [this](const std::string& bone) { return HasBone(bone); };
    options.hasSlot = [&](const std::string& slot) { return HasSlot(slot) && used(slot); };
    options.mirrored = facesLeft_;
    options.size = size_;
    JsonValue animations = JsonValue::object();
    for (const Motion& motion : motions_)
        animations[motion.name()] = motion.ToJson(options);
    root["animations"] = std::move(animations);
    return root;
}

}  // namespace figuregen
