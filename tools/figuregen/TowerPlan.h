#pragma once
// TowerPlan: the hero's tower as it bursts under the giant hero in the finale: rows of stone
// chunks, the battlements and his flag. Animations: idle (still, the flag stirring) and break
// (every chunk flies out and falls, turning and fading).
//
// Bones: root, chunk_<row>_l, chunk_<row>_r (row 0 at the bottom), top, flag.

#include <string>

#include "Rig.h"

namespace figuregen {

struct TowerDescription {
    std::string name, comment;
    float size = 1;
    int rows = 8;
    float width = 1.6f, rowHeight = 0.45f;
    std::string flag;
};

class TowerPlan {
public:
    static Rig Build(const TowerDescription& desc);
};

}  // namespace figuregen
