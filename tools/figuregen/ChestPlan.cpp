/*
 * Builds the rig of a treasure chest: bones first, then pictures, then the slots with the parts
 * that place those pictures, and finally the motions. The motions refer to bones, slots and
 * pictures by name, so a renamed one has to be changed in both functions. The closed and the open
 * lid are two pictures in one slot, and the motions switch between them.
 */
#include "ChestPlan.h"

namespace figuregen {

using platform::Vector2;

namespace {

void AddMotions(Rig& rig) {
    // The base bone points up: its scale x is the chest's height, y its width.
    Motion idle("idle", 1.6f);
    // Height and width change in opposite directions (0.94 against 1.04), so the chest seems to
    // keep its volume. The last key repeats the first, which lets the loop close without a jump.
    idle.Scale(
        "base",
        {{0, 1, 1}, {0.12f, 0.94f, 1.04f}, {0.24f, 1.03f, 0.98f}, {0.36f, 1, 1}, {1.6f, 1, 1}});
    idle.Move("lid", {{0, 0, 0}, {0.12f, 0.02f, 0}, {0.24f, 0, 0}, {1.6f, 0, 0}});
    idle.Show("sparkle", {{0, ""}, {0.8f, "sparkle"}, {1.3f, ""}});
    idle.Scale("sparkle", {{0, 0, 0}, {0.8f, 0, 0}, {1.05f, 1, 1}, {1.3f, 0, 0}, {1.6f, 0, 0}});
    idle.Rotate("sparkle", {{0.8f, 0}, {1.3f, 90}});
    rig.AddMotion(idle);

    Motion open("open", 1.0f);
    open.Rotate("base", {{0, 0}, {0.05f, 4}, {0.1f, -4}, {0.15f, 4}, {0.2f, -3}, {0.25f, 0}});
    // The lid flips without any turning: it is squashed to 5% of its height at 0.35, the picture
    // changes at that same moment, and the open lid grows back by 0.45. The two 0.35 keys must
    // stay together or the swap becomes visible.
    open.Scale("lid", {{0, 1, 1},
                       {0.25f, 1.1f, 1, Ease::In()},
                       {0.35f, 0.05f, 1, Ease::Linear()},
                       {0.45f, 1, 1, Ease::Back()}});
    open.Show("lid", {{0, "lid"}, {0.35f, "lid_open"}});
    open.Show("glow", {{0, ""}, {0.35f, "glow"}});
    open.Scale("glow", {{0.35f, 0.2f, 0.2f, Ease::Out()}, {0.6f, 1.2f, 1.2f}, {1.0f, 1, 1}});
    open.Rotate("glow", {{0.35f, 0}, {1.0f, 30}});
    open.Show("coins", {{0, ""}, {0.4f, "coins"}});
    // The coins appear at 0.4 while still sunk by 0.12, then overshoot to 0.03 and settle at 0.
    open.Move("coins", {{0.4f, -0.12f, 0, Ease::Back()}, {0.6f, 0.03f, 0}, {1.0f, 0, 0}});
    open.Show("sparkle", {{0, ""}, {0.6f, "sparkle"}, {0.95f, ""}});
    open.Scale("sparkle", {{0.6f, 0, 0}, {0.78f, 1.2f, 1.2f}, {0.95f, 0, 0}});
    rig.AddMotion(open);

    Motion win("win", 1.0f);
    // All the open pictures are shown again from time 0, so this motion does not rely on "open"
    // having played before it.
    win.Show("lid", {{0, "lid_open"}});
    win.Show("glow", {{0, "glow"}});
    win.Show("coins", {{0, "coins"}});
    win.Scale("glow", {{0, 1, 1}, {0.5f, 1.25f, 1.25f}, {1.0f, 1, 1}});
    win.Rotate("glow", {{0, 0, 0, Ease::Linear()}, {1.0f, 45}});
    win.Move("coins", {{0, 0, 0},
                       {0.25f, 0.06f, 0, Ease::Out()},
                       {0.5f, 0, 0, Ease::In()},
                       {0.75f, 0.04f, 0, Ease::Out()},
                       {1.0f, 0, 0, Ease::In()}});
    win.Scale("base", {{0, 1, 1}, {0.5f, 0.95f, 1.05f}, {1.0f, 1, 1}});
    win.Show("sparkle", {{0, "sparkle"}});
    win.Scale("sparkle",
              {{0, 0, 0}, {0.25f, 1.2f, 1.2f}, {0.5f, 0, 0}, {0.75f, 1, 1}, {1.0f, 0, 0}});
    rig.AddMotion(win);
}

}  // namespace

Rig ChestPlan::Build(const ChestDescription& s) {
    float k = s.size;
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "chest", s.size);
    rig.SetComment(s.comment);
    // The lid overlaps the base by 0.02 to hide the seam: with the default baseH of 0.42 it sits
    // at 0.40.
    float hinge = s.baseH - 0.02f;
    rig.AddBone("root", "", {0, 0}, 0, 0);
    rig.AddBone("base", "root", {0, 0}, 90, s.baseH * k);
    rig.AddBone("lid", "base", W(0, hinge), 90, s.lidH * k);
    rig.AddBone("coins", "base", W(0, hinge - 0.1f), 90, 0.2f * k);
    rig.AddBone("glow", "base", W(0, s.baseH + 0.12f), 90, 0.1f * k);
    // This bone hangs from the root, not the base, so the chest's rattling and squashing do not
    // carry the sparkle along.
    rig.AddBone("sparkle", "root", W(s.width * 0.32f, s.baseH + s.lidH * 0.8f), 0, 0.1f * k);

    rig.AddPicture("base", PropPainter::ChestBase(s.width * k, s.baseH * k, s.look));
    rig.AddPicture("lid", PropPainter::ChestLid(s.width * 1.04f * k, s.lidH * k, s.look));
    rig.AddPicture("lid_open",
                   PropPainter::ChestLidOpen(s.width * 0.98f * k, s.lidH * 0.85f * k, s.look));
    rig.AddPicture("coins", PropPainter::Coins(s.width * 0.8f * k, 0.3f * k));
    rig.AddPicture("glow", PropPainter::Glow(s.width * 1.5f * k));
    rig.AddPicture("sparkle", PropPainter::Sparkle(0.22f * k));

    // Sizes are multiplied by k in here, but the pivot must arrive already scaled by W. The sizes
    // repeat those of the painted pictures, and the pivots repeat the bone positions, so change
    // them in pairs.
    auto part = [&](const std::string& slot, const std::string& name, Vector2 pivot, float w,
                    float h,
                    float py) { rig.AddUprightPart(slot, name, pivot, w * k, h * k, 0.5f, py); };
    // Glow and coins come before the base, so they are drawn behind it and the coins can rise from
    // behind the chest's front. They name no set-up picture, as a closed chest shows neither.
    rig.AddSlot("glow", "glow");
    part("glow", "glow", W(0, s.baseH + 0.12f), s.width * 1.5f, s.width * 1.5f, 0.5f);
    rig.AddSlot("coins", "coins");
    part("coins", "coins", W(0, hinge - 0.1f), s.width * 0.8f, 0.3f, 0.0f);
    rig.AddSlot("base", "base", "base");
    part("base", "base", {0, 0}, s.width, s.baseH, 0.0f);
    rig.AddSlot("lid", "lid", "lid");
    part("lid", "lid", W(0, hinge), s.width * 1.04f, s.lidH, 0.0f);
    part("lid", "lid_open", W(0, hinge), s.width * 0.98f, s.lidH * 0.85f, 0.0f);
    rig.AddSlot("sparkle", "sparkle");
    part("sparkle", "sparkle", W(s.width * 0.32f, s.baseH + s.lidH * 0.8f), 0.22f, 0.22f, 0.5f);
    AddMotions(rig);
    return rig;
}

}  // namespace figuregen
