#pragma once
// Exhaustive search over a level's states: the hero's number, the pieces left on each floor he
// can still reach, and the tower he owns. Every move is a drop on a reachable, unlocked floor
// (on the floor he stands on, that is a flick). States are memoised, so each is solved once.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Board.h"

namespace levelcheck {

struct SolveResult {
    bool winnable = false;
    std::vector<int> line;       // floor indices of a shortest winning sequence (best margin first)
    uint64_t winningOrders = 0;  // distinct winning move sequences (saturates at the maximum)
    int firstMoves = 0;          // moves open at the start
    int winningFirstMoves = 0;   // of those, the ones after which the level can still be won
    std::optional<int64_t> smallestMargin;  // hero's number minus the enemy's, worst fight
    int64_t peakPower = 0;                  // the hero's highest number along that line
    size_t states = 0;                      // distinct states searched
    bool tooLarge = false;                  // the search stopped at its state limit: no verdict
};

// The level after one move of a line: what the player should see once it has played out.
struct LineStep {
    int64_t power = 0;               // the hero's number
    std::vector<int> piecesLeft;     // per floor of the board
    bool won = false, lost = false;  // the move ended the level
};

class Solver {
public:
    // A search that would visit more than `maxStates` states stops and reports so, rather than
    // run for minutes on a huge hand-made level.
    static constexpr size_t kDefaultMaxStates = 1'000'000;
    explicit Solver(const Board& board, size_t maxStates = kDefaultMaxStates);
    SolveResult Solve();
    // Plays `line` (floor indices) from the start by the same rules, one step a move; stops
    // after a move that ends the level or names no floor the hero may take.
    std::vector<LineStep> Walk(const std::vector<int>& line) const;

private:
    static constexpr int64_t kNoFight = std::numeric_limits<int64_t>::max();

    struct State {
        int64_t power = 0;
        int own = 0;  // the tower the hero owns; he may drop on it and on the next one
        std::vector<uint32_t> pieces;  // per floor, bit i set while piece i stands
    };
    enum class Ending { Lose, Win, Go };
    struct Step {
        Ending ending = Ending::Lose;
        State next;
        int64_t margin = kNoFight;
    };
    struct Node {
        bool win = false;
        int length = 0;
        int64_t margin = kNoFight;
        uint64_t orders = 0;
        int bestMove = -1;
    };

    State StartState() const;
    std::vector<int> Moves(const State& state) const;
    Step Resolve(const State& state, int floor) const;
    Node Search(const State& state);
    std::string Key(const State& state) const;
    bool Locked(const State& state, int floor) const;
    bool TowerEmpty(const State& state, int tower) const;
    void OpenLock(State& state, int tower, CharID item) const;

    const Board& board;
    size_t maxStates;
    bool tooLarge = false;
    std::vector<int> towerBegin;  // floors of tower t are [towerBegin[t], towerBegin[t + 1])
    std::unordered_map<std::string, Node> memo;
};

}  // namespace levelcheck
