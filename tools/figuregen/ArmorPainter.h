#pragma once
// ArmorPainter: the hero's five armors, from leather to the legend set. Each armor is a set
// of overlay pictures (chest plate, helmet, shoulders, greaves, boots, cape) that its skin
// puts into the hero's armor slots.

#include <string>

#include "Svg.h"

namespace figuregen {

enum class ArmorStyle { Leather, Iron, Knight, Dragon, Legend };

struct ArmorLook {
    ArmorStyle style;
    std::string main, trim, dark;
    bool helmet, shoulders, greaves, cape;
    std::string capeColor;
};

class ArmorPainter {
public:
    static ArmorLook Look(int index);  // Armor_0 .. Armor_4
    static Svg Plate(const ArmorLook& look, float width, float height);
    // On the head canvas of HeadPainter, for a head of radius `r`.
    static Svg Helmet(const ArmorLook& look, float r);
    static Svg Shoulder(const ArmorLook& look, float size);
    static Svg Greave(const ArmorLook& look, float width, float height);
};

}  // namespace figuregen
