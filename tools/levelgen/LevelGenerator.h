#pragma once
// LevelGenerator: proposes levels for a target difficulty and keeps the one the solver scores
// nearest to it. Each proposal is built around a planned winning order (so most of them can
// be won), then the solver proves it and measures it; a proposal it cannot win, cannot finish
// searching, or whose numbers grow past four digits is thrown away. The same request and seed
// always give the same level.

#include <cstdint>
#include <optional>
#include <random>

#include "Difficulty.h"
#include "PieceCatalogue.h"
#include "data/LevelData.h"

namespace levelgen {

enum class LevelKind {
    Towers,    // clear every enemy floor
    Boss,      // towers, then a boss beyond the last one
    Castle,    // one castle of three columns
    Chest,     // a treasure chest goal deep in the last tower
    Princess,  // a princess goal deep in the last tower
};

const char* KindName(LevelKind kind);
std::optional<LevelKind> KindByName(const std::string& name);

struct GenerateRequest {
    int levelNumber = 30;  // decides the kinds open and the walking rule
    double difficulty = 30;
    LevelKind kind = LevelKind::Towers;
    int towers = 0;  // enemy towers; 0: chosen from the difficulty (a castle ignores it)
    uint64_t seed = 1;
    int proposals = 200;  // proposals made before the nearest is taken
    // Proposals whose search takes more states are thrown away, so a hint from any state of
    // the level stays quick.
    size_t maxStates = 40'000;
};

struct GeneratedLevel {
    LevelData level;
    levelcheck::SolveResult result;
    Difficulty difficulty;
    int proposals = 0;  // made until this one was taken
};

class LevelGenerator {
public:
    explicit LevelGenerator(const PieceCatalogue& catalogue) : catalogue(catalogue) {}
    // The proposal nearest the target, or none when not one could be proven winnable.
    std::optional<GeneratedLevel> Generate(const GenerateRequest& request) const;

    // The most the hero's number may reach along the best line (numbers stay readable).
    static constexpr int64_t kMaxPeak = 9999;
    // The most moves the shortest win may take, and the most enemy floors of a level of
    // towers: a level stays a few minutes' play (the authored ones take at most 17 and 14).
    static constexpr int kMaxMoves = 22;
    static constexpr int kMaxFloors = 14;

private:
    LevelData Propose(const GenerateRequest& request, std::mt19937_64& random) const;

    const PieceCatalogue& catalogue;
};

}  // namespace levelgen
