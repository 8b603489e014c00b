/*
 * Assembles a padlock on two crossed chains from bones, painted pictures and slots, then attaches
 * two motions. Build is written in unscaled units and multiplies by the description's size as it
 * hands them to the rig and the painter. The motions refer to bones and slots by name, so renaming
 * one in Build means renaming it in AddMotions too. They receive no size, because moves are scaled
 * on export.
 */
#include "LockPlan.h"

#include "PropPainter.h"

namespace figuregen {

using platform::Vector2;

namespace {

constexpr float kChainLength = 1.7f, kChainThickness = 0.13f;
constexpr float kLockW = 0.5f, kLockH = 0.42f;

void AddMotions(Rig& rig) {
    Motion idle("idle", 1.4f);
    idle.Wave("lock", 5, 1);
    // Both chains start at a peak (quarter phase 1) with opposite signs, at 1.2 and -1.2 degrees,
    // while the lock starts from 0, so the lock is at its widest when the chains pass through
    // their rest pose.
    idle.Wave("chain_a", 1.2f, 1, 1);
    idle.Wave("chain_b", -1.2f, 1, 1);
    rig.AddMotion(idle);

    Motion unlock("unlock", 1.0f);
    unlock.Rotate("lock", {{0, 0},
                           {0.05f, 9},
                           {0.1f, -9},
                           {0.15f, 9},
                           {0.2f, -6},
                           {0.25f, 0},
                           {0.45f, 0},
                           {0.9f, -45, 0, Ease::In()}});
    // The lock bone points up, so its x is up: the shackle springs up out of the body.
    unlock.Move("shackle", {{0, 0, 0}, {0.25f, 0, 0}, {0.32f, 0.13f, 0, Ease::Back()}});
    unlock.Rotate("shackle", {{0.32f, 0}, {0.45f, 25}});
    unlock.Move("lock", {{0, 0, 0}, {0.45f, 0, 0}, {0.9f, -0.45f, 0.1f, Ease::In()}});
    unlock.Tint("lock", {{0, "ffffffff"}, {0.6f, "ffffffff"}, {0.95f, "ffffff00"}});
    // Tints belong to slots, so the shackle, though it moves with the lock bone, needs its own
    // fade with the same times.
    unlock.Tint("shackle", {{0, "ffffffff"}, {0.6f, "ffffffff"}, {0.95f, "ffffff00"}});
    unlock.Rotate("chain_a", {{0, 0}, {0.35f, 0}, {0.9f, -28, 0, Ease::In()}});
    unlock.Rotate("chain_b", {{0, 0}, {0.35f, 0}, {0.9f, 28, 0, Ease::In()}});
    unlock.Tint("chain_a", {{0, "ffffffff"}, {0.5f, "ffffffff"}, {1.0f, "ffffff00"}});
    unlock.Tint("chain_b", {{0, "ffffffff"}, {0.5f, "ffffffff"}, {1.0f, "ffffff00"}});
    unlock.Show("sparkle", {{0, ""}, {0.28f, "sparkle"}, {0.6f, ""}});
    unlock.Scale("sparkle", {{0.28f, 0.2f, 0.2f, Ease::Out()}, {0.42f, 1.6f, 1.6f}, {0.6f, 0, 0}});
    rig.AddMotion(unlock);
}

}  // namespace

Rig LockPlan::Build(const LockDescription& s) {
    float k = s.size;
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "lock", s.size);
    rig.SetComment(s.comment);
    Vector2 lockBase = W(0, 0.12f);
    // Sinks the shackle's foot 0.04 into the body: the body's top is at 0.12 + 0.42 = 0.54 and the
    // shackle starts at 0.5.
    Vector2 shackleBase = W(0, 0.12f + kLockH - 0.04f);
    rig.AddBone("root", "", {0, 0}, 0, 0);
    rig.AddBone("chain_a", "root", W(-0.68f, 0.08f), 38, kChainLength * k);
    rig.AddBone("chain_b", "root", W(0.68f, 0.08f), 142, kChainLength * k);
    rig.AddBone("lock", "root", lockBase, 90, kLockH * k);
    rig.AddBone("shackle", "lock", shackleBase, 90, 0.3f * k);
    rig.AddBone("sparkle", "lock", W(0, 0.12f + kLockH * 0.5f), 0, 0.1f * k);

    rig.AddPicture("chain", PropPainter::Chain(kChainLength * k, kChainThickness * k, s.chain));
    rig.AddPicture("padlock", PropPainter::Padlock(kLockW * k, kLockH * k, s.metal, s.dark));
    rig.AddPicture("shackle", PropPainter::Shackle(0.34f * k, 0.32f * k, s.chain));
    rig.AddPicture("sparkle", PropPainter::Glow(0.6f * k));

    // `pivot` arrives already scaled by W, while `w` and `h` are scaled here; passing scaled sizes
    // would apply `size` twice.
    auto part = [&](const std::string& slot, const std::string& name, Vector2 pivot, float w,
                    float h, float px, float py, float rotation = 0) {
        rig.AddUprightPart(slot, name, pivot, w * k, h * k, px, py, "", rotation);
    };
    rig.AddSlot("chain_a", "chain_a", "chain");
    part("chain_a", "chain", W(-0.68f, 0.08f), kChainLength, kChainThickness, 0, 0.5f, 38);
    rig.AddSlot("chain_b", "chain_b", "chain");
    part("chain_b", "chain", W(0.68f, 0.08f), kChainLength, kChainThickness, 0, 0.5f, 142);
    rig.AddSlot("shackle", "shackle", "shackle");
    part("shackle", "shackle", shackleBase, 0.34f, 0.32f, 0.5f, 0.1f);
    rig.AddSlot("lock", "lock", "padlock");
    part("lock", "padlock", lockBase, kLockW, kLockH, 0.5f, 0);
    // Starts without a picture; unlock shows it from 0.28 to 0.6.
    rig.AddSlot("sparkle", "sparkle");
    part("sparkle", "sparkle", W(0, 0.12f + kLockH * 0.5f), 0.6f, 0.6f, 0.5f, 0.5f);
    AddMotions(rig);
    return rig;
}

}  // namespace figuregen
