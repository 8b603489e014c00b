/*
 * Dresses the hero's rig by painting pictures and hanging them in its slots under named skins.
 * Armors and weapons follow the same path: work out a size, add a picture under a name, then add
 * parts that refer to it by that name. Armor pieces are sized from the measured body, so they
 * follow changed proportions, while weapon sizes come from WeaponPictures. Pictures that several
 * skins share are added once, behind a HasPicture check. The bones must be in the rig first,
 * because many parts are placed by asking for points along them.
 */
#include "HeroOutfits.h"

#include <algorithm>
#include <cmath>

#include "ArmorPainter.h"
#include "BodyPainter.h"
#include "HeadPainter.h"
#include "HumanoidPlan.h"
#include "WeaponPainter.h"

namespace figuregen {

using platform::Vector2;

// AddWeapons takes slot and bone from this answer, so a new handgun must be excepted here or it
// lands in the left hand. Anything that is not a gun fails the first test and stays on the right.
bool HeroOutfits::IsLeftHanded(const std::string& weapon) {
    // The long guns rest in the left hand, behind the body; pistol and wand stay in the right.
    return WeaponPainter::IsGun(weapon) && weapon != "W_GunHand" && weapon != "W_GunWand";
}

const std::vector<std::string>& HeroOutfits::TintIgnoredSlots() {
    static const std::vector<std::string> slots = {
        "cape",       "hand_back",    "shoulder_back",  "foot_back", "greave_back",
        "foot_front", "greave_front", "torso_armor",    "weapon_l",  "head",
        "hair",       "helmet",       "shoulder_front", "weapon_r",  "hand_front",
    };
    return slots;
}

void HeroOutfits::AddArmors(Rig& rig, const HumanoidDescription& desc) {
    HumanoidBody b = HumanoidPlan::Measure(desc);
    // Measurements in b are for size 1, so a length needs one factor of k before it reaches the
    // rig.
    float k = desc.size;
    for (int index = 0; index < 5; ++index) {
        ArmorLook look = ArmorPainter::Look(index);
        std::string skin = "Armor_" + std::to_string(index);
        std::string tag = "armor" + std::to_string(index) + "_";
        // Places a part at a fixed point of the figure, in the skin of the current turn. px and py
        // choose the spot of the picture that lands on that point, with py counted up from the
        // bottom edge.
        auto part = [&](const std::string& slot, const std::string& attachment,
                        const std::string& file, Vector2 pivot, float w, float h, float px = 0.5f,
                        float py = 0.5f, const std::string& color = "") {
            Rig::Part pt;
            pt.skin = skin;
            pt.slot = slot;
            pt.attachment = attachment;
            pt.path = file;
            pt.pivot = pivot;
            pt.width = w;
            pt.height = h;
            pt.pivotX = px;
            pt.pivotY = py;
            pt.color = color;
            rig.AddPart(pt);
        };

        // The centre sits 0.01 above the torso's middle and the height has 0.08 to spare, so at
        // size 1 the plate reaches 0.05 past the top of the torso and 0.03 below the hip.
        float pw = b.torsoW * 1.12f * k, ph = (b.torso + 0.08f) * k;
        rig.AddPicture(tag + "plate", ArmorPainter::Plate(look, pw, ph));
        part("torso_armor", "torso_armor", tag + "plate", {0, (b.hipY + b.torso / 2 + 0.01f) * k},
             pw, ph);

        if (look.helmet) {
            float r = b.headR * k;
            rig.AddPicture(tag + "helmet", ArmorPainter::Helmet(look, r));
            float side = r * HeadPainter::kCanvas;
            part("helmet", "helmet", tag + "helmet", {b.headX * k, b.headY * k}, side, side);
            // Under a helmet the hair is short, so no tuft pokes through it.
            if (!rig.HasPicture("hair_helmet")) {
                // A copy is changed because desc must keep the hero's own hair style. Nothing in
                // it depends on the armor, so one picture serves every helmeted skin.
                HeadLook hair = desc.head;
                hair.radius = r;
                hair.hairStyle = Hair::Short;
                rig.AddPicture("hair_helmet", HeadPainter::HairFront(hair));
            }
            part("hair", "hair", "hair_helmet", {b.headX * k, b.headY * k}, side, side);
        }
        if (look.shoulders) {
            float size = b.limb * 1.9f * k;
            rig.AddPicture(tag + "shoulder", ArmorPainter::Shoulder(look, size));
            part("shoulder_front", "shoulder", tag + "shoulder",
                 rig.BonePoint("arm_front_upper", b.limb * 0.3f * k), size, size * 0.8f);
            part("shoulder_back", "shoulder", tag + "shoulder",
                 rig.BonePoint("arm_back_upper", b.limb * 0.3f * k), size, size * 0.8f, 0.5f, 0.5f,
                 "d2d2d2");
        }
        if (look.greaves) {
            // At 85% of the shin and centred on its middle, the greave leaves 7.5% of the bone
            // bare at the knee and at the ankle.
            float w = b.limb * 1.25f * k, h = b.shin * 0.85f * k;
            rig.AddPicture(tag + "greave", ArmorPainter::Greave(look, w, h));
            for (const char* side : {"front", "back"}) {
                Rig::Part pt;
                pt.skin = skin;
                pt.slot = std::string("greave_") + side;
                pt.attachment = "greave";
                pt.path = tag + "greave";
                pt.width = w;
                pt.height = h;
                if (std::string(side) == "back") pt.color = "d2d2d2";
                rig.AddPartAlongBone(pt, std::string("leg_") + side + "_lower", b.shin * 0.5f * k);
            }
            // Metal boots over the shoes.
            float footSize = 0.2f * std::sqrt(desc.bulk);
            // Foot sizes stay at size 1 here, because footH is compared with b.ankleY below; k
            // comes in when they are drawn and placed. A bulk of 1 gives a foot 0.2 long and 0.11
            // high.
            float footH = footSize * 0.55f;
            rig.AddPicture(tag + "boot", BodyPainter::Foot(footSize * k, look.dark, true));
            for (const char* side : {"front", "back"}) {
                // The pivot height is the share of the boot that lies below the ankle, so the sole
                // meets the ground: an ankle at 0.077 over a 0.11 boot gives 0.7. The cap of 0.9
                // keeps the pivot inside the picture for high ankles.
                Vector2 ankle = rig.BonePoint(std::string("leg_") + side + "_lower", b.shin * k);
                part(std::string("foot_") + side, "foot", tag + "boot", ankle, footSize * k,
                     footH * k, 0.3f, std::min(0.9f, b.ankleY / footH),
                     std::string(side) == "back" ? "d2d2d2" : "");
            }
        }
        if (look.cape) {
            float w = b.torsoW * 1.3f * k, h = (b.torso + b.thigh) * k;
            rig.AddPicture(tag + "cape", BodyPainter::Cape(w, h, look.capeColor, look.main));
            part("cape", "cape", tag + "cape", {-0.02f * k, (b.shoulderY + 0.04f) * k}, w, h, 0.6f,
                 0.97f);
        }
    }
}

void HeroOutfits::AddWeapons(Rig& rig, const HumanoidDescription& desc,
                             const WeaponPictures& weapons) {
    float k = desc.size;
    for (const std::string& weapon : WeaponPainter::WeaponNames()) {
        WeaponPart picture = weapons.Use(rig, weapon, k);
        bool left = IsLeftHanded(weapon);
        std::string bone = left ? "weapon_l" : "weapon_r";
        Rig::Part part;
        part.skin = weapon;
        part.slot = bone;
        part.attachment = "weapon";
        part.path = picture.path;
        part.width = picture.width;
        part.height = picture.height;
        part.pivotY = picture.gripY;
        // Distance 0 puts the grip, set through pivotY, right at the start of the weapon bone.
        rig.AddPartAlongBone(part, bone, 0);
        if (!picture.gun) continue;
        if (!rig.HasPicture("muzzle")) rig.AddPicture("muzzle", WeaponPainter::Muzzle(0.22f * k));
        Rig::Part flash;
        flash.skin = weapon;
        flash.slot = left ? "effect_muzzle_l" : "effect_muzzle_r";
        flash.attachment = "muzzle";
        flash.path = "muzzle";
        flash.width = flash.height = 0.22f * k;
        // The part of the gun beyond the grip is height * (1 - gripY), and 0.06 more puts the
        // flash's centre just past the barrel. A gun 1 long gripped at 0.3 flashes at 0.76 for
        // size 1.
        rig.AddPartAlongBone(flash, bone, picture.height * (1 - picture.gripY) + 0.06f * k);
    }
}

}  // namespace figuregen
