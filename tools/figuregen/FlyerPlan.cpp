/*
 * Builds a complete Rig for a blob, a butterfly or a winged head from a short description. Build
 * adds the bones, pictures, slots and parts that the kind needs, going from the far side to the
 * near side, and then hands the rig to AddMotions. The two halves are tied together by plain
 * strings: motions address bones and slots such as "body", "wing_near", "eye" and "effect_hit", so
 * a name changed in one half must change in the other. Lengths in Build are written for a figure
 * of size 1 and multiplied by the size.
 */
#include "FlyerPlan.h"

#include <algorithm>

#include "BodyPainter.h"
#include "CreaturePainter.h"
#include "HeadPainter.h"
#include "Palette.h"
#include "WeaponPainter.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// Near and far limbs share one picture; this grey is given to the far copy to set it apart.
constexpr const char* kFarShade = "c8c8c8";

// Wings beat by squeezing along their bone (butterfly) or by turning (bat wings).
void Flap(Motion& m, const FlyerDescription& s, int beats) {
    if (s.kind == FlyerKind::Butterfly) {
        std::vector<MotionKey> near, far;
        // Even keys hold the wing at full length and odd keys squeeze it, so the motion starts and
        // ends open and can loop. With 4 beats in 1.2 s there are 9 keys, 0.15 s apart. The far
        // wing closes less, to 0.45 instead of 0.3.
        for (int i = 0; i <= beats * 2; ++i) {
            float t = m.duration() * i / (beats * 2);
            near.push_back({t, i % 2 ? 0.3f : 1.f, 1});
            far.push_back({t, i % 2 ? 0.45f : 1.f, 1});
        }
        m.Scale("wing_near", near).Scale("wing_far", far);
    } else {
        // The signs differ because the wings point opposite ways: the near bone at 165 degrees and
        // the far one at 30. Turning them by +25 and -20 lowers both tips together.
        m.Wave("wing_near", 25, beats).Wave("wing_far", -20, beats);
    }
}

void HitFlash(Motion& m) {
    // The picture change and the fade to zero alpha share the 0.2 s mark; move them together, or
    // the flash is cut off early or lingers unseen.
    m.Show("effect_hit", {{0, "hit_flash"}, {0.2f, ""}});
    m.Tint("effect_hit", {{0, "ffffffff"}, {0.2f, "ffffff00"}});
}

void AddMotions(Rig& rig, const FlyerDescription& s) {
    // Blobs have arms and an eye where the other kinds have wings, so each motion branches on this
    // to address only bones that Build has added.
    bool blob = s.kind == FlyerKind::Blob;

    Motion idle("idle", 1.2f);
    if (blob) {
        // Bone x runs up the blob: x is its height, y its width.
        idle.Scale("body", {{0, 1, 1},
                            {0.3f, 0.95f, 1.06f},
                            {0.6f, 1.04f, 0.97f},
                            {0.9f, 0.98f, 1.03f},
                            {1.2f, 1, 1}});
        // A blink near the end of the loop.
        idle.Show("eye", {{0, "eye"}, {1.02f, "eye_closed"}, {1.12f, "eye"}});
        // The arms point down and outward as mirror images, so opposite signs make them swing
        // symmetrically.
        idle.Wave("arm_front", 20, 1).Wave("arm_back", -20, 1);
    } else {
        idle.WaveMove("body", 0, 0.05f, 1, 1);
        idle.Wave("body", 4, 1);
        Flap(idle, s, 4);
    }
    rig.AddMotion(idle);

    Motion attack("attack", 0.8f);
    if (blob) {
        // A hop and a body slam.
        attack.Move("body", {{0, 0, 0},
                             {0.15f, 0, 0},
                             {0.3f, 0.1f, 0.3f, Ease::Out()},
                             {0.4f, 0.3f, 0, Ease::In()},
                             {0.55f, 0.28f, 0},
                             {0.8f, 0, 0}});
        // The squash is timed to the hop above: it crouches at 0.15 s, stretches at the top at 0.3
        // s, and is flattest at 0.4 s, when the body comes down 0.3 forward.
        attack.Scale("body", {{0, 1, 1},
                              {0.15f, 0.82f, 1.15f},
                              {0.3f, 1.12f, 0.9f},
                              {0.4f, 0.8f, 1.2f},
                              {0.55f, 1, 1},
                              {0.8f, 1, 1}});
        attack.Wave("arm_front", 40, 2).Wave("arm_back", -40, 2);
    } else {
        // The flyer first draws back by 0.15, then snaps forward to 0.38 at 0.4 s, a lunge of 0.53
        // in 0.15 s.
        attack.Move("body", {{0, 0, 0},
                             {0.25f, -0.15f, 0.12f},
                             {0.4f, 0.38f, -0.08f, Ease::Snap()},
                             {0.55f, 0.3f, 0},
                             {0.8f, 0, 0}});
        attack.Rotate("body", {{0, 0}, {0.25f, 15}, {0.4f, -25, 0, Ease::Snap()}, {0.8f, 0}});
        Flap(attack, s, 4);
    }
    // Both branches reach their furthest point forward at 0.4 s, so this event has to move along
    // with those keys if the attack is retimed.
    attack.Event(0.4f, "hit_mid").Event(0.43f, "end_top");
    rig.AddMotion(attack);

    // The four hit motions share one shape: a knock backward that peaks at 0.08 s and eases back
    // to rest by 0.4 s. They differ only in how far the body turns and whether it is pushed up or
    // down.
    auto hit = [&](const std::string& name, float turn, float dy) {
        Motion m(name, 0.4f);
        m.Move("body", {{0, 0, 0}, {0.08f, -0.08f, dy, Ease::Out()}, {0.4f, 0, 0}});
        m.Rotate("body", {{0, 0}, {0.08f, turn, 0, Ease::Out()}, {0.4f, 0}});
        if (blob) {
            m.Scale("body", {{0, 1, 1}, {0.08f, 1.1f, 0.85f}, {0.2f, 0.95f, 1.05f}, {0.4f, 1, 1}});
            m.Show("eye", {{0, "eye_closed"}, {0.25f, "eye"}});
        } else {
            Flap(m, s, 2);
        }
        HitFlash(m);
        rig.AddMotion(m);
    };
    hit("hit", 14, 0);
    hit("hit_high", 24, 0.04f);
    hit("hit_middle", -12, 0);
    hit("hit_low", 6, -0.05f);

    Motion die("die", 0.9f);
    if (blob) {
        // Unlike the other motions, this one does not return to the rest pose: the last keys leave
        // the blob at 0.38 of its height and 1.45 of its width.
        die.Scale("body", {{0, 1, 1},
                           {0.15f, 1.1f, 0.9f},
                           {0.6f, 0.35f, 1.5f, Ease::In()},
                           {0.9f, 0.38f, 1.45f}});
        die.Show("eye", {{0, "eye"}, {0.15f, "eye_closed"}});
    } else {
        // Down to the floor, lying on its side.
        float drop = -std::max(0.f, s.hover - 0.15f);
        die.Move(
            "body",
            {{0, 0, 0}, {0.15f, 0, 0.08f}, {0.7f, -0.05f, drop, Ease::In()}, {0.9f, -0.05f, drop}});
        die.Rotate("body", {{0, 0}, {0.7f, 80}, {0.9f, 85}});
        die.Rotate("wing_near", {{0, 0}, {0.7f, -30}});
        die.Rotate("wing_far", {{0, 0}, {0.7f, -20}});
    }
    HitFlash(die);
    rig.AddMotion(die);

    Motion win("win", 0.8f);
    // Two equal hops of 0.4 s each. Easing out on the way up and in on the way down makes the body
    // slow at the top and speed up toward the floor, as a real jump does.
    win.Move("body", {{0, 0, 0},
                      {0.2f, 0, 0.15f, Ease::Out()},
                      {0.4f, 0, 0, Ease::In()},
                      {0.6f, 0, 0.15f, Ease::Out()},
                      {0.8f, 0, 0, Ease::In()}});
    if (blob) {
        win.Scale("body", {{0, 1, 1},
                           {0.2f, 1.1f, 0.92f},
                           {0.4f, 0.9f, 1.1f},
                           {0.6f, 1.1f, 0.92f},
                           {0.8f, 1, 1}});
        win.Wave("arm_front", 50, 2).Wave("arm_back", -50, 2);
    } else {
        win.Rotate("body", {{0, 0}, {0.2f, -10}, {0.4f, 10}, {0.6f, -10}, {0.8f, 0}});
        Flap(win, s, 4);
    }
    rig.AddMotion(win);
}

}  // namespace

Rig FlyerPlan::Build(const FlyerDescription& s) {
    float k = s.size;
    // Scales a point from size 1 to the figure's size.
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "flyer", s.size);
    rig.SetFacesLeft(s.facesLeft);
    rig.SetComment(s.comment);
    rig.SetRole("enemy");
    // Multiplies the width and height by k but passes the pivot on unchanged, so callers must give
    // a pivot already scaled with W. px and py are fractions of the picture, with 0 at its left
    // and bottom edges.
    auto upright = [&](const std::string& slot, const std::string& picture, Vector2 pivot, float w,
                       float h, float px = 0.5f, float py = 0.5f, const std::string& color = "") {
        rig.AddUprightPart(slot, picture, pivot, w * k, h * k, px, py, color);
    };
    rig.AddBone("root", "", {0, 0}, 0, 0);
    rig.AddPicture("hit_flash", WeaponPainter::HitFlash(0.5f * k));

    switch (s.kind) {
        case FlyerKind::Blob: {
            float w = 0.95f, h = 0.85f;
            rig.AddBone("body", "root", {0, 0}, 90, h * k);
            // Bone positions are given in the figure's own space, not relative to the parent; the
            // parts below use the same kind of coordinates.
            rig.AddBone("eye", "body", W(0.08f, h * 0.58f), 90, 0.1f * k);
            rig.AddBone("arm_back", "body", W(-w * 0.42f, h * 0.35f), -120, 0.15f * k);
            rig.AddBone("arm_front", "body", W(w * 0.42f, h * 0.35f), -60, 0.15f * k);
            rig.AddBone("foot_back", "body", W(-w * 0.2f, 0.03f), -90, 0.05f * k);
            rig.AddBone("foot_front", "body", W(w * 0.2f, 0.03f), -90, 0.05f * k);
            rig.AddPicture("body", CreaturePainter::Blob(w * k, h * k, s.body, s.belly));
            rig.AddPicture("eye", CreaturePainter::BigEye(0.42f * k, s.eye, false));
            rig.AddPicture("eye_closed", CreaturePainter::BigEye(0.42f * k, s.eye, true));
            rig.AddPicture("nub", CreaturePainter::Nub(0.18f * k, 0.13f * k, s.body));
            rig.AddPicture("foot", CreaturePainter::Nub(0.2f * k, 0.1f * k, s.belly));
            rig.AddSlot("arm_back", "arm_back", "nub");
            upright("arm_back", "nub", W(-w * 0.47f, h * 0.3f), 0.18f, 0.13f, 0.5f, 0.5f,
                    kFarShade);
            rig.AddSlot("foot_back", "foot_back", "foot");
            upright("foot_back", "foot", W(-w * 0.2f, 0.05f), 0.2f, 0.1f, 0.5f, 0.5f, kFarShade);
            rig.AddSlot("body", "body", "body");
            upright("body", "body", {0, 0}, w, h, 0.5f, 0.0f);
            rig.AddSlot("foot_front", "foot_front", "foot");
            upright("foot_front", "foot", W(w * 0.22f, 0.05f), 0.2f, 0.1f);
            rig.AddSlot("eye", "eye", "eye");
            upright("eye", "eye", W(0.08f, h * 0.58f), 0.42f, 0.42f);
            // A second picture for the same slot. It has the same pivot and size as the open eye,
            // so a blink swaps them without a jump.
            upright("eye", "eye_closed", W(0.08f, h * 0.58f), 0.42f, 0.42f);
            rig.AddSlot("arm_front", "arm_front", "nub");
            upright("arm_front", "nub", W(w * 0.47f, h * 0.3f), 0.18f, 0.13f);
            // No starting picture is named for this slot; HitFlash brings in the flash during hit
            // and die.
            rig.AddSlot("effect_hit", "body");
            upright("effect_hit", "hit_flash", W(0.1f, h * 0.5f), 0.5f, 0.5f);
            break;
        }
        case FlyerKind::Butterfly: {
            float bw = 0.24f, bh = 0.7f;
            // The wing root lies 62% up the body, so a hover of 0.5 puts it at 0.934 before
            // scaling. The far wing is shifted slightly from it, to show behind the near one.
            Vector2 root = W(-0.02f, s.hover + bh * 0.62f);
            rig.AddBone("body", "root", W(0, s.hover), 90, bh * k);
            rig.AddBone("wing_far", "body", root + W(0.03f, 0.02f), 180, 0.6f * k);
            rig.AddBone("wing_near", "body", root, 180, 0.6f * k);
            rig.AddPicture("body", CreaturePainter::InsectBody(bw * k, bh * k, s.body, s.belly));
            rig.AddPicture("wing",
                           CreaturePainter::ButterflyWing(0.62f * k, 0.75f * k, s.wing, s.edge));
            rig.AddSlot("wing_far", "wing_far", "wing");
            upright("wing_far", "wing", root + W(0.03f, 0.02f), 0.62f, 0.75f, 0.97f, 0.5f,
                    kFarShade);
            rig.AddSlot("body", "body", "body");
            upright("body", "body", W(0, s.hover), bw, bh, 0.5f, 0.0f);
            rig.AddSlot("wing_near", "wing_near", "wing");
            // The pivot at 0.97 across is the wing's inner edge, since the picture stretches left
            // from the body. Squeezing the bone therefore folds the wing toward the body.
            upright("wing_near", "wing", root, 0.62f, 0.75f, 0.97f, 0.5f);
            rig.AddSlot("effect_hit", "body");
            upright("effect_hit", "hit_flash", W(0.05f, s.hover + bh * 0.5f), 0.5f, 0.5f);
            break;
        }
        case FlyerKind::Head: {
            float r = 0.36f;
            // Raised by one radius so that the bottom of the head, not its middle, is at the hover
            // height.
            Vector2 centre = W(0, s.hover + r);
            rig.AddBone("body", "root", W(0, s.hover), 90, 2 * r * k);
            // A bat wing on either side of the head, the far one mirrored to reach forward.
            rig.AddBone("wing_far", "body", centre + W(r * 0.55f, r * 0.45f), 30, 0.4f * k);
            rig.AddBone("wing_near", "body", centre + W(-r * 0.75f, r * 0.1f), 165, 0.4f * k);
            HeadLook look;
            look.radius = r * k;
            // The description has no hair field, so a flying head takes its skin from the body
            // colour and its hair from the belly colour.
            look.skin = s.body;
            look.face = Face::Angry;
            look.hairStyle = Hair::Spiky;
            look.hair = s.belly;
            rig.AddPicture("head", HeadPainter::Head(look));
            rig.AddPicture("hair", HeadPainter::HairFront(look));
            rig.AddPicture("wing", BodyPainter::BatWing(0.5f * k, p::kInk, s.wing));
            // HeadPainter draws on a square kCanvas radii wide. The part must have that full side
            // for the head itself to come out with radius r; upright applies k.
            float side = r * HeadPainter::kCanvas;
            rig.AddSlot("wing_far", "wing_far", "wing");
            // Filled in by hand because upright cannot set flipX, so the sizes here must be
            // multiplied by k explicitly.
            Rig::Part far;
            far.slot = "wing_far";
            far.attachment = far.path = "wing";
            far.pivot = centre + W(r * 0.55f, r * 0.45f);
            far.width = 0.5f * k;
            far.height = 0.4f * k;
            far.pivotX = 0.95f;
            far.pivotY = 0.06f;
            far.flipX = true;
            far.color = kFarShade;
            rig.AddPart(far);
            rig.AddSlot("head", "body", "head");
            upright("head", "head", centre, side, side);
            rig.AddSlot("hair", "body", "hair");
            upright("hair", "hair", centre, side, side);
            rig.AddSlot("wing_near", "wing_near", "wing");
            upright("wing_near", "wing", centre + W(-r * 0.75f, r * 0.05f), 0.5f, 0.4f, 0.95f,
                    0.06f);
            rig.AddSlot("effect_hit", "body");
            upright("effect_hit", "hit_flash", centre, 0.5f, 0.5f);
            break;
        }
    }
    AddMotions(rig, s);
    return rig;
}

}  // namespace figuregen
