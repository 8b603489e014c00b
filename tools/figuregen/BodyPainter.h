#pragma once
// BodyPainter: the pictures of bodies and limbs shared by the humanoid figures. Limbs are
// drawn upright (their length along the picture's height) so they can lie along a bone.

#include <string>

#include "Svg.h"

namespace figuregen {

enum class TorsoStyle { Shirt, Tunic, Vest, Bare, Ribs, Suit, Gown, Robe, Tank };

struct TorsoLook {
    float width = 0.34f, height = 0.44f;
    TorsoStyle style = TorsoStyle::Shirt;
    std::string cloth, skin, accent;  // accent: belt, trim
    bool belly = false;               // a round front for the heavy ones
};

enum class HandStyle { Fist, Glove, Claw, Mitten };

class BodyPainter {
public:
    // A rounded limb, `cuff` (if any) a band at its far end (the picture's top, which lies at
    // the end of the bone).
    static Svg Limb(float width, float length, const std::string& fill,
                    const std::string& cuff = "");
    static Svg Hand(float size, HandStyle style, const std::string& fill);
    // A shoe or boot pointing to +x; `size` is its length.
    static Svg Foot(float size, const std::string& fill, bool boot = false);
    static Svg Torso(const TorsoLook& look);
    // A skirt hanging from the hip, for dresses.
    static Svg Skirt(float width, float height, const std::string& fill, const std::string& trim);
    // Bat wing spread up and back (to -x), its root at the picture's bottom-right.
    static Svg BatWing(float size, const std::string& bone, const std::string& skin);
    // Demon tail curling back with a spade tip; root at the picture's right middle.
    static Svg DevilTail(float size, const std::string& fill);
    static Svg PuffTail(float size, const std::string& fill);
    static Svg Cape(float width, float height, const std::string& fill, const std::string& trim);
};

}  // namespace figuregen
