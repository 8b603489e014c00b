#pragma once
// EffectCatalogue: the particle set-ups of the board (blood, smoke, build and destroy dust,
// the bomb blast, the coin sparkle) and of the victory screen's confetti, written as small JSON
// files under effects/ whose fields are those of the particle system (assets/effects/README.md).

namespace figuregen {

class FigureWriter;

class EffectCatalogue {
public:
    static bool WriteAll(FigureWriter& writer);
};

}  // namespace figuregen
