#pragma once
// ContactSheet: draws every figure file of an assets folder into one PNG, to look at: each
// figure in its set-up pose beside one attack pose, then the hero in each armor, in each skin
// colour and with each weapon. The parts are SVG pictures rasterised with SDL2_image and
// placed with the world transforms the runtime gives (Skeleton::AppendDrawList), on a software
// surface. A greyscale copy is written beside it ("<name>_grey.png").

#include <string>

namespace figuregen {

class ContactSheet {
public:
    static bool Draw(const std::string& assetsDir, const std::string& pngPath);
    // One row per animation of the named figure, eight moments of each across the row.
    static bool DrawMotions(const std::string& assetsDir, const std::string& figure,
                            const std::string& pngPath);
};

}  // namespace figuregen
