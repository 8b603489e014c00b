#pragma once
// Rig: a figure as the generator builds it, written in the right-facing set-up pose in world
// units (feet or base at y = 0): bones by where they start and which way they point, parts
// by where their pivot sits and how big they are, upright as drawn. Export turns that into
// the figure file's local values, mirrored for figures that face left on the board.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Motion.h"
#include "Svg.h"
#include "platform/core/Math.h"
#include "platform/system/Json.h"

namespace figuregen {

struct Picture {
    std::string file;  // name of the SVG in the figure's folder, without ".svg"
    Svg svg;
};

class Rig {
public:
    // `name`: the figure's file name; `plan`: its body plan ("humanoid", "quadruped", ...),
    // written into the file so tools and tests know which animations it promises.
    Rig(std::string name, std::string plan, float size = 1);

    const std::string& name() const { return name_; }
    const std::string& plan() const { return plan_; }
    // Scale of the figure against the plan's base proportions; translations follow it.
    float size() const { return size_; }
    void SetFacesLeft(bool left) { facesLeft_ = left; }
    bool facesLeft() const { return facesLeft_; }
    void SetComment(std::string comment) { comment_ = std::move(comment); }
    // What the figure is for on the board ("hero", "enemy", "goal", "castle", "prop"):
    // with the plan it says which animations the file promises.
    void SetRole(std::string role) { role_ = std::move(role); }
    const std::string& role() const { return role_; }

    // A bone starting at `start`, pointing at `angle` degrees (0 = +x, 90 = up).
    void AddBone(const std::string& name, const std::string& parent, platform::Vector2 start,
                 float angle, float length);
    bool HasBone(const std::string& name) const;
    platform::Vector2 BoneStart(const std::string& name) const;
    float BoneAngle(const std::string& name) const;
    // The point `along` units down the bone from its start; its end.
    platform::Vector2 BonePoint(const std::string& name, float along) const;
    platform::Vector2 BoneEnd(const std::string& name) const;

    // Slots in draw order, first farthest back.
    void AddSlot(const std::string& name, const std::string& bone,
                 const std::string& setupAttachment = "");
    bool HasSlot(const std::string& name) const;

    // A picture this figure's parts can use; one picture may serve several parts.
    void AddPicture(const std::string& file, Svg svg);
    bool HasPicture(const std::string& file) const;
    const std::vector<Picture>& pictures() const { return pictures_; }

    struct Part {
        std::string skin = "default";
        std::string slot;
        std::string attachment;   // the name slots and timelines know it by
        std::string path;         // picture: a file of this figure, or a path under "sprites/"
        platform::Vector2 pivot;  // world position of the pivot in the set-up pose
        float width = 1, height = 1;
        float pivotX = 0.5f, pivotY = 0.5f;
        float rotation = 0;  // turn of the upright picture in the world, degrees
        bool flipX = false;  // the picture mirrored left to right
        std::string color;   // attachment tint, "rrggbb" or "rrggbbaa"; empty for none
    };
    // A part whose picture sits upright in the set-up pose (turned by `rotation`).
    void AddPart(Part part);
    // The usual upright part of the default skin: the picture is its own attachment,
    // `width` x `height` world units, its (pivotX, pivotY) point at `pivot`.
    void AddUprightPart(const std::string& slot, const std::string& picture,
                        platform::Vector2 pivot, float width, float height, float pivotX = 0.5f,
                        float pivotY = 0.5f, const std::string& color = "", float rotation = 0);
    // A part drawn with its picture's up axis along the bone (weapons, limbs that point):
    // `along` units from the bone's start, the picture's pivot there.
    void AddPartAlongBone(Part part, const std::string& bone, float along);

    void AddMotion(Motion motion);
    const std::vector<Motion>& motions() const { return motions_; }
    const Motion* FindMotion(const std::string& name) const;

    // The figure file. `images` is the folder attachment pictures are found in.
    platform::JsonValue ToJson() const;
    // Asset path (under "sprites/") of one of this figure's pictures.
    std::string PicturePath(const std::string& file) const;

private:
    struct Bone {
        std::string name, parent;
        platform::Vector2 start;
        float angle, length;
    };
    struct SlotInfo {
        std::string name, bone, attachment;
    };

    const Bone* FindBone(const std::string& name) const;
    platform::Vector2 Mirror(platform::Vector2 p) const;
    float MirrorAngle(float angle) const;
    platform::JsonValue PartJson(const Part& part) const;

    std::string name_, plan_, comment_, role_ = "prop";
    float size_;
    bool facesLeft_ = false;
    std::vector<Bone> bones_;
    std::vector<SlotInfo> slots_;
    std::vector<Picture> pictures_;
    std::vector<Part> parts_;
    std::vector<Motion> motions_;
};

}  // namespace figuregen
