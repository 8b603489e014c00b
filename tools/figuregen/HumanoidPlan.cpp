/*
 * Turns a figure's description into a complete rig with bones, pictures, slots, parts and
 * animations. Measure works out the proportions for a figure of size 1, and Build passes them
 * through Builder, which multiplies them by the real size on the way into the rig. The steps of
 * Build have a fixed order, since later ones read earlier ones: bones come first, because hands,
 * feet and weapons are placed at points the rig finds on them, then pictures, then slots from back
 * to front, and motions last. Empty strings in the description leave out optional items such as
 * wings, or choose a default colour.
 */
#include "HumanoidPlan.h"

#include <algorithm>
#include <cmath>

#include "HumanoidMotions.h"
#include "Palette.h"
#include "WeaponPainter.h"
#include "WeaponPictures.h"

namespace figuregen {

namespace p = palette;
using platform::Vector2;

namespace {

// Tint for the far limbs when shadeFarLimbs is set, and for the far wing and the back ear in any
// case. It lets both sides share one picture and still look apart.
constexpr const char* kFarShade = "d2d2d2";

// Working state of one Build call. desc is a reference, so the description must outlive the
// builder. Points given to Bone and UprightPart are already scaled, while lengths and widths are
// in size 1 proportions and are multiplied by k here; scaling a length before the call would apply
// the size twice.
struct Builder {
    const HumanoidDescription& desc;
    HumanoidBody b;
    float k;  // the figure's size
    Rig rig;

    Builder(const HumanoidDescription& s, const HumanoidBody& body)
        : desc(s), b(body), k(s.size), rig(s.name, "humanoid", s.size) {}

    Vector2 W(float x, float y) const { return {x * k, y * k}; }
    std::string Skin() const {
        return desc.head.skin.empty() ? std::string(p::kSkin) : desc.head.skin;
    }

    void Bone(const std::string& name, const std::string& parent, Vector2 start, float angle,
              float length) {
        rig.AddBone(name, parent, start, angle, length * k);
    }
    // The first picture stored under a name stays. A later one with the same name is dropped,
    // although its svg has already been drawn by then.
    void Picture(const std::string& file, Svg svg) {
        if (!rig.HasPicture(file)) rig.AddPicture(file, std::move(svg));
    }
    // A limb picture lying along its bone, centred on it, overlapping the joints.
    void LimbPart(const std::string& slot, const std::string& bone, const std::string& picture,
                  float length, float width, bool far) {
        Rig::Part part;
        part.slot = slot;
        part.attachment = picture;
        part.path = picture;
        part.width = width * k;
        // The picture is longer than the bone by 0.8 of its width and is centred on the bone's
        // middle, so it reaches 0.4 of its width past each joint and hides the gap when the joint
        // bends. An upper arm of 0.2 with width 0.105 becomes 0.284 long, 0.042 over at each end.
        part.height = (length + width * 0.8f) * k;
        if (far && desc.shadeFarLimbs) part.color = kFarShade;
        rig.AddPartAlongBone(part, bone, length * k / 2);
    }
    void UprightPart(const std::string& slot, const std::string& picture, Vector2 pivot, float w,
                     float h, float pivotX = 0.5f, float pivotY = 0.5f,
                     const std::string& color = "") {
        rig.AddUprightPart(slot, picture, pivot, w * k, h * k, pivotX, pivotY, color);
    }

    // Unlike the other helpers, this one takes its point unscaled and scales it itself. The upper
    // bone must be added first, because the lower one starts at the end the rig reports for it.
    void Arm(const std::string& prefix, Vector2 shoulder, float upperAngle, float lowerAngle) {
        std::string upper = prefix + "_upper", lower = prefix + "_lower";
        Bone(upper, "torso", W(shoulder.x, shoulder.y), upperAngle, b.upperArm);
        Bone(lower, upper, rig.BoneEnd(upper), lowerAngle, b.lowerArm);
    }
};

// Works on a copy of the look. The radius set here is already scaled, unlike the measurements in
// HumanoidBody.
HeadLook ScaledHead(const HumanoidDescription& desc, const HumanoidBody& b) {
    HeadLook look = desc.head;
    look.radius = b.headR * desc.size;
    if (look.skin.empty()) look.skin = p::kSkin;
    return look;
}

}  // namespace

// Each height is stacked on the one before, so the order of these lines matters. With all scales
// at 1 the hip is at 0.05 + 0.5 = 0.55, the neck at 0.55 + 0.36 = 0.91, the shoulder at 0.86 and
// the head's centre at 0.91 + 0.25 * 0.82 = 1.115.
HumanoidBody HumanoidPlan::Measure(const HumanoidDescription& s) {
    HumanoidBody b{};
    float legs = 0.5f * s.legScale;
    b.ankleY = 0.05f;
    // The shares 0.52 and 0.48 add up to 1, so a straight leg reaches from the hip to ankleY.
    // Change one without the other and the feet miss the ground.
    b.thigh = legs * 0.52f;
    b.shin = legs * 0.48f;
    b.hipY = b.ankleY + legs;
    b.torso = 0.36f * s.torsoScale;
    b.neckY = b.hipY + b.torso;
    b.shoulderY = b.neckY - 0.05f;
    b.headR = 0.25f * s.headScale;
    b.headX = 0.02f;
    // Using 0.82 of the radius and not all of it sinks the head a little over the neck, by 0.045
    // at scale 1, so no gap shows between them.
    b.headY = b.neckY + b.headR * 0.82f;
    b.upperArm = 0.2f * s.armScale;
    b.lowerArm = 0.18f * s.armScale;
    b.limb = 0.105f * s.bulk;
    // The hand grows with the limb's width: at bulk 1 a glove is 0.315 across and any other hand
    // about 0.152.
    b.hand = b.limb * (s.hands == HandStyle::Glove ? 3.0f : 1.45f);
    b.torsoW = 0.34f * s.bodyWidth;
    b.extraArms = s.extraArms;
    return b;
}

Rig HumanoidPlan::Build(const HumanoidDescription& desc, const WeaponPictures& weapons) {
    HumanoidBody b = Measure(desc);
    Builder x(desc, b);
    // An alias for the builder's own rig, so direct calls and calls through x change the same
    // object.
    Rig& rig = x.rig;
    rig.SetFacesLeft(desc.facesLeft);
    rig.SetComment(desc.comment);
    rig.SetRole(desc.role);
    float bw = desc.bodyWidth;

    // Bones, parents first.
    x.Bone("root", "", {0, 0}, 0, 0);
    // Hip and torso start at the same point. The legs hang from the hip and not from the torso, so
    // an animation can bend the torso while the legs stay put, or turn the hip to tip the whole
    // figure.
    x.Bone("hip", "root", x.W(0, b.hipY), 90, 0.05f);
    x.Bone("torso", "hip", x.W(0, b.hipY), 90, b.torso);
    x.Bone("head", "torso", x.W(0, b.neckY), 90, b.headR * 2);
    if (!desc.rabbitEars.empty()) {
        x.Bone("ear_back", "head", x.W(b.headX - b.headR * 0.35f, b.headY + b.headR * 0.8f), 105,
               b.headR * 1.6f);
        x.Bone("ear_front", "head", x.W(b.headX + b.headR * 0.15f, b.headY + b.headR * 0.85f), 82,
               b.headR * 1.6f);
    }
    if (!desc.wings.empty()) {
        x.Bone("wing_far", "torso", x.W(-0.03f * bw, b.shoulderY - 0.02f), 140, 0.45f);
        x.Bone("wing_near", "torso", x.W(-0.06f * bw, b.shoulderY - 0.05f), 150, 0.45f);
    }
    if (desc.tail != Tail::None) x.Bone("tail", "hip", x.W(-0.13f * bw, b.hipY + 0.03f), 200, 0.3f);

    struct ArmPose {
        std::string prefix;
        float shoulderX, shoulderY, upper, lower;
    };
    std::vector<ArmPose> arms;
    arms.push_back({"arm_back", -0.04f * bw, b.shoulderY, -97, -80});
    // Extra arms fan out around the body: the first pair raised, the next held low and wide.
    static const ArmPose kExtra[2][2] = {
        {{"", -0.05f, 0, 150, 105}, {"", 0.05f, 0, 5, 85}},
        {{"", -0.05f, -0.1f, -150, -165}, {"", 0.05f, -0.1f, -35, 5}},
    };
    for (int i = 1; i <= std::min(desc.extraArms, 2); ++i)
        for (int side = 0; side < 2; ++side) {
            // A copy, since the table is shared and constant. Its x offsets are for body width 1
            // and its y offsets count from the shoulder line: the first entry becomes arm1_back at
            // x = -0.05 * bw, level with the shoulders, with angles 150 and 105.
            ArmPose arm = kExtra[i - 1][side];
            arm.prefix = "arm" + std::to_string(i) + (side == 0 ? "_back" : "_front");
            arm.shoulderX *= bw;
            arm.shoulderY += b.shoulderY;
            arms.push_back(arm);
        }
    arms.push_back({"arm_front", 0.04f * bw, b.shoulderY, -78, -25});
    for (const ArmPose& arm : arms)
        x.Arm(arm.prefix, {arm.shoulderX, arm.shoulderY}, arm.upper, arm.lower);

    // Needs the lower arm bones, so it runs after the loop above. Only the two main arms get hand
    // bones; the hands of extra arms sit directly on their forearms.
    auto handBone = [&](const std::string& side, float angle) {
        std::string lower = "arm_" + side + "_lower";
        x.Bone("hand_" + side, lower, rig.BoneEnd(lower), angle, b.hand / 2);
    };
    handBone("back", -80);
    handBone("front", -25);
    // The middle of the palm, 0.3 of a hand past the wrist. The hand picture is centred on the
    // same point and the weapon bone starts there, so a weapon turns about the grip. BonePoint
    // takes a scaled distance, hence the multiplication by size.
    Vector2 backHand = rig.BonePoint("hand_back", b.hand * 0.3f * desc.size);
    Vector2 frontHand = rig.BonePoint("hand_front", b.hand * 0.3f * desc.size);
    x.Bone("weapon_l", "hand_back", backHand, 0, 0.45f);
    x.Bone("weapon_r", "hand_front", frontHand, 70, 0.6f);

    for (const char* side : {"back", "front"}) {
        std::string upper = std::string("leg_") + side + "_upper",
                    lower = std::string("leg_") + side + "_lower";
        bool far = std::string(side) == "back";
        // The legs start a little apart, in proportion to the body width, and the thighs lean 3
        // degrees outward from straight down, so both stay visible when the figure stands.
        x.Bone(upper, "hip", x.W((far ? -0.055f : 0.055f) * bw, b.hipY), far ? -93.f : -87.f,
               b.thigh);
        x.Bone(lower, upper, rig.BoneEnd(upper), -90, b.shin);
    }

    // Pictures.
    std::string skin = x.Skin();
    // Colours fall back in a chain: sleeves, forearms and hands to the skin, shins to the
    // trousers, and trousers to brown. Skin and trousers must therefore be settled before the
    // pictures are drawn.
    std::string sleeve = desc.sleeve.empty() ? skin : desc.sleeve;
    std::string forearm = desc.forearm.empty() ? skin : desc.forearm;
    std::string pants = desc.pants.empty() ? std::string(p::kBrown) : desc.pants;
    x.Picture("upper_arm",
              BodyPainter::Limb(b.limb * x.k, (b.upperArm + b.limb * 0.8f) * x.k, sleeve));
    x.Picture("lower_arm",
              BodyPainter::Limb(b.limb * 0.92f * x.k, (b.lowerArm + b.limb * 0.8f) * x.k, forearm));
    std::string handColor = desc.handColor.empty() ? skin : desc.handColor;
    x.Picture("hand", BodyPainter::Hand(b.hand * x.k, desc.hands, handColor));
    x.Picture("thigh", BodyPainter::Limb(b.limb * 1.12f * x.k, (b.thigh + b.limb) * x.k, pants));
    x.Picture("shin", BodyPainter::Limb(b.limb * 1.05f * x.k, (b.shin + b.limb) * x.k,
                                        desc.shins.empty() ? pants : desc.shins));
    // Feet grow with the square root of the bulk, more slowly than the limbs: bulk 1.44 gives
    // limbs 1.44 times as wide but feet only 1.2 times as long, 0.24.
    float footSize = 0.2f * std::sqrt(desc.bulk);
    if (!desc.shoe.empty())
        x.Picture("foot", BodyPainter::Foot(footSize * x.k, desc.shoe, desc.boots));
    TorsoLook torso = desc.torso;
    torso.width = b.torsoW * x.k;
    // The picture is 0.1 taller than the torso bone. The part below has the same size and is
    // centred on the torso, so it covers 0.05 past both the hip and the neck.
    torso.height = (b.torso + 0.1f) * x.k;
    if (torso.skin.empty()) torso.skin = skin;
    x.Picture("torso", BodyPainter::Torso(torso));
    HeadLook head = ScaledHead(desc, b);
    x.Picture("head", HeadPainter::Head(head));
    if (HeadPainter::HasHairFront(head.hairStyle)) x.Picture("hair", HeadPainter::HairFront(head));
    if (HeadPainter::HasHairBack(head.hairStyle))
        x.Picture("hair_back", HeadPainter::HairBack(head));
    if (head.hat != Hat::None) x.Picture("hat", HeadPainter::HatPicture(head));
    x.Picture("slash", WeaponPainter::Slash(0.9f * x.k));
    x.Picture("hit_flash", WeaponPainter::HitFlash(0.5f * x.k));

    // Slots back to front, with their parts.
    float headSide = head.radius * HeadPainter::kCanvas / x.k;
    Vector2 headCentre = x.W(b.headX, b.headY);
    // The order of these calls is the drawing order, so moving a call changes what covers what.
    auto slot = [&](const std::string& name, const std::string& bone,
                    const std::string& attachment = "") { rig.AddSlot(name, bone, attachment); };
    if (!desc.cape.empty()) {
        x.Picture("cape", BodyPainter::Cape(b.torsoW * 1.3f * x.k, (b.torso + b.thigh) * x.k,
                                            desc.cape, desc.capeTrim));
        slot("cape", "torso", "cape");
        // The pivot lies near the top edge of the cape, so it hangs down from just above the
        // shoulders and turns about that point.
        x.UprightPart("cape", "cape", x.W(-0.02f, b.shoulderY + 0.04f), b.torsoW * 1.3f,
                      b.torso + b.thigh, 0.6f, 0.97f);
    } else {
        slot("cape", "torso", "cape");  // worn with some armors
    }
    if (!desc.wings.empty()) {
        x.Picture("wing",
                  BodyPainter::BatWing(0.55f * x.k, desc.wingBone.empty() ? p::kInk : desc.wingBone,
                                       desc.wings));
        slot("wing_far", "wing_far", "wing");
        x.UprightPart("wing_far", "wing", x.W(-0.03f * bw, b.shoulderY - 0.02f), 0.55f, 0.44f,
                      0.95f, 0.06f, kFarShade);
    }
    if (HeadPainter::HasHairBack(head.hairStyle)) {
        slot("hair_back", "head", "hair_back");
        x.UprightPart("hair_back", "hair_back", headCentre, headSide, headSide);
    }
    if (desc.tail != Tail::None) {
        slot("tail", "tail", "tail");
        std::string color = desc.tailColor.empty() ? skin : desc.tailColor;
        // The devil tail is held near one end, at 0.97 of its width, so it swings from the body;
        // the puff keeps the default pivot and turns about its middle.
        if (desc.tail == Tail::Devil) {
            x.Picture("tail", BodyPainter::DevilTail(0.42f * x.k, color));
            x.UprightPart("tail", "tail", x.W(-0.13f * bw, b.hipY + 0.03f), 0.42f, 0.294f, 0.97f,
                          0.5f);
        } else {
            x.Picture("tail", BodyPainter::PuffTail(0.14f * x.k, color));
            x.UprightPart("tail", "tail", x.W(-0.15f * bw, b.hipY + 0.02f), 0.14f, 0.14f);
        }
    }
    // Counts down so that the first pair is drawn after the second and lies over it.
    for (int i = desc.extraArms; i >= 1; --i) {
        std::string prefix = "arm" + std::to_string(i) + "_back";
        slot(prefix + "_upper", prefix + "_upper", "upper_arm");
        x.LimbPart(prefix + "_upper", prefix + "_upper", "upper_arm", b.upperArm, b.limb, true);
        slot(prefix + "_lower", prefix + "_lower", "lower_arm");
        x.LimbPart(prefix + "_lower", prefix + "_lower", "lower_arm", b.lowerArm, b.limb * 0.92f,
                   true);
    }
    slot("arm_back_upper", "arm_back_upper", "upper_arm");
    x.LimbPart("arm_back_upper", "arm_back_upper", "upper_arm", b.upperArm, b.limb, true);
    // No shoulder picture or part is added in this method. The slot keeps a place in the drawing
    // order between upper arm and forearm; the greave, torso_armor and helmet slots below work the
    // same way.
    slot("shoulder_back", "arm_back_upper", "shoulder");
    slot("arm_back_lower", "arm_back_lower", "lower_arm");
    x.LimbPart("arm_back_lower", "arm_back_lower", "lower_arm", b.lowerArm, b.limb * 0.92f, true);
    slot("hand_back", "hand_back", "hand");
    x.UprightPart("hand_back", "hand", rig.BonePoint("hand_back", b.hand * 0.3f * x.k), b.hand,
                  b.hand, 0.5f, 0.5f, desc.shadeFarLimbs ? kFarShade : "");
    for (const char* side : {"back", "front"}) {
        bool far = std::string(side) == "back";
        std::string leg = std::string("leg_") + side;
        slot(leg + "_upper", leg + "_upper", "thigh");
        x.LimbPart(leg + "_upper", leg + "_upper", "thigh", b.thigh, b.limb * 1.12f, far);
        slot(leg + "_lower", leg + "_lower", "shin");
        x.LimbPart(leg + "_lower", leg + "_lower", "shin", b.shin, b.limb * 1.05f, far);
        // The slot is made even for a barefoot figure, but then names no attachment.
        slot(std::string("foot_") + side, leg + "_lower", desc.shoe.empty() ? "" : "foot");
        if (!desc.shoe.empty()) {
            float footH = footSize * 0.55f;
            Vector2 ankle = rig.BonePoint(leg + "_lower", b.shin * x.k);
            // Sets the ankle's height inside the picture so that the sole touches the ground. At
            // bulk 1 the foot is 0.11 high and the ankle 0.05 up, which gives 0.45. The limit of
            // 0.9 keeps the ankle inside the picture when a very slight figure's foot is hardly
            // higher than the ankle. The 0.3 leaves more foot in front of the ankle than behind.
            x.UprightPart(std::string("foot_") + side, "foot", ankle, footSize, footH, 0.3f,
                          std::min(0.9f, b.ankleY / footH),
                          far && desc.shadeFarLimbs ? kFarShade : "");
        }
        slot(std::string("greave_") + side, leg + "_lower", "greave");
    }
    // Comes after both legs and before the torso, so it covers the thighs while the torso covers
    // its waist. The pivot on the top edge lets it hang from just above the hip.
    if (!desc.skirt.empty()) {
        float sw = b.torsoW * 1.45f, sh = b.thigh * 1.05f;
        x.Picture("skirt", BodyPainter::Skirt(sw * x.k, sh * x.k, desc.skirt,
                                              desc.skirtTrim.empty() ? p::kWhite : desc.skirtTrim));
        slot("skirt", "hip", "skirt");
        x.UprightPart("skirt", "skirt", x.W(0, b.hipY + 0.04f), sw, sh, 0.5f, 1.0f);
    }
    if (!desc.wings.empty()) {
        slot("wing_near", "wing_near", "wing");
        x.UprightPart("wing_near", "wing", x.W(-0.06f * bw, b.shoulderY - 0.05f), 0.55f, 0.44f,
                      0.95f, 0.06f);
    }
    slot("torso", "torso", "torso");
    x.UprightPart("torso", "torso", x.W(0, b.hipY + b.torso / 2), b.torsoW, b.torso + 0.1f);
    slot("torso_armor", "torso", "torso_armor");
    slot("weapon_l", "weapon_l", "weapon");
    if (!desc.rabbitEars.empty()) {
        float earLen = b.headR * 1.9f;
        x.Picture("ear", HeadPainter::RabbitEar(earLen * x.k, desc.rabbitEars,
                                                desc.earInner.empty() ? p::kPink : desc.earInner));
        slot("ear_back", "ear_back", "ear");
        Rig::Part ear;
        ear.slot = "ear_back";
        ear.attachment = ear.path = "ear";
        ear.width = earLen * 0.34f * x.k;
        ear.height = earLen * x.k;
        // The pivot is close to the ear's lower end, and the part sits at the start of its bone,
        // so the ear bends from the head. The back ear is placed before the head and the front ear
        // after it, which puts the head between them.
        ear.pivotY = 0.08f;
        ear.color = kFarShade;
        rig.AddPartAlongBone(ear, "ear_back", 0);
    }
    slot("head", "head", "head");
    x.UprightPart("head", "head", headCentre, headSide, headSide);
    if (!desc.rabbitEars.empty()) {
        float earLen = b.headR * 1.9f;
        slot("ear_front", "ear_front", "ear");
        Rig::Part ear;
        ear.slot = "ear_front";
        ear.attachment = ear.path = "ear";
        ear.width = earLen * 0.34f * x.k;
        ear.height = earLen * x.k;
        ear.pivotY = 0.08f;
        rig.AddPartAlongBone(ear, "ear_front", 0);
    }
    if (HeadPainter::HasHairFront(head.hairStyle)) {
        slot("hair", "head", "hair");
        x.UprightPart("hair", "hair", headCentre, headSide, headSide);
    }
    if (head.hat != Hat::None) {
        slot("hat", "head", "hat");
        x.UprightPart("hat", "hat", headCentre, headSide, headSide);
    }
    slot("helmet", "head", "helmet");
    for (int i = desc.extraArms; i >= 1; --i) {
        std::string prefix = "arm" + std::to_string(i) + "_front";
        slot(prefix + "_upper", prefix + "_upper", "upper_arm");
        x.LimbPart(prefix + "_upper", prefix + "_upper", "upper_arm", b.upperArm, b.limb, false);
        slot(prefix + "_lower", prefix + "_lower", "lower_arm");
        x.LimbPart(prefix + "_lower", prefix + "_lower", "lower_arm", b.lowerArm, b.limb * 0.92f,
                   false);
        // Extra hands close the extra arms.
        slot(prefix + "_hand", prefix + "_lower", "hand");
        // An extra arm has no hand bone, so the hand is centred on the line of the forearm, 0.2 of
        // a hand past its end, and moves with it.
        x.UprightPart(prefix + "_hand", "hand",
                      rig.BonePoint(prefix + "_lower", (b.lowerArm + b.hand * 0.2f) * x.k), b.hand,
                      b.hand);
    }
    slot("arm_front_upper", "arm_front_upper", "upper_arm");
    x.LimbPart("arm_front_upper", "arm_front_upper", "upper_arm", b.upperArm, b.limb, false);
    slot("shoulder_front", "arm_front_upper", "shoulder");
    slot("arm_front_lower", "arm_front_lower", "lower_arm");
    x.LimbPart("arm_front_lower", "arm_front_lower", "lower_arm", b.lowerArm, b.limb * 0.92f,
               false);
    // Placed after the front forearm and before the front hand, so the fingers are drawn over the
    // grip.
    slot("weapon_r", "weapon_r", "weapon");
    if (!desc.weapon.empty()) {
        // The scale passed in already includes the figure's size, so the returned width and height
        // go into the part as they are. The attachment is called "weapon" whatever the picture's
        // path, to match the name in the slot, and gripY puts the handle on the palm.
        WeaponPart picture = weapons.Use(rig, desc.weapon, desc.weaponScale * x.k);
        Rig::Part part;
        part.slot = "weapon_r";
        part.attachment = "weapon";
        part.path = picture.path;
        part.width = picture.width;
        part.height = picture.height;
        part.pivotY = picture.gripY;
        rig.AddPartAlongBone(part, "weapon_r", 0);
    }
    slot("hand_front", "hand_front", "hand");
    x.UprightPart("hand_front", "hand", frontHand, b.hand, b.hand);
    slot("effect_muzzle_l", "weapon_l");
    slot("effect_muzzle_r", "weapon_r");
    // The slash and hit slots name no starting attachment, though each gets a part, so neither
    // picture is set to show in the resting pose.
    slot("effect_slash", "torso");
    x.UprightPart("effect_slash", "slash", x.W(0.42f, b.shoulderY - 0.05f), 0.9f, 0.9f);
    slot("effect_hit", "torso");
    x.UprightPart("effect_hit", "hit_flash", x.W(0.12f, b.shoulderY - 0.05f), 0.5f, 0.5f);

    // Comes last so that the bones and slots the animations name are already in the rig. It needs
    // the unscaled measurements.
    HumanoidMotions::Add(rig, desc, b);
    // The rig is a member of x, so a plain return would copy it; the move hands it over, and x is
    // not used again.
    return std::move(x.rig);
}

}  // namespace figuregen
