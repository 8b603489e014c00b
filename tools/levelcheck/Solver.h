#pragma once
// Exhaustive search over a level's states: the hero's number, the pieces left on each floor he
// can still reach, and the tower he owns. Every move is a drop on a reachable, unlocked floor
// (on the floor he stands on, that is a flick). States are memoised, so each is solved once.
//
// Two kinds of states are searched as one, since nothing that follows can tell them apart:
// - floors of one tower that hold the same pieces (no lock among them) are interchangeable, so
//   a state is kept with their piece sets in a fixed order;
// - once no multiplying trap is left and the hero's number, lowered by every subtraction still
//   standing, stays above every enemy still standing (the boss included), no order can lose a
//   fight any more: his number only shifts each fight's margin, so such states are kept without
//   it and their margins relative to it.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Board.h"
#include "StateTable.h"

namespace levelcheck {

struct SolveResult {
    bool winnable = false;
    std::vector<int> line;       // floor indices of a shortest winning sequence (best margin first)
    uint64_t winningOrders = 0;  // distinct winning move sequences (saturates at the maximum)
    double allOrders = 0;        // every move sequence to the level's end, won, lost or stuck
    double winningShare = 0;     // winning orders out of all orders (0 when too many to count)
    int firstMoves = 0;          // moves open at the start
    int winningFirstMoves = 0;   // of those, the ones after which the level can still be won
    std::optional<int64_t> smallestMargin;  // hero's number minus the enemy's, worst fight
    int64_t peakPower = 0;                  // the hero's highest number along that line
    size_t states = 0;                      // distinct states searched
    bool tooLarge = false;                  // the search stopped at its state limit: no verdict
};

// A moment of play: what the hero has and what still stands.
struct Position {
    int64_t power = 0;             // the hero's number
    int ownedTower = 0;            // the tower he owns (0: his own); he may drop on it and the next
    std::vector<uint32_t> pieces;  // per floor of the board, bit i set while piece i stands
};

// The level after one move of a line: what the player should see once it has played out.
struct LineStep {
    int64_t power = 0;               // the hero's number
    std::vector<int> piecesLeft;     // per floor of the board
    bool won = false, lost = false;  // the move ended the level
};

// The answer to "what now?" from a position.
struct Hint {
    enum class Verdict {
        Move,         // `floor` is the next move of a shortest winning line
        NoWayToWin,   // every move from here loses or leads to a loss
        TooLarge,     // the search stopped at its state limit
        BadPosition,  // the position does not fit the board
    };
    Verdict verdict = Verdict::BadPosition;
    int floor = -1;     // floor index of the board
    int movesLeft = 0;  // length of the line from here, this move included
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

    Position StartPosition() const;
    // The floors the hero may drop on from `position`, in board order.
    std::vector<int> MovesFrom(const Position& position) const;
    // Plays one move from `position`; false when the move is not open there. `after` is the
    // position it leaves (meaningful while the level goes on).
    bool Play(const Position& position, int floor, LineStep& step, Position& after) const;
    // The next move of a shortest winning line from `position`. What was searched is kept, so
    // later hints on the same level answer from memory.
    Hint NextMove(const Position& position);
    // Bytes held by the memo of searched states.
    size_t MemoBytes() const;

private:
    static constexpr int64_t kNoFight = std::numeric_limits<int64_t>::max();

    enum class Ending { Lose, Win, Go };
    struct Step {
        Ending ending = Ending::Lose;
        Position next;
        int64_t margin = kNoFight;
    };
    // What is known of a position: whether it can be won, and the figures of its best line.
    struct Node {
        bool win = false;
        int length = 0;
        int64_t margin = kNoFight;
        uint64_t orders = 0;  // winning orders
        double winOrders = 0, allOrders = 0;
    };
    // What one tower holds, for telling when the hero's number can no longer lose.
    struct TowerThreat {
        int64_t strongest = std::numeric_limits<int64_t>::min();  // enemy number
        int64_t subtracted = 0;                                   // sum of every lowering number
        bool multiplies = false;
        void Add(const BoardPiece& piece);
    };

    std::vector<int> Moves(const Position& state) const;
    Step Resolve(const Position& state, int floor) const;
    Node Evaluate(const Position& state, int move);
    static bool Better(const Node& candidate, const Node& best);
    Node Search(Position state);
    int BestMove(const Position& state);
    void Canonical(Position& state) const;
    bool PastEveryThreshold(const Position& state) const;
    void Pack(const Position& state, bool pastThresholds, uint64_t* key) const;
    bool Fits(const Position& position) const;
    bool Locked(const Position& state, int floor) const;
    bool TowerEmpty(const Position& state, int tower) const;
    void OpenLock(Position& state, int tower, CharID item) const;
    void Prepare();

    const Board& board;
    size_t maxStates;
    bool tooLarge = false;
    std::vector<int> towerBegin;  // floors of tower t are [towerBegin[t], towerBegin[t + 1])
    // Per tower, the sets of interchangeable floors (two or more each).
    std::vector<std::vector<std::vector<int>>> sameFloors;
    std::vector<TowerThreat> threatFrom;  // what towers t, t + 1, … hold together
    std::vector<int> windowBits;          // bits of the floors of towers t and t + 1
    size_t keyWords = 1;
    StateTable memo;
    std::vector<Node> nodes;  // by memo number
};

}  // namespace levelcheck
