/*
 * Turns a beast's measurements and colours into a complete rig: bones, pictures, slots with their
 * parts, and animations. The set-up pose is worked out facing right, in unscaled plan units, and
 * multiplied by the size as it enters the rig. Bones come first, because parts laid along a bone
 * read its position at once; slots then follow in drawing order, from the far legs to the hit
 * flash. The animations come last and reach bones, slots and pictures by name, so a renamed one
 * must be changed in both halves.
 */
#include "QuadrupedPlan.h"

#include "BodyPainter.h"
#include "CreaturePainter.h"
#include "HeadPainter.h"
#include "Palette.h"
#include "WeaponPainter.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// Tint that sets the far legs and the back ear apart, so near and far sides can share one picture.
constexpr const char* kFarShade = "c8c8c8";
// The order must match `values` in the `legs` helper, and Build picks out sides by searching these
// names for "front", "near" and "far".
const char* kLegs[] = {"leg_back_far", "leg_front_far", "leg_back_near", "leg_front_near"};

void AddMotions(Rig& rig, const QuadrupedDescription& s) {
    bool bunny = s.head == BeastHead::Bunny;
    auto legs = [](Motion& m, float frontNear, float frontFar, float backNear, float backFar,
                   std::vector<float> times) {
        // Each leg swings between 0 and its value and back over the given key times.
        float values[4] = {backFar, frontFar, backNear, frontNear};
        // Odd keys take the leg's value and even keys 0, so three times swing out and back, while
        // two leave the leg at its value. Only the upper bone turns; the lower one follows as its
        // child.
        for (int i = 0; i < 4; ++i) {
            std::vector<MotionKey> keys;
            for (size_t k = 0; k < times.size(); ++k)
                keys.push_back({times[k], k % 2 ? values[i] : 0});
            m.Rotate(std::string(kLegs[i]) + "_upper", keys);
        }
    };

    Motion idle("idle", bunny ? 0.9f : 1.2f);
    if (bunny) {
        // The little rabbit hops on the spot.
        idle.Move("body", {{0, 0, 0},
                           {0.15f, 0, -0.03f},
                           {0.35f, 0, 0.12f, Ease::Out()},
                           {0.55f, 0, 0, Ease::In()},
                           {0.65f, 0, -0.03f},
                           {0.9f, 0, 0}});
        idle.Rotate("body", {{0, 0}, {0.35f, 8}, {0.55f, 0}, {0.9f, 0}});
        // Upper legs point down at -90, so +30 sends the front pair forward to -60 and -35 the
        // back pair behind to -125: stretched at the top of the hop, straight again just after
        // landing.
        legs(idle, 30, 30, -35, -35, {0, 0.35f, 0.6f});
    } else {
        idle.WaveMove("body", 0, -0.012f, 1, 1);
        idle.Scale("body", {{0, 1, 1}, {0.6f, 1, 1.03f}, {1.2f, 1, 1}});
    }
    idle.Wave("head", bunny ? 6.f : -5.f, 1, 1);
    idle.Wave("tail", 18, 2);
    // Only the bunny has ear bones, yet these tracks are added for both heads; the export hands
    // Motion a check for which bones exist.
    idle.Wave("ear_front", 8, 1, 1);
    idle.Wave("ear_back", 8, 1, 2);
    rig.AddMotion(idle);

    // A charge: rear back, then lunge head first. The blow lands at 0.4 s.
    Motion attack("attack", 0.8f);
    attack.Move("body", {{0, 0, 0},
                         {0.25f, -0.12f, bunny ? 0.05f : 0.02f},
                         {0.4f, 0.3f, bunny ? 0.1f : 0.f, Ease::Snap()},
                         {0.55f, 0.25f, 0},
                         {0.8f, 0, 0}});
    attack.Rotate("body", {{0, 0}, {0.25f, 12}, {0.4f, -10, 0, Ease::Snap()}, {0.8f, 0}});
    // The head inherits the body's turn, so at the blow it is 10 + 30 = 40 degrees below its
    // set-up angle.
    attack.Rotate("head",
                  {{0, 0}, {0.25f, 15}, {0.4f, -30, 0, Ease::Snap()}, {0.55f, -25}, {0.8f, 0}});
    legs(attack, -30, -25, 35, 30, {0, 0.25f, 0.55f});
    attack.Rotate("tail", {{0, 0}, {0.25f, 30}, {0.4f, -20}, {0.8f, 0}});
    // "hit_mid" shares its time with the 0.4 s lunge keys above; retiming the blow means moving
    // them together.
    attack.Event(0.4f, "hit_mid").Event(0.43f, "end_top");
    rig.AddMotion(attack);

    // A recoil that peaks at 0.08 s and is back in the set-up pose by 0.4 s. Positive turns raise
    // the front or the muzzle, negative ones dip them.
    auto hit = [&](const std::string& name, float headTurn, float bodyTurn, float dy) {
        Motion m(name, 0.4f);
        m.Move("body", {{0, 0, 0}, {0.08f, -0.07f, dy, Ease::Out()}, {0.4f, 0, 0}});
        m.Rotate("body", {{0, 0}, {0.08f, bodyTurn, 0, Ease::Out()}, {0.4f, 0}});
        m.Rotate("head", {{0, 0}, {0.08f, headTurn, 0, Ease::Out()}, {0.4f, 0}});
        m.Show("effect_hit", {{0, "hit_flash"}, {0.2f, ""}});
        m.Tint("effect_hit", {{0, "ffffffff"}, {0.2f, "ffffff00"}});
        rig.AddMotion(m);
    };
    hit("hit", 15, 6, 0);
    hit("hit_high", 30, 10, 0);
    hit("hit_middle", 5, -8, -0.02f);
    hit("hit_low", 0, -4, -0.06f);

    // Keels over onto its side: legs splay, body drops, head lolls.
    Motion die("die", 0.9f);
    // Not multiplied by size here, since the export passes the size to the motions. With the
    // default measures the drop is 0.38 * 0.8 = 0.304, which brings the body's underside from
    // 0.2975 to about ground level before the tilt.
    die.Move("body", {{0, 0, 0},
                      {0.15f, 0, 0.04f},
                      {0.6f, -0.05f, -s.legLen * 0.8f, Ease::In()},
                      {0.9f, -0.05f, -s.legLen * 0.8f}});
    die.Rotate("body", {{0, 0}, {0.6f, 12}, {0.9f, 10}});
    die.Rotate("head", {{0, 0}, {0.6f, -35}, {0.9f, -30}});
    // Two key times only, so the legs stay splayed at the end.
    legs(die, 70, 60, -70, -60, {0, 0.6f});
    die.Show("effect_hit", {{0, "hit_flash"}, {0.2f, ""}});
    die.Tint("effect_hit", {{0, "ffffffff"}, {0.2f, "ffffff00"}});
    rig.AddMotion(die);

    Motion win("win", 0.8f);
    win.Move("body", {{0, 0, 0},
                      {0.15f, 0, -0.03f},
                      {0.35f, 0, 0.15f, Ease::Out()},
                      {0.55f, 0, 0, Ease::In()},
                      {0.8f, 0, 0}});
    win.Rotate("body", {{0, 0}, {0.35f, 15}, {0.55f, 0}, {0.8f, 0}});
    win.Rotate("head", {{0, 0}, {0.35f, 20}, {0.8f, 0}});
    legs(win, 40, 35, -40, -35, {0, 0.35f, 0.6f});
    win.Wave("tail", 25, 2);
    rig.AddMotion(win);
}

}  // namespace

Rig QuadrupedPlan::Build(const QuadrupedDescription& s) {
    float k = s.size;
    // Scales a point once. The `limb` and `upright` helpers scale sizes themselves, so they take
    // plain lengths but pivots already passed through W.
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "quadruped", s.size);
    rig.SetFacesLeft(s.facesLeft);
    rig.SetComment(s.comment);
    rig.SetRole("enemy");
    bool bunny = s.head == BeastHead::Bunny;

    // The body's middle. At 0.35 rather than half its height above the legs, the body overlaps
    // their tops by 0.15 of its height.
    float bodyY = s.legLen + s.bodyH * 0.35f;
    rig.AddBone("root", "", {0, 0}, 0, 0);
    // The bone starts at the rump, so turning the body lifts or drops the front: 12 degrees over a
    // 0.9 length raises the far end by about 0.19.
    rig.AddBone("body", "root", W(-s.bodyLen * 0.5f, bodyY), 0, s.bodyLen * k);
    Vector2 neck = bunny ? W(s.bodyLen * 0.3f, bodyY + s.bodyH * 0.35f)
                         : W(s.bodyLen * 0.42f, bodyY + s.bodyH * 0.15f);
    float headAngle = bunny ? 60.f : -15.f;
    rig.AddBone("head", "body", neck, headAngle, s.headSize * k);
    // Where the head picture is centred; the bone still starts at the neck, so the head swings
    // around that.
    Vector2 headCentre = bunny ? neck + W(0.0f, s.headSize * 0.5f)
                               : neck + W(s.headSize * 0.42f, -s.headSize * 0.05f);
    if (bunny) {
        rig.AddBone("ear_back", "head", headCentre + W(-s.headSize * 0.22f, s.headSize * 0.38f),
                    110, s.headSize * k);
        rig.AddBone("ear_front", "head", headCentre + W(s.headSize * 0.05f, s.headSize * 0.42f), 88,
                    s.headSize * k);
    }
    float upper = s.legLen * 0.55f, lower = s.legLen * 0.45f;
    for (const char* leg : kLegs) {
        std::string name = leg;
        bool front = name.find("front") != std::string::npos,
             near = name.find("near") != std::string::npos;
        // The 0.03 shift keeps near and far legs from coinciding: with the default length the
        // front pair stands at 0.282 and 0.222.
        float x = (front ? s.bodyLen * 0.28f : -s.bodyLen * 0.3f) + (near ? 0.03f : -0.03f);
        rig.AddBone(name + "_upper", "body", W(x, s.legLen + 0.02f), -90, upper * k);
        rig.AddBone(name + "_lower", name + "_upper", W(x, s.legLen + 0.02f - upper), -90,
                    lower * k);
    }
    rig.AddBone("tail", "body", W(-s.bodyLen * 0.52f, bodyY + s.bodyH * 0.12f), 160, 0.25f * k);

    auto limb = [&](const std::string& slot, const std::string& bone, const std::string& picture,
                    float length, float width, bool far) {
        Rig::Part part;
        part.slot = slot;
        part.attachment = part.path = picture;
        part.width = width * k;
        // The extra 0.7 of the width reaches 0.35 past both bone ends, covering the joints when
        // they bend. An upper leg 0.209 long and 0.13 wide becomes 0.3 high.
        part.height = (length + width * 0.7f) * k;
        if (far) part.color = kFarShade;
        rig.AddPartAlongBone(part, bone, length * k / 2);
    };
    auto upright = [&](const std::string& slot, const std::string& picture, Vector2 pivot, float w,
                       float h, float px = 0.5f, float py = 0.5f, const std::string& color = "") {
        rig.AddUprightPart(slot, picture, pivot, w * k, h * k, px, py, color);
    };

    rig.AddPicture("leg_upper", BodyPainter::Limb(s.limb * k, (upper + s.limb * 0.7f) * k, s.fur));
    // Must keep the proportions `limb` gives the part: the width is 0.9 of the limb, so the
    // overlap is 0.9 * 0.7 = 0.63.
    rig.AddPicture("leg_lower", BodyPainter::Limb(s.limb * 0.9f * k, (lower + s.limb * 0.63f) * k,
                                                  s.fur, s.hoof));
    rig.AddPicture("body",
                   CreaturePainter::AnimalBody(s.bodyLen * 1.2f * k, s.bodyH * k, s.fur, s.belly));
    if (s.puffTail)
        rig.AddPicture("tail", BodyPainter::PuffTail(0.16f * k, s.belly));
    else
        rig.AddPicture("tail", CreaturePainter::TuftTail(0.3f * k, s.fur, s.hoof));
    rig.AddPicture("hit_flash", WeaponPainter::HitFlash(0.5f * k));

    // Run once for each side, so that the tail and body slots can be added between the far and
    // near legs.
    auto legSlots = [&](bool far) {
        for (const char* leg : kLegs) {
            std::string name = leg;
            if ((name.find("far") != std::string::npos) != far) continue;
            rig.AddSlot(name + "_upper", name + "_upper", "leg_upper");
            limb(name + "_upper", name + "_upper", "leg_upper", upper, s.limb, far);
            rig.AddSlot(name + "_lower", name + "_lower", "leg_lower");
            limb(name + "_lower", name + "_lower", "leg_lower", lower, s.limb * 0.9f, far);
        }
    };
    legSlots(true);
    rig.AddSlot("tail", "tail", "tail");
    if (s.puffTail)
        upright("tail", "tail", W(-s.bodyLen * 0.55f, bodyY + s.bodyH * 0.12f), 0.16f, 0.16f);
    else
        upright("tail", "tail", W(-s.bodyLen * 0.52f, bodyY + s.bodyH * 0.12f), 0.3f, 0.18f, 0.97f,
                0.6f);
    rig.AddSlot("body", "body", "body");
    upright("body", "body", W(0, bodyY), s.bodyLen * 1.2f, s.bodyH);
    legSlots(false);

    if (bunny) {
        HeadLook look;
        look.radius = s.headSize * 0.5f * k;
        look.skin = s.fur;
        look.face = Face::Rabbit;
        look.eye = p::kRed;
        // The ears have their own bones, pictures and slots, so the head is drawn without them.
        look.ears = false;
        // Left unscaled because `upright` multiplies by the size, unlike the radius above, which
        // goes straight to the painter.
        float side = s.headSize * 0.5f * HeadPainter::kCanvas;
        float earLen = s.headSize * 0.95f;
        rig.AddPicture("ear", HeadPainter::RabbitEar(earLen * k, s.fur, p::kPink));
        rig.AddPicture("head", HeadPainter::Head(look));
        Rig::Part ear;
        ear.attachment = ear.path = "ear";
        ear.width = earLen * 0.34f * k;
        ear.height = earLen * k;
        // Puts the pivot near one end, so the ear swings from where it meets the head.
        ear.pivotY = 0.08f;
        rig.AddSlot("ear_back", "ear_back", "ear");
        ear.slot = "ear_back";
        ear.color = kFarShade;
        rig.AddPartAlongBone(ear, "ear_back", 0);
        rig.AddSlot("head", "head", "head");
        upright("head", "head", headCentre, side, side);
        rig.AddSlot("ear_front", "ear_front", "ear");
        ear.slot = "ear_front";
        // The same Part is reused for the front ear, which would otherwise keep the far tint.
        ear.color.clear();
        rig.AddPartAlongBone(ear, "ear_front", 0);
    } else {
        float side = s.headSize * 1.7f;
        rig.AddPicture("head", CreaturePainter::BuffaloHead(side * k, s.fur, s.muzzle));
        rig.AddPicture("horns", CreaturePainter::BuffaloHorns(side * k, s.horn));
        // Added before the head, so the horns are drawn behind it. Both share one centre and size,
        // which keeps the two pictures lined up.
        rig.AddSlot("horns", "head", "horns");
        upright("horns", "horns", headCentre, side, side);
        rig.AddSlot("head", "head", "head");
        upright("head", "head", headCentre, side, side);
    }
    // Last, so the flash is drawn over the whole beast. It has no set-up attachment; the hit and
    // die motions show it.
    rig.AddSlot("effect_hit", "body");
    upright("effect_hit", "hit_flash", W(s.bodyLen * 0.35f, bodyY + s.bodyH * 0.2f), 0.5f, 0.5f);

    AddMotions(rig, s);
    return rig;
}

}  // namespace figuregen
