#pragma once
// HeadPainter: heads with faces, hair, hats, horns and ears for the humanoid figures. Every
// head layer is drawn on the same square canvas (kCanvas head radii wide) with the head's
// centre in the middle, so the layers stack by sharing one placement.

#include <string>

#include "Svg.h"

namespace figuregen {

enum class Face { Kind, Cute, Angry, Orc, Skull, Alien, Rabbit, Demon, Pale };
enum class Hair { None, Spiky, Mohawk, Long, Ponytail, Short, Topknot, Bob };
enum class Hat { None, HornHelmet, BatHat, Crown, Cap, Headband, Antennae, DemonHorns, Flower };

struct HeadLook {
    float radius = 0.25f;
    std::string skin, eye, hair, beard;  // beard empty: none
    Face face = Face::Kind;
    Hair hairStyle = Hair::None;
    Hat hat = Hat::None;
    std::string hatColor, hatTrim;
    bool ears = true;  // human ears at the side of the head
};

class HeadPainter {
public:
    static constexpr float kCanvas = 3.2f;  // canvas side in head radii

    static Svg Head(const HeadLook& look);
    // Hair drawn over the head (fringe, top) and behind it (long hair, ponytail); an empty
    // picture when the style has none.
    static Svg HairFront(const HeadLook& look);
    static Svg HairBack(const HeadLook& look);
    static bool HasHairFront(Hair hair) { return hair != Hair::None; }
    static bool HasHairBack(Hair hair) { return hair == Hair::Long || hair == Hair::Ponytail; }
    static Svg HatPicture(const HeadLook& look);
    // A long rabbit ear, upright, its root at the bottom centre.
    static Svg RabbitEar(float length, const std::string& fur, const std::string& inner);
};

}  // namespace figuregen
