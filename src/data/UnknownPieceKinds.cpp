/*
 * Walks the pieces of a level's hero floor, tower floors and boss, and logs a warning for a kind
 * that has no template. The set of file and kind pairs keeps repeats quiet for as long as the
 * object lives.
 */
#include "data/UnknownPieceKinds.h"

#include <fmt/format.h>

#include "platform/system/Log.h"

void UnknownPieceKinds::Report(std::string_view file, const LevelData& level,
                               const std::function<bool(CharID)>& hasTemplate) {
    for (const CharData& piece : level.floorHero.lstCharData)
        Check(file, piece.charID, hasTemplate);
    for (const TowerData& tower : level.lstTowerData)
        for (const FloorData& floor : tower.lstFloorData)
            for (const CharData& piece : floor.lstCharData)
                Check(file, piece.charID, hasTemplate);
    if (level.HasBoss()) Check(file, level.bossBonus->charID, hasTemplate);
}

void UnknownPieceKinds::Check(std::string_view file, CharID id,
                              const std::function<bool(CharID)>& hasTemplate) {
    if (hasTemplate(id)) return;
    // The insert reports false when the pair is already there, so one call both tests and records
    // it.
    if (!reported_.emplace(std::string(file), static_cast<int>(id)).second) return;
    platform::Log::Warning(
        fmt::format("[DATA] {}: no piece template for kind {}; the E_TayK template stands in", file,
                    static_cast<int>(id)));
}
