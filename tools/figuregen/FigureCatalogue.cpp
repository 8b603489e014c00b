/*
 * Turns hand-written descriptions into finished Rig objects, one per figure of the game. Three
 * local helpers fill HumanoidDescription values for two-legged figures; the other kinds are
 * described in place inside BuildAll. Each description goes to the plan class for its body type,
 * which returns the Rig, and the rigs gather in one vector that the caller receives. Humanoids
 * also share a single WeaponPictures object, created before the first of them is built. The hero
 * takes two extra steps, since his armor and weapon skins are added to his Rig before it joins the
 * vector.
 */
#include "FigureCatalogue.h"

#include "ChestPlan.h"
#include "FlyerPlan.h"
#include "HandPlan.h"
#include "HeroOutfits.h"
#include "HumanoidPlan.h"
#include "LockPlan.h"
#include "Palette.h"
#include "QuadrupedPlan.h"
#include "TowerPlan.h"
#include "TurtlePlan.h"

namespace figuregen {

namespace p = palette;

namespace {

// Starting point for each humanoid here: identity, facing, skin and a plain cloth colour. Whatever
// is not set keeps the defaults of HumanoidDescription, where an empty colour usually means bare
// skin or no such part, so callers add only what makes their figure different. The role is more
// than a label, as it also selects the set of animations.
HumanoidDescription Person(const std::string& name, const std::string& comment,
                           const std::string& role) {
    HumanoidDescription s;
    s.name = name;
    s.comment = comment;
    s.role = role;
    // Facing follows from the role: "enemy" and "goal" give true, so those figures look left
    // toward a right-facing hero, while "hero" and "castle" give false. A misspelt role would
    // compile and quietly face right.
    s.facesLeft = role == "enemy" || role == "goal";
    s.head.skin = p::kSkin;
    s.torso.cloth = p::kCloth;
    return s;
}

// The description is used again after the figure is built, because the armor and weapon skins are
// fitted from the same proportions and colours. No weapon is named here; weapons reach the hero as
// skins.
HumanoidDescription Hero() {
    HumanoidDescription s = Person(
        "hero", "the hero: armor and weapon skins; his cloth is light so the skin colour tints it",
        "hero");
    s.headScale = 1.1f;
    s.head.hairStyle = Hair::Spiky;
    s.head.hair = p::kBrown;
    s.torso.style = TorsoStyle::Tunic;
    s.torso.cloth = p::kCloth;
    s.torso.accent = p::kBrown;
    // Both halves of the arm need a colour, since an empty forearm is drawn bare. Using the
    // torso's cloth colour lets a skin's tint fall evenly on sleeves and body.
    s.sleeve = s.forearm = p::kCloth;
    s.pants = p::kClothShade;
    s.shoe = p::kBrown;
    s.boots = true;
    return s;
}

// The enemies that walk on two legs; each has its own outline: what it carries, what grows
// from its head, how broad it is.
std::vector<HumanoidDescription> WalkingEnemies() {
    std::vector<HumanoidDescription> list;

    HumanoidDescription bua =
        Person("E_Bua", "hammer brute: a broad green orc with tusks and a war hammer", "enemy");
    // The size scales the whole figure and the proportions act on top of it: the body comes out
    // 1.15 x 1.4 = 1.61 times the base width, but the legs only 1.15 x 0.85, about 0.98 of the
    // base length. That is how he gets broad without getting much taller.
    bua.size = 1.15f;
    bua.bodyWidth = 1.4f;
    bua.bulk = 1.4f;
    bua.legScale = 0.85f;
    bua.head.skin = p::kGreen;
    bua.head.face = Face::Orc;
    bua.head.hairStyle = Hair::Topknot;
    bua.head.hair = p::kInk;
    // Assigning the whole braced list replaces every torso field, including the cloth colour set
    // by Person. Values go by position in TorsoLook, so a change to its field order must be
    // matched in each of these lists; two swapped colours would still compile.
    bua.torso = {0, 0, TorsoStyle::Vest, p::kWoodDark, p::kGreen, p::kBrownDark, true};
    bua.pants = p::kBrown;
    bua.shoe = p::kBrownDark;
    // A weapon is named by its piece kind, and its picture is looked for through the
    // WeaponPictures object that BuildAll passes to the plan.
    bua.weapon = "W_Bua2";
    bua.weaponScale = 1.3f;
    list.push_back(bua);

    HumanoidDescription riu =
        Person("E_Riu", "axe raider: horned helmet, red beard, double axe", "enemy");
    riu.size = 1.1f;
    riu.bodyWidth = 1.2f;
    riu.bulk = 1.15f;
    riu.head.face = Face::Angry;
    riu.head.beard = p::kOrange;
    riu.head.hat = Hat::HornHelmet;
    riu.head.hatColor = p::kSteelDark;
    riu.head.hatTrim = p::kGold;
    riu.torso = {0, 0, TorsoStyle::Tunic, p::kBlue, "", p::kBrown, false};
    // Only the upper arms are clothed. The forearm stays empty, which leaves the lower arms in the
    // skin colour.
    riu.sleeve = p::kBlue;
    riu.pants = p::kWoodDark;
    riu.shoe = p::kBrown;
    riu.boots = true;
    riu.weapon = "W_Riu2";
    riu.weaponScale = 1.2f;
    list.push_back(riu);

    HumanoidDescription kiem =
        Person("E_Kiem", "sword skeleton: a thin bony warrior with a broadsword", "enemy");
    kiem.size = 1.05f;
    kiem.bulk = 0.7f;
    kiem.bodyWidth = 0.85f;
    kiem.head.skin = p::kBone;
    kiem.head.face = Face::Skull;
    // Human ears are on by default in HeadLook, so a head that should have none must turn them
    // off.
    kiem.head.ears = false;
    kiem.torso = {0, 0, TorsoStyle::Ribs, p::kBone, p::kInk, p::kRedDark, false};
    // Arms and legs need the bone colour spelled out: pants are not derived from the skin, so
    // changing head.skin alone would leave the legs as they were.
    kiem.sleeve = kiem.forearm = kiem.pants = p::kBone;
    kiem.handColor = p::kBone;
    kiem.shoe = p::kStoneDark;
    kiem.weapon = "W_Kiem2";
    kiem.weaponScale = 1.15f;
    list.push_back(kiem);

    HumanoidDescription tayk =
        Person("E_TayK", "bare-handed thug: red mohawk, purple vest, fists", "enemy");
    tayk.bulk = 1.1f;
    tayk.bodyWidth = 1.1f;
    tayk.head.skin = p::kSkinShade;
    tayk.head.face = Face::Angry;
    tayk.head.hairStyle = Hair::Mohawk;
    tayk.head.hair = p::kRed;
    tayk.torso = {0, 0, TorsoStyle::Tank, p::kPurple, p::kSkinShade, p::kInk, false};
    tayk.pants = p::kBlueDark;
    tayk.shoe = p::kInk;
    // The weapon name is left empty, so he fights with his fists.
    list.push_back(tayk);

    HumanoidDescription arms =
        Person("E_NhieuTay", "many arms: a blue six-armed fighter with a topknot", "enemy");
    arms.size = 1.1f;
    arms.bodyWidth = 1.15f;
    // Counts pairs beyond the first, not single arms: 2 extra pairs and the main pair make 3
    // pairs, or six arms.
    arms.extraArms = 2;
    arms.head.skin = p::kSky;
    arms.head.face = Face::Angry;
    arms.head.hairStyle = Hair::Topknot;
    arms.head.hair = p::kInk;
    arms.torso = {0, 0, TorsoStyle::Bare, p::kOrange, p::kSky, p::kGold, false};
    arms.pants = p::kOrange;
    arms.shoe = p::kBrownDark;
    list.push_back(arms);

    HumanoidDescription tho =
        Person("E_Tho", "rabbit: tall white rabbit with long ears and a brown vest", "enemy");
    tho.size = 1.05f;
    tho.headScale = 1.1f;
    tho.legScale = 0.9f;
    tho.head.skin = p::kWhite;
    tho.head.face = Face::Rabbit;
    tho.head.eye = p::kRed;
    tho.rabbitEars = p::kWhite;
    tho.torso = {0, 0, TorsoStyle::Vest, p::kBrown, p::kWhite, p::kBrownDark, true};
    tho.pants = p::kStoneLight;
    tho.shoe = p::kWhite;
    tho.hands = HandStyle::Mitten;
    tho.tail = Tail::Puff;
    tho.tailColor = p::kWhite;
    list.push_back(tho);

    HumanoidDescription box =
        Person("E_BaoTay", "boxer: huge red gloves, headband, shorts", "enemy");
    box.size = 1.05f;
    box.bulk = 1.1f;
    box.bodyWidth = 1.15f;
    box.head.face = Face::Angry;
    box.head.hairStyle = Hair::Short;
    box.head.hair = p::kInk;
    box.head.hat = Hat::Headband;
    box.head.hatColor = p::kRed;
    box.torso = {0, 0, TorsoStyle::Bare, p::kRed, "", p::kWhite, false};
    box.pants = p::kRed;
    // Shins override the pants colour below the knee. Red pants with skin-coloured shins therefore
    // read as shorts; without this line the red would run down to the shoes.
    box.shins = p::kSkin;
    box.shoe = p::kWhite;
    box.hands = HandStyle::Glove;
    box.handColor = p::kRed;
    list.push_back(box);

    HumanoidDescription bat = Person(
        "E_DoiMu", "bat hat: a pale night creature under a winged bat hat, red cape", "enemy");
    bat.head.skin = p::kStoneLight;
    bat.head.face = Face::Pale;
    bat.head.hat = Hat::BatHat;
    bat.head.hatColor = p::kPurpleDark;
    bat.torso = {0, 0, TorsoStyle::Robe, p::kInk, p::kStoneLight, p::kRed, false};
    bat.sleeve = bat.forearm = bat.pants = p::kInk;
    bat.shoe = p::kInk;
    bat.hands = HandStyle::Claw;
    // A non-empty colour is what switches the cape on; the trim only colours its edge. Skirts,
    // wings and rabbit ears are switched on in the same way.
    bat.cape = p::kRedDark;
    bat.capeTrim = p::kInk;
    list.push_back(bat);

    HumanoidDescription alien = Person(
        "E_Alien", "alien: big-headed green visitor with antennae and a silver suit", "enemy");
    alien.size = 0.95f;
    // With the size of 0.95 the head ends up 0.95 x 1.35, about 1.28 times the base, on a body
    // slightly smaller than the base.
    alien.headScale = 1.35f;
    alien.bulk = 0.8f;
    alien.head.skin = p::kGreenLight;
    alien.head.face = Face::Alien;
    alien.head.ears = false;
    alien.head.hat = Hat::Antennae;
    alien.head.hatColor = p::kPink;
    alien.torso = {0, 0, TorsoStyle::Suit, p::kSteel, "", p::kEmerald, false};
    alien.sleeve = alien.forearm = alien.pants = p::kSteel;
    alien.handColor = p::kGreenLight;
    alien.shoe = p::kGunmetal;
    alien.boots = true;
    list.push_back(alien);

    HumanoidDescription demon =
        Person("E_Demon", "demon: red, horned, bat-winged, a spade tail and a trident", "enemy");
    demon.size = 1.2f;
    demon.bodyWidth = 1.2f;
    demon.bulk = 1.2f;
    demon.head.skin = p::kRed;
    demon.head.face = Face::Demon;
    demon.head.hat = Hat::DemonHorns;
    demon.head.hatColor = p::kCream;
    demon.torso = {0, 0, TorsoStyle::Bare, p::kInk, p::kRed, p::kGold, true};
    demon.pants = p::kRedDark;
    demon.shoe = p::kInk;
    demon.hands = HandStyle::Claw;
    demon.wings = p::kRedDark;
    demon.wingBone = p::kInk;
    demon.tail = Tail::Devil;
    demon.tailColor = p::kRed;
    // "Trident" is the one weapon name accepted outside the "W_" piece kinds.
    demon.weapon = "Trident";
    list.push_back(demon);
    return list;
}

// The princess has the role "goal" and faces left, while the two castle children have the role
// "castle" and face right. Both roles share one list of animations, which has no attack or hit in
// it.
std::vector<HumanoidDescription> People() {
    std::vector<HumanoidDescription> list;
    HumanoidDescription princess =
        Person("princess", "the princess: the rescue goal; crown, golden hair, pink gown", "goal");
    princess.size = 0.95f;
    princess.headScale = 1.1f;
    princess.head.face = Face::Cute;
    princess.head.hairStyle = Hair::Long;
    princess.head.hair = p::kGold;
    princess.head.hat = Hat::Crown;
    princess.head.hatColor = p::kGold;
    princess.head.hatTrim = p::kWhite;
    princess.torso = {0, 0, TorsoStyle::Gown, p::kPink, "", p::kWhite, false};
    princess.sleeve = p::kPink;
    // Legs and shins take the skin colour so that they look bare below the gown's skirt.
    princess.pants = princess.shins = p::kSkin;
    princess.skirt = p::kPink;
    princess.skirtTrim = p::kWhite;
    princess.shoe = p::kPurple;
    list.push_back(princess);

    HumanoidDescription girl =
        Person("castle_girl", "a girl of the castle: ponytail, flower, green dress", "castle");
    girl.size = 0.9f;
    // The larger head offsets the smaller size: 0.9 x 1.1 = 0.99, so a child has a nearly
    // full-size head on a body at nine tenths, which makes the figure look young.
    girl.headScale = 1.1f;
    girl.head.face = Face::Cute;
    girl.head.hairStyle = Hair::Ponytail;
    girl.head.hair = p::kBrown;
    girl.head.hat = Hat::Flower;
    girl.head.hatColor = p::kPink;
    girl.head.hatTrim = p::kGold;
    girl.torso = {0, 0, TorsoStyle::Gown, p::kGreen, "", p::kWhite, false};
    girl.sleeve = p::kGreen;
    girl.pants = girl.shins = p::kSkin;
    girl.skirt = p::kGreen;
    girl.skirtTrim = p::kWhite;
    girl.shoe = p::kRed;
    list.push_back(girl);

    HumanoidDescription boy =
        Person("castle_boy", "a boy of the castle: blue cap, orange shirt", "castle");
    boy.size = 0.9f;
    boy.headScale = 1.1f;
    boy.head.hairStyle = Hair::Short;
    boy.head.hair = p::kInk;
    boy.head.hat = Hat::Cap;
    boy.head.hatColor = p::kBlue;
    boy.head.hatTrim = p::kWhite;
    boy.torso = {0, 0, TorsoStyle::Shirt, p::kOrange, "", p::kBrown, false};
    boy.sleeve = p::kOrange;
    boy.pants = p::kBlueDark;
    boy.shoe = p::kRed;
    list.push_back(boy);
    return list;
}

}  // namespace

// Returns 25 rigs, the hero first. A figure's name also names its picture folder, so names must
// stay unique, and renaming or dropping an entry makes the writer remove the generated files of
// the old name on its next run.
std::vector<Rig> FigureCatalogue::BuildAll(const std::string& assetsDir) {
    std::vector<Rig> figures;
    WeaponPictures weapons(assetsDir);

    HumanoidDescription hero = Hero();
    Rig heroRig = HumanoidPlan::Build(hero, weapons);
    // Both calls change the Rig in place, so they must come after Build and before the move below,
    // which leaves heroRig with nothing to rely on.
    HeroOutfits::AddArmors(heroRig, hero);
    HeroOutfits::AddWeapons(heroRig, hero, weapons);
    figures.push_back(std::move(heroRig));

    // The loop keeps the returned vector alive until it ends, so the references to its elements
    // stay valid throughout.
    for (const HumanoidDescription& desc : WalkingEnemies())
        figures.push_back(HumanoidPlan::Build(desc, weapons));

    QuadrupedDescription bunny;
    bunny.name = "E_ThoChibi";
    bunny.comment = "little rabbit: a round pink-and-white bunny on all fours, big head, long ears";
    bunny.size = 0.8f;
    bunny.head = BeastHead::Bunny;
    bunny.bodyLen = 0.6f;
    bunny.bodyH = 0.45f;
    bunny.legLen = 0.2f;
    bunny.headSize = 0.55f;
    bunny.limb = 0.12f;
    bunny.fur = p::kPink;
    bunny.belly = p::kWhite;
    bunny.hoof = p::kWhite;
    bunny.puffTail = true;
    figures.push_back(QuadrupedPlan::Build(bunny));

    QuadrupedDescription buffalo;
    buffalo.name = "E_DauTrau";
    buffalo.comment =
        "buffalo head: a dark charging buffalo with great curved horns and a nose ring";
    buffalo.size = 1.2f;
    buffalo.bodyLen = 1.0f;
    buffalo.bodyH = 0.62f;
    buffalo.legLen = 0.4f;
    buffalo.headSize = 0.5f;
    buffalo.limb = 0.15f;
    buffalo.fur = p::kBrownDark;
    buffalo.belly = p::kBrown;
    buffalo.horn = p::kCream;
    buffalo.hoof = p::kInk;
    buffalo.muzzle = p::kWoodLight;
    figures.push_back(QuadrupedPlan::Build(buffalo));

    FlyerDescription head;
    head.name = "E_DauNguoi";
    head.comment = "flying head: a big angry head on little bat wings";
    head.kind = FlyerKind::Head;
    // Height of the body's base above the floor. The blob further down leaves it at 0 and so
    // stands on the ground.
    head.hover = 0.45f;
    head.body = p::kSkinShade;
    head.belly = p::kInk;
    head.wing = p::kPurpleDark;
    figures.push_back(FlyerPlan::Build(head));

    FlyerDescription butterfly;
    butterfly.name = "E_Buom";
    butterfly.comment = "butterfly: a dark body on big orange wings with black veins";
    butterfly.kind = FlyerKind::Butterfly;
    butterfly.size = 1.3f;
    butterfly.hover = 0.4f;
    butterfly.body = p::kInk;
    butterfly.belly = p::kPurpleLight;
    butterfly.wing = p::kOrange;
    butterfly.edge = p::kInk;
    figures.push_back(FlyerPlan::Build(butterfly));

    FlyerDescription blob;
    blob.name = "E_MatTo";
    blob.comment = "big eye: a purple horned blob with one huge eye and a toothy grin";
    blob.kind = FlyerKind::Blob;
    blob.body = p::kPurple;
    blob.belly = p::kPurpleLight;
    blob.eye = p::kEmerald;
    figures.push_back(FlyerPlan::Build(blob));

    for (HumanoidDescription& desc : People())
        figures.push_back(HumanoidPlan::Build(desc, weapons));

    ChestDescription bonus;
    bonus.name = "chest_bonus";
    bonus.comment = "the bonus level's chest: wood with iron bands";
    // Filled by position like the torso lists: four colours, then a flag that is set for the
    // treasure chest and not for this one.
    bonus.look = {p::kWood, p::kWoodDark, p::kSteelDark, p::kGold, false};
    figures.push_back(ChestPlan::Build(bonus));

    ChestDescription treasure;
    treasure.name = "chest_treasure";
    treasure.comment = "the treasure chest goal: bigger, red with gold bands and gems";
    treasure.size = 1.2f;
    treasure.look = {p::kRed, p::kRedDark, p::kGold, p::kGoldLight, true};
    figures.push_back(ChestPlan::Build(treasure));

    LockDescription lock;
    lock.name = "lock_chain";
    lock.comment = "the lock of a locked floor: a gold padlock on two crossed chains";
    lock.metal = p::kGold;
    lock.dark = p::kInk;
    lock.chain = p::kSteelDark;
    figures.push_back(LockPlan::Build(lock));

    HandDescription hand;
    hand.name = "tutorial_hand";
    hand.comment = "the tutorials' pointing hand: index finger up, a blue cuff";
    hand.skin = p::kSkin;
    // Colours the thin strip at the wrist, from 0.13 to 0.18 of the picture's height. The cuff is
    // painted later and reaches 0.15, so it covers the strip's lower part. Size stays at 1, which
    // makes the picture one unit square with the fingertip on the figure's origin.
    hand.shade = p::kSkinShade;
    hand.cuff = p::kBlue;
    figures.push_back(HandPlan::Build(hand));

    TurtleDescription turtle;
    turtle.name = "trap_turtle";
    turtle.comment = "the turtle trap: a green turtle with a spiked shell that snaps";
    turtle.shell = p::kGreenDark;
    turtle.dark = p::kGreen;
    turtle.skin = p::kGreenLight;
    figures.push_back(TurtlePlan::Build(turtle));

    TowerDescription tower;
    tower.name = "tower_break";
    tower.comment = "the hero's tower bursting under the giant hero in the finale";
    tower.flag = p::kBlue;
    figures.push_back(TowerPlan::Build(tower));
    return figures;
}

}  // namespace figuregen
