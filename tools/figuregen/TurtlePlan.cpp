/*
 * Builds the turtle rig around its shell bone: head, tail and legs are its children, so a move or
 * shake of the shell carries them all. Bones come first, because the leg parts read their pivots
 * back from them, and the motions are added last, addressing bones and slots by name.
 */
#include "TurtlePlan.h"

#include "PropPainter.h"
#include "WeaponPainter.h"

namespace figuregen {

using platform::Vector2;

namespace {

constexpr const char* kFarShade = "c8c8c8";
constexpr float kShellW = 0.95f, kShellH = 0.55f;
// Used for the bones only; the slots are added in two separate groups, far and near.
const char* kLegs[] = {"leg_back_far", "leg_front_far", "leg_back_near", "leg_front_near"};

void AddMotions(Rig& rig) {
    Motion idle("idle", 1.2f);
    idle.WaveMove("head", 0.03f, 0, 1);
    idle.Wave("head", 4, 1, 1);
    idle.WaveMove("shell", 0, -0.01f, 2, 1);
    // Opposite signs make diagonal legs swing together: front near with back far, front far with
    // back near. The far pair swings a little less.
    idle.Wave("leg_front_near", 10, 1)
        .Wave("leg_back_near", -10, 1)
        .Wave("leg_front_far", -8, 1)
        .Wave("leg_back_far", 8, 1);
    idle.Wave("tail", 12, 2);
    rig.AddMotion(idle);

    Motion attack("attack", 0.7f);
    // The head draws back 0.1, then snaps out to 0.2 at 0.3 seconds. The turn, the shell's lunge
    // and the "hit_mid" event share that time, so move them together.
    attack.Move("head", {{0, 0, 0},
                         {0.15f, -0.1f, 0},
                         {0.3f, 0.2f, 0.02f, Ease::Snap()},
                         {0.45f, 0.18f, 0},
                         {0.7f, 0, 0}});
    attack.Rotate("head", {{0, 0}, {0.15f, 10}, {0.3f, -12, 0, Ease::Snap()}, {0.7f, 0}});
    attack.Move("shell",
                {{0, 0, 0}, {0.15f, -0.03f, 0}, {0.3f, 0.06f, 0, Ease::Snap()}, {0.7f, 0, 0}});
    attack.Rotate("shell", {{0, 0}, {0.3f, -4}, {0.7f, 0}});
    attack.Event(0.3f, "hit_mid");
    rig.AddMotion(attack);

    Motion hit("hit", 0.4f);
    hit.Move("head", {{0, 0, 0}, {0.08f, -0.1f, 0, Ease::Out()}, {0.4f, 0, 0}});
    // A shake that dies down: 6, -6, 4, -2, then rest.
    hit.Rotate("shell", {{0, 0}, {0.05f, 6}, {0.1f, -6}, {0.15f, 4}, {0.2f, -2}, {0.4f, 0}});
    // The second Show key and the end of the fade below are both at 0.2; keep them equal.
    hit.Show("effect_hit", {{0, "hit_flash"}, {0.2f, ""}});
    hit.Tint("effect_hit", {{0, "ffffffff"}, {0.2f, "ffffff00"}});
    rig.AddMotion(hit);
}

}  // namespace

Rig TurtlePlan::Build(const TurtleDescription& s) {
    float k = s.size;
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "turtle", s.size);
    rig.SetFacesLeft(s.facesLeft);
    rig.SetComment(s.comment);
    rig.AddBone("root", "", {0, 0}, 0, 0);
    // The bone starts at the shell's back end and runs its full width, from -0.475 to 0.475 at
    // size 1.
    rig.AddBone("shell", "root", W(-kShellW / 2, 0.12f), 0, kShellW * k);
    rig.AddBone("head", "shell", W(kShellW * 0.38f, 0.2f), 10, 0.3f * k);
    rig.AddBone("tail", "shell", W(-kShellW * 0.46f, 0.16f), 190, 0.12f * k);
    for (const char* leg : kLegs) {
        std::string name = leg;
        // Near legs sit 0.08 ahead of far ones so both show: front 0.30 and 0.22, back -0.22 and
        // -0.30.
        float x = (name.find("front") != std::string::npos ? 0.26f : -0.26f) +
                  (name.find("near") != std::string::npos ? 0.04f : -0.04f);
        rig.AddBone(name, "shell", W(x, 0.16f), -90, 0.14f * k);
    }

    rig.AddPicture("shell", PropPainter::TurtleShell(kShellW * k, kShellH * k, s.shell, s.dark));
    rig.AddPicture("head", PropPainter::TurtleHead(0.34f * k, s.skin));
    // One picture serves all four legs; the far ones are darkened by the part's colour.
    rig.AddPicture("leg", PropPainter::Stub(0.14f * k, 0.2f * k, s.skin));
    rig.AddPicture("tail", PropPainter::Stub(0.08f * k, 0.16f * k, s.skin));
    rig.AddPicture("hit_flash", WeaponPainter::HitFlash(0.5f * k));

    auto part = [&](const std::string& slot, const std::string& picture, Vector2 pivot, float w,
                    float h, float px, float py, const std::string& color = "",
                    float rotation = 0) {
        rig.AddUprightPart(slot, picture, pivot, w * k, h * k, px, py, color, rotation);
    };
    for (const char* leg : {"leg_back_far", "leg_front_far"}) {
        rig.AddSlot(leg, leg, "leg");
        // BoneStart gives the pivot the bone was placed with, so the hip position is written once,
        // in the bone loop.
        part(leg, "leg", rig.BoneStart(leg), 0.14f, 0.2f, 0.5f, 0.85f, kFarShade);
    }
    rig.AddSlot("tail", "tail", "tail");
    part("tail", "tail", W(-kShellW * 0.46f, 0.16f), 0.08f, 0.16f, 0.5f, 0.9f, "", 80);
    rig.AddSlot("head", "head", "head");
    part("head", "head", W(kShellW * 0.38f, 0.2f), 0.34f, 0.238f, 0.15f, 0.4f);
    rig.AddSlot("shell", "shell", "shell");
    part("shell", "shell", W(0, 0.06f), kShellW, kShellH, 0.5f, 0);
    for (const char* leg : {"leg_back_near", "leg_front_near"}) {
        rig.AddSlot(leg, leg, "leg");
        part(leg, "leg", rig.BoneStart(leg), 0.14f, 0.2f, 0.5f, 0.85f);
    }
    // The slot starts with no picture named; the hit motion puts the flash in it.
    rig.AddSlot("effect_hit", "shell");
    part("effect_hit", "hit_flash", W(0.1f, 0.3f), 0.5f, 0.5f, 0.5f, 0.5f);
    AddMotions(rig);
    return rig;
}

}  // namespace figuregen
