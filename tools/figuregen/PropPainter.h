#pragma once
// PropPainter: pictures of the figures that are things rather than creatures: the chests,
// the padlock and its chains, the turtle trap and the bursting tower.

#include <string>

#include "Svg.h"

namespace figuregen {

struct ChestLook {
    std::string wood, woodDark, band, plate;
    bool gems = false;
};

class PropPainter {
public:
    static Svg ChestBase(float w, float h, const ChestLook& look);
    static Svg ChestLid(float w, float h, const ChestLook& look);
    // The lid thrown open, seen from below: its dark inside with the rim on top.
    static Svg ChestLidOpen(float w, float h, const ChestLook& look);
    static Svg Coins(float w, float h);
    static Svg Glow(float size);
    static Svg Sparkle(float size);

    static Svg Padlock(float w, float h, const std::string& metal, const std::string& dark);
    static Svg Shackle(float w, float h, const std::string& metal);
    // A run of chain links along the picture's width.
    static Svg Chain(float length, float thickness, const std::string& metal);

    static Svg TurtleShell(float w, float h, const std::string& shell, const std::string& dark);
    static Svg TurtleHead(float size, const std::string& skin);
    static Svg Stub(float w, float h, const std::string& skin);

    // One stone chunk of a tower row; `variant` changes where the joints fall.
    static Svg StoneChunk(float w, float h, int variant);
    static Svg TowerTop(float w, float h);
    static Svg Flag(float w, float h, const std::string& cloth);
};

}  // namespace figuregen
