#pragma once
// The short description a humanoid figure is built from: who it is, its proportions against
// the base body, its colours and what it wears or carries. Every field has a plain default.

#include <string>

#include "BodyPainter.h"
#include "HeadPainter.h"

namespace figuregen {

enum class Tail { None, Devil, Puff };

struct HumanoidDescription {
    std::string name, comment;
    std::string role = "enemy";  // "hero", "enemy", "goal" or "castle": which motions it gets
    bool facesLeft = false;
    float size = 1;  // overall scale
    // Proportions against the base body.
    float headScale = 1, bodyWidth = 1, bulk = 1, legScale = 1, armScale = 1, torsoScale = 1;

    HeadLook head;
    TorsoLook torso;
    std::string sleeve;   // upper arms; empty: bare (skin)
    std::string forearm;  // empty: bare
    std::string pants;    // legs
    std::string shins;    // lower legs when not the pants colour (shorts, bare legs)
    std::string shoe;     // empty: no feet drawn (long gowns)
    bool boots = false;
    HandStyle hands = HandStyle::Fist;
    std::string handColor;      // empty: skin
    bool shadeFarLimbs = true;  // far arm and leg drawn a little darker, for depth

    int extraArms = 0;  // more pairs of arms below the first
    std::string wings;  // bat-wing membrane colour; empty: none
    std::string wingBone;
    Tail tail = Tail::None;
    std::string tailColor;
    std::string rabbitEars;  // fur colour; empty: none
    std::string earInner;
    std::string skirt, skirtTrim;  // empty: none
    std::string cape, capeTrim;    // empty: none

    std::string weapon;  // in the right hand: a weapon name ("W_Bua2"), "Trident", or empty
    float weaponScale = 1;
};

// Measurements of a humanoid at size 1 (units), worked out from its proportions; the motions
// of the plan use them so that a crouch or a fall fits each body.
struct HumanoidBody {
    float hipY, thigh, shin, ankleY, torso, neckY, shoulderY;
    float headR, headX, headY;  // head radius and centre
    float upperArm, lowerArm, limb, hand, torsoW;
    int extraArms;
};

}  // namespace figuregen
