#include "Solver.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace levelcheck {

namespace {

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max()
                                                        : a + b;
}

int FacePiece(uint32_t pieces) {
    return 31 - std::countl_zero(pieces);
}

}  // namespace

Solver::Solver(const Board& board_, size_t maxStates_) : board(board_), maxStates(maxStates_) {
    towerBegin.assign(board.towerCount + 1, static_cast<int>(board.floors.size()));
    for (int f = static_cast<int>(board.floors.size()) - 1; f >= 0; --f) {
        towerBegin[board.floors[f].tower] = f;
    }
    for (int t = board.towerCount - 1; t >= 0; --t) {
        towerBegin[t] = std::min(towerBegin[t], towerBegin[t + 1]);
    }
}

bool Solver::Locked(const State& state, int floor) const {
    const auto& pieces = board.floors[floor].pieces;
    for (uint32_t left = state.pieces[floor]; left != 0; left &= left - 1) {
        if (Rules::Locks(pieces[std::countr_zero(left)].kind)) return true;
    }
    return false;
}

bool Solver::TowerEmpty(const State& state, int tower) const {
    for (int f = towerBegin[tower]; f < towerBegin[tower + 1]; ++f) {
        if (state.pieces[f] != 0) return false;
    }
    return true;
}

// An item opens the first lock that takes it on its own tower (floors top first, pieces in
// order); the lock leaves its floor at once. With none, the hero just carries the item, which
// changes nothing later.
void Solver::OpenLock(State& state, int tower, CharID item) const {
    for (int f = towerBegin[tower]; f < towerBegin[tower + 1]; ++f) {
        const auto& pieces = board.floors[f].pieces;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if ((state.pieces[f] >> i & 1u) == 0) continue;
            if (pieces[i].pieceClass == PieceClass::Condition &&
                Rules::OpenedBy(pieces[i].kind) == item) {
                state.pieces[f] &= ~(1u << i);
                return;
            }
        }
    }
}

std::vector<int> Solver::Moves(const State& state) const {
    std::vector<int> moves;
    const int lastReachable = std::min(state.own + 1, board.towerCount - 1);
    for (int t = state.own; t <= lastReachable; ++t) {
        bool emptyDropAdded = false;
        for (int f = towerBegin[t]; f < towerBegin[t + 1]; ++f) {
            if (state.pieces[f] != 0) {
                if (!Locked(state, f)) moves.push_back(f);
                continue;
            }
            // A drop on an empty floor only matters when it makes the game notice that a
            // tower it has to take holds nothing (a tower authored without pieces).
            const bool mustTake = t == state.own + 1 || t == board.towerCount - 1;
            if (!emptyDropAdded && mustTake && TowerEmpty(state, t)) {
                moves.push_back(f);
                emptyDropAdded = true;
            }
        }
    }
    return moves;
}

// One drop (or flick) on `floor`: the face piece, then every piece the hero goes on to by
// himself, then the floor-cleared step of the level controller.
Solver::Step Solver::Resolve(const State& state, int floor) const {
    Step step;
    step.next = state;
    State& s = step.next;
    const auto& pieces = board.floors[floor].pieces;
    const int tower = board.floors[floor].tower;
    while (s.pieces[floor] != 0) {
        const int face = FacePiece(s.pieces[floor]);
        const BoardPiece& piece = pieces[face];
        switch (piece.pieceClass) {
            case PieceClass::Enemy:
                if (!Rules::HeroBeats(s.power, piece.power)) return step;  // lost fight
                step.margin = std::min(step.margin, s.power - piece.power);
                s.power = Rules::AddPower(s.power, piece.power);
                if (s.power == 0) return step;
                break;
            case PieceClass::Weapon:
            case PieceClass::AddTrap:
                s.power = Rules::AddPower(s.power, piece.power);
                if (s.power == 0) return step;
                break;
            case PieceClass::AdWeapon:
                break;  // the video is refused; the piece leaves the floor's list
            case PieceClass::MultiplyTrap:
                s.power = Rules::Mutible(s.power, piece.power);
                break;
            case PieceClass::Item:
                OpenLock(s, tower, piece.kind);
                break;
            case PieceClass::BonusChest:
                // The chest run takes every bonus chest of the floor, the face among them.
                for (size_t i = 0; i < pieces.size(); ++i) {
                    if (pieces[i].pieceClass == PieceClass::BonusChest)
                        s.pieces[floor] &= ~(1u << i);
                }
                break;
            case PieceClass::Goal:
                step.ending = Ending::Win;
                return step;
            case PieceClass::Condition:
            case PieceClass::Hero:
                return step;  // a lock facing the hero is never answered: he waits for ever
        }
        s.pieces[floor] &= ~(1u << face);
        if (s.pieces[floor] == 0) break;
        const PieceClass next = pieces[FacePiece(s.pieces[floor])].pieceClass;
        if (!Rules::GoesOnByItself(board.levelNumber, next)) {
            step.ending = Ending::Go;
            return step;
        }
    }
    // The floor is empty: is the whole tower the hero stands on?
    step.ending = Ending::Go;
    if (!TowerEmpty(s, tower)) return step;
    if (tower == board.towerCount - 1) {
        if (board.bossPower) {
            // The finale: the giant hero fights the boss by the same rule.
            if (!Rules::HeroBeats(s.power, *board.bossPower)) {
                step.ending = Ending::Lose;
                return step;
            }
            step.margin = std::min(step.margin, s.power - *board.bossPower);
        }
        step.ending = Ending::Win;
        return step;
    }
    if (tower == s.own + 1) s.own = tower;
    return step;
}

std::string Solver::Key(const State& state) const {
    // Towers before the owned one can no longer be reached and those past the next one are
    // untouched, so only the two reachable towers tell states apart.
    const int begin = towerBegin[state.own];
    const int end = towerBegin[std::min(state.own + 2, board.towerCount)];
    std::string key(sizeof(int64_t) + sizeof(int) + sizeof(uint32_t) * (end - begin), '\0');
    char* out = key.data();
    std::memcpy(out, &state.power, sizeof(int64_t));
    std::memcpy(out + sizeof(int64_t), &state.own, sizeof(int));
    std::memcpy(out + sizeof(int64_t) + sizeof(int), state.pieces.data() + begin,
                sizeof(uint32_t) * (end - begin));
    return key;
}

Solver::Node Solver::Search(const State& state) {
    std::string key = Key(state);
    if (auto found = memo.find(key); found != memo.end()) return found->second;
    Node node;
    if (tooLarge || memo.size() >= maxStates) {
        tooLarge = true;
        return node;
    }
    for (int move : Moves(state)) {
        const Step step = Resolve(state, move);
        if (step.ending == Ending::Lose) continue;
        int length = 1;
        int64_t margin = step.margin;
        uint64_t orders = 1;
        if (step.ending == Ending::Go) {
            const Node child = Search(step.next);
            if (!child.win) continue;
            length += child.length;
            margin = std::min(margin, child.margin);
            orders = child.orders;
        }
        node.orders = SaturatingAdd(node.orders, orders);
        if (!node.win || length < node.length || (length == node.length && margin > node.margin)) {
            node.win = true;
            node.length = length;
            node.margin = margin;
            node.bestMove = move;
        }
    }
    memo.emplace(std::move(key), node);
    return node;
}

Solver::State Solver::StartState() const {
    State start;
    start.power = board.heroPower;
    start.pieces.resize(board.floors.size());
    for (size_t f = 0; f < board.floors.size(); ++f) {
        const size_t n = board.floors[f].pieces.size();
        start.pieces[f] = n >= 32 ? ~0u : (1u << n) - 1;
    }
    return start;
}

std::vector<LineStep> Solver::Walk(const std::vector<int>& line) const {
    std::vector<LineStep> steps;
    if (!board.Errors().empty()) return steps;
    State state = StartState();
    for (int move : line) {
        const std::vector<int> open = Moves(state);
        if (std::find(open.begin(), open.end(), move) == open.end()) break;
        const Step step = Resolve(state, move);
        LineStep out;
        out.power = step.next.power;
        out.won = step.ending == Ending::Win;
        out.lost = step.ending == Ending::Lose;
        for (uint32_t pieces : step.next.pieces)
            out.piecesLeft.push_back(std::popcount(pieces));
        steps.push_back(std::move(out));
        if (step.ending != Ending::Go) break;
        state = step.next;
    }
    return steps;
}

SolveResult Solver::Solve() {
    SolveResult result;
    memo.clear();
    tooLarge = false;
    if (!board.Errors().empty()) return result;
    const State start = StartState();
    for (int move : Moves(start)) {
        ++result.firstMoves;
        const Step step = Resolve(start, move);
        if (step.ending == Ending::Win || (step.ending == Ending::Go && Search(step.next).win)) {
            ++result.winningFirstMoves;
        }
    }
    const Node root = Search(start);
    result.winnable = root.win;
    result.winningOrders = root.orders;
    result.states = memo.size();
    result.tooLarge = tooLarge;
    if (tooLarge) {
        result.winnable = false;
        return result;
    }
    if (!root.win) return result;
    if (root.margin != kNoFight) result.smallestMargin = root.margin;
    State state = start;
    result.peakPower = start.power;
    for (Node node = root; node.win;) {
        result.line.push_back(node.bestMove);
        const Step step = Resolve(state, node.bestMove);
        result.peakPower = std::max(result.peakPower, step.next.power);
        if (step.ending == Ending::Win) break;
        state = step.next;
        node = Search(state);
    }
    return result;
}

}  // namespace levelcheck
