#pragma once
// Difficulty: one number for how hard a level is, made from the solver's figures. Each figure
// gives points; the sum is the level's difficulty (README.md says what each part means).

#include <string>

#include "Solver.h"

namespace levelgen {

struct Difficulty {
    double orders = 0;      // how rare winning orders are among all orders
    double firstMoves = 0;  // how many first moves already lose
    double length = 0;      // how many moves the shortest win takes
    double margin = 0;      // how close the tightest fight of the best line is
    double peak = 0;        // how large the numbers grow

    double Total() const { return orders + firstMoves + length + margin + peak; }

    // The level's difficulty; a level the solver cannot win scores 0 in every part.
    static Difficulty Of(const levelcheck::SolveResult& result);
};

}  // namespace levelgen
