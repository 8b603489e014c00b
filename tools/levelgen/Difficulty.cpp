#include "Difficulty.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

// Points per factor of ten by which winning orders are rarer than all orders, and their cap
// (so a level of countless orders does not drown every other figure).
constexpr double kOrdersPerDecade = 12;
constexpr double kOrdersCap = 40;
// Points when every first move loses (none can: the level is winnable).
constexpr double kFirstMovesFull = 10;
// Points per move of the shortest win.
constexpr double kPerMove = 1;
// Points for a fight won by exactly 1; a margin of m gives kMarginFull / (1 + log2 m).
constexpr double kMarginFull = 4;
// Points per digit of the highest number reached.
constexpr double kPeakPerDigit = 1;

}  // namespace

Difficulty Difficulty::Of(const levelcheck::SolveResult& result) {
    Difficulty d;
    if (!result.winnable) return d;
    d.orders = result.winningShare > 0
                   ? std::min(kOrdersCap, -kOrdersPerDecade * std::log10(result.winningShare))
                   : kOrdersCap;
    if (result.firstMoves > 0) {
        d.firstMoves = kFirstMovesFull * (result.firstMoves - result.winningFirstMoves) /
                       static_cast<double>(result.firstMoves);
    }
    d.length = kPerMove * static_cast<double>(result.line.size());
    if (result.smallestMargin && *result.smallestMargin >= 1) {
        d.margin = kMarginFull / (1 + std::log2(static_cast<double>(*result.smallestMargin)));
    }
    d.peak =
        kPeakPerDigit * std::log10(static_cast<double>(std::max<int64_t>(1, result.peakPower)));
    return d;
}

}  // namespace levelgen
