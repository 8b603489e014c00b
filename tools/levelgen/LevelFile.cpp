/*
 * Builds the JSON text by hand, from pieces to floors to towers. Separators are put before each
 * entry but the first, so no list ends in a comma, which JSON forbids.
 */
#include "LevelFile.h"

#include <fmt/format.h>

namespace levelgen {

namespace {

std::string Piece(const CharData& piece) {
    // Doubled braces are fmt's way to print a single one.
    return fmt::format("{{ \"charID\": {}, \"power\": {} }}", static_cast<int32_t>(piece.charID),
                       piece.power);
}

// A floor's pieces, one a line, at `indent` spaces.
std::string Floor(const FloorData& floor, int indent) {
    const std::string pad(indent, ' ');
    std::string text = "{ \"lstCharData\": [";
    for (size_t i = 0; i < floor.lstCharData.size(); ++i) {
        text += (i == 0 ? "\n" : ",\n") + pad + "    " + Piece(floor.lstCharData[i]);
    }
    // A floor without pieces closes on the line it opened, as { "lstCharData": [] }.
    text += floor.lstCharData.empty() ? "] }" : "\n" + pad + "] }";
    return text;
}

}  // namespace

std::string LevelFile::Write(const LevelData& level) {
    std::string text = "{\n";
    text += fmt::format("  \"styleLevel\": {},\n", static_cast<int>(level.styleLevel));
    text += "  \"floorHero\": " + Floor(level.floorHero, 2) + ",\n";
    text += "  \"lstTowerData\": [";
    for (size_t t = 0; t < level.lstTowerData.size(); ++t) {
        text += t == 0 ? "\n" : ",\n";
        text += "    { \"lstFloorData\": [";
        const auto& floors = level.lstTowerData[t].lstFloorData;
        for (size_t f = 0; f < floors.size(); ++f)
            text += (f == 0 ? "\n" : ",\n") + std::string(6, ' ') + Floor(floors[f], 6);
        text += "\n    ] }";
    }
    text += "\n  ]";
    // The comma belongs to the optional entry, so a level without a boss ends cleanly after its
    // towers.
    if (level.HasBoss()) text += ",\n  \"bossBonus\": " + Piece(*level.BossBonus());
    text += "\n}\n";
    return text;
}

}  // namespace levelgen
