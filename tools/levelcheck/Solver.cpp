#include "Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>

namespace levelcheck {

namespace {

uint64_t SaturatingAdd(uint64_t a, uint64_t b) {
    return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max()
                                                        : a + b;
}

int FacePiece(uint32_t pieces) {
    return 31 - std::countl_zero(pieces);
}

uint32_t AllPieces(size_t count) {
    return count >= 32 ? ~0u : (1u << count) - 1;
}

// The key's first word for a state whose number no longer matters (a real number is never
// negative).
constexpr uint64_t kPastThresholds = ~0ull;
// Bits of the owned tower's number in a key.
constexpr int kTowerBits = 32;
// Keys up to this many words are packed on the stack.
constexpr size_t kStackKeyWords = 16;

}  // namespace

Solver::Solver(const Board& board_, size_t maxStates_) : board(board_), maxStates(maxStates_) {
    Prepare();
}

void Solver::Prepare() {
    const int towers = board.towerCount;
    towerBegin.assign(towers + 1, static_cast<int>(board.floors.size()));
    for (int f = static_cast<int>(board.floors.size()) - 1; f >= 0; --f) {
        towerBegin[board.floors[f].tower] = f;
    }
    for (int t = towers - 1; t >= 0; --t) {
        towerBegin[t] = std::min(towerBegin[t], towerBegin[t + 1]);
    }

    // Floors are interchangeable when the rules cannot tell their pieces apart: same classes
    // and numbers, same item kinds. A lock's floor is never: the first lock of a tower opens
    // first, so where it stands matters.
    sameFloors.assign(towers, {});
    for (int t = 0; t < towers; ++t) {
        std::map<std::vector<std::array<int64_t, 3>>, std::vector<int>> bySignature;
        for (int f = towerBegin[t]; f < towerBegin[t + 1]; ++f) {
            std::vector<std::array<int64_t, 3>> signature;
            bool lock = false;
            for (const BoardPiece& piece : board.floors[f].pieces) {
                const PieceClass c = piece.pieceClass;
                lock = lock || c == PieceClass::Condition;
                const bool counts = c == PieceClass::Enemy || c == PieceClass::Weapon ||
                                    c == PieceClass::AddTrap || c == PieceClass::MultiplyTrap;
                signature.push_back({static_cast<int64_t>(c), counts ? piece.power : 0,
                                     c == PieceClass::Item ? static_cast<int64_t>(piece.kind) : 0});
            }
            if (!lock && !signature.empty()) bySignature[signature].push_back(f);
        }
        for (auto& [signature, floors] : bySignature)
            if (floors.size() > 1) sameFloors[t].push_back(std::move(floors));
    }

    // What the towers from t on hold; the boss stands beyond them all.
    threatFrom.assign(towers + 1, {});
    if (board.bossPower) threatFrom[towers].strongest = *board.bossPower;
    for (int t = towers - 1; t >= 0; --t) {
        TowerThreat threat = threatFrom[t + 1];
        for (int f = towerBegin[t]; f < towerBegin[t + 1]; ++f) {
            for (const BoardPiece& piece : board.floors[f].pieces)
                threat.Add(piece);
        }
        threatFrom[t] = threat;
    }

    windowBits.assign(towers, kTowerBits);
    size_t widest = kTowerBits;
    for (int t = 0; t < towers; ++t) {
        const int end = towerBegin[std::min(t + 2, towers)];
        for (int f = towerBegin[t]; f < end; ++f)
            windowBits[t] += static_cast<int>(board.floors[f].pieces.size());
        widest = std::max<size_t>(widest, windowBits[t]);
    }
    keyWords = 1 + (widest + 63) / 64;
    memo.Reset(keyWords);
    nodes.clear();
}

bool Solver::Locked(const Position& state, int floor) const {
    const auto& pieces = board.floors[floor].pieces;
    for (uint32_t left = state.pieces[floor]; left != 0; left &= left - 1) {
        if (Rules::Locks(pieces[std::countr_zero(left)].kind)) return true;
    }
    return false;
}

bool Solver::TowerEmpty(const Position& state, int tower) const {
    for (int f = towerBegin[tower]; f < towerBegin[tower + 1]; ++f) {
        if (state.pieces[f] != 0) return false;
    }
    return true;
}

// An item opens the first lock that takes it on its own tower (floors top first, pieces in
// order); the lock leaves its floor at once. With none, the hero just carries the item, which
// changes nothing later.
void Solver::OpenLock(Position& state, int tower, CharID item) const {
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

std::vector<int> Solver::Moves(const Position& state) const {
    std::vector<int> moves;
    const int lastReachable = std::min(state.ownedTower + 1, board.towerCount - 1);
    for (int t = state.ownedTower; t <= lastReachable; ++t) {
        bool emptyDropAdded = false;
        for (int f = towerBegin[t]; f < towerBegin[t + 1]; ++f) {
            if (state.pieces[f] != 0) {
                if (!Locked(state, f)) moves.push_back(f);
                continue;
            }
            // A drop on an empty floor only matters when it makes the game notice that a
            // tower it has to take holds nothing (a tower authored without pieces).
            const bool mustTake = t == state.ownedTower + 1 || t == board.towerCount - 1;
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
Solver::Step Solver::Resolve(const Position& state, int floor) const {
    Step step;
    step.next = state;
    Position& s = step.next;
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
    if (tower == s.ownedTower + 1) s.ownedTower = tower;
    return step;
}

void Solver::TowerThreat::Add(const BoardPiece& piece) {
    switch (piece.pieceClass) {
        case PieceClass::Enemy:
            strongest = std::max<int64_t>(strongest, piece.power);
            [[fallthrough]];
        case PieceClass::Weapon:
        case PieceClass::AddTrap:
            if (piece.power < 0) subtracted -= piece.power;
            break;
        case PieceClass::MultiplyTrap:
            // x1 changes nothing; any other factor can move the hero past a threshold.
            multiplies = multiplies || std::abs(piece.power) != 10;
            break;
        default:
            break;
    }
}

// Interchangeable floors of the reachable towers take their piece sets in falling order.
void Solver::Canonical(Position& state) const {
    const int last = std::min(state.ownedTower + 1, board.towerCount - 1);
    std::array<uint32_t, 64> sorted;
    for (int t = state.ownedTower; t <= last; ++t) {
        for (const std::vector<int>& floors : sameFloors[t]) {
            if (floors.size() > sorted.size()) continue;  // left as it stands: still correct
            for (size_t i = 0; i < floors.size(); ++i)
                sorted[i] = state.pieces[floors[i]];
            std::sort(sorted.begin(), sorted.begin() + floors.size(), std::greater<>());
            for (size_t i = 0; i < floors.size(); ++i)
                state.pieces[floors[i]] = sorted[i];
        }
    }
}

// No multiplying trap left, and even after every subtraction still standing the hero stays
// above every enemy still standing and above 0: no order can lose by his number.
bool Solver::PastEveryThreshold(const Position& state) const {
    const int own = state.ownedTower;
    TowerThreat threat = threatFrom[std::min(own + 2, board.towerCount)];
    if (threat.multiplies) return false;
    const int end = towerBegin[std::min(own + 2, board.towerCount)];
    for (int f = towerBegin[own]; f < end; ++f) {
        const auto& pieces = board.floors[f].pieces;
        for (uint32_t left = state.pieces[f]; left != 0; left &= left - 1)
            threat.Add(pieces[std::countr_zero(left)]);
    }
    if (threat.multiplies) return false;
    const int64_t lowest = state.power - threat.subtracted;
    return lowest >= 1 && lowest > threat.strongest;
}

// The key: the hero's number (or the mark that it no longer matters), then the owned tower
// and the piece bits of the floors of the two towers he can reach. Towers before those are
// empty and those after untouched, so nothing else tells states apart.
void Solver::Pack(const Position& state, bool pastThresholds, uint64_t* key) const {
    std::fill(key, key + keyWords, 0);
    key[0] = pastThresholds ? kPastThresholds : static_cast<uint64_t>(state.power);
    size_t bit = 0;
    auto put = [&](uint64_t value, int width) {
        const size_t word = 1 + bit / 64, offset = bit % 64;
        key[word] |= value << offset;
        if (offset + width > 64) key[word + 1] |= value >> (64 - offset);
        bit += width;
    };
    const int own = state.ownedTower;
    put(static_cast<uint32_t>(own), kTowerBits);
    const int end = towerBegin[std::min(own + 2, board.towerCount)];
    for (int f = towerBegin[own]; f < end; ++f) {
        const int width = static_cast<int>(board.floors[f].pieces.size());
        if (width > 0) put(state.pieces[f], width);
    }
}

bool Solver::Better(const Node& candidate, const Node& best) {
    return candidate.length < best.length ||
           (candidate.length == best.length && candidate.margin > best.margin);
}

// The move from `state` and what follows it, as a node.
Solver::Node Solver::Evaluate(const Position& state, int move) {
    Step step = Resolve(state, move);
    Node node;
    node.allOrders = 1;
    if (step.ending == Ending::Lose) return node;
    if (step.ending == Ending::Win) {
        node.win = true;
        node.length = 1;
        node.margin = step.margin;
        node.orders = 1;
        node.winOrders = 1;
        return node;
    }
    node = Search(std::move(step.next));
    node.length += 1;
    node.margin = std::min(node.margin, step.margin);
    return node;
}

Solver::Node Solver::Search(Position state) {
    Canonical(state);
    const bool past = PastEveryThreshold(state);
    std::array<uint64_t, kStackKeyWords> stackKey;
    std::vector<uint64_t> heapKey;
    uint64_t* key = stackKey.data();
    if (keyWords > kStackKeyWords) {
        heapKey.resize(keyWords);
        key = heapKey.data();
    }
    Pack(state, past, key);
    if (const uint32_t found = memo.Find(key); found != StateTable::kMissing) {
        Node node = nodes[found];
        if (past && node.margin != kNoFight) node.margin += state.power;
        return node;
    }
    Node node;
    if (tooLarge || memo.Size() >= maxStates) {
        tooLarge = true;
        return node;
    }
    bool anyMove = false;
    for (int move : Moves(state)) {
        anyMove = true;
        const Node option = Evaluate(state, move);
        node.allOrders += option.allOrders;
        if (!option.win) continue;
        node.orders = SaturatingAdd(node.orders, option.orders);
        node.winOrders += option.winOrders;
        if (!node.win || Better(option, node)) {
            node.win = true;
            node.length = option.length;
            node.margin = option.margin;
        }
    }
    if (!anyMove) node.allOrders = 1;  // stuck: one order that ends here, not won
    Node stored = node;
    if (past && stored.margin != kNoFight) stored.margin -= state.power;
    memo.Add(key);
    nodes.push_back(stored);
    return node;
}

// The first move, in board order, of the best line from `state`; -1 when none wins.
int Solver::BestMove(const Position& state) {
    int best = -1;
    Node bestNode;
    for (int move : Moves(state)) {
        const Node option = Evaluate(state, move);
        if (option.win && (best < 0 || Better(option, bestNode))) {
            best = move;
            bestNode = option;
        }
    }
    return best;
}

Position Solver::StartPosition() const {
    Position start;
    start.power = board.heroPower;
    start.pieces.resize(board.floors.size());
    for (size_t f = 0; f < board.floors.size(); ++f)
        start.pieces[f] = AllPieces(board.floors[f].pieces.size());
    return start;
}

bool Solver::Fits(const Position& position) const {
    if (!board.Errors().empty() || position.power < 0 || position.ownedTower < 0 ||
        position.ownedTower >= board.towerCount || position.pieces.size() != board.floors.size()) {
        return false;
    }
    for (size_t f = 0; f < board.floors.size(); ++f)
        if ((position.pieces[f] & ~AllPieces(board.floors[f].pieces.size())) != 0) return false;
    return true;
}

std::vector<int> Solver::MovesFrom(const Position& position) const {
    return Fits(position) ? Moves(position) : std::vector<int>{};
}

bool Solver::Play(const Position& position, int floor, LineStep& out, Position& after) const {
    const std::vector<int> open = MovesFrom(position);
    if (std::find(open.begin(), open.end(), floor) == open.end()) return false;
    Step step = Resolve(position, floor);
    out = LineStep{};
    out.power = step.next.power;
    out.won = step.ending == Ending::Win;
    out.lost = step.ending == Ending::Lose;
    for (uint32_t pieces : step.next.pieces)
        out.piecesLeft.push_back(std::popcount(pieces));
    after = std::move(step.next);
    return true;
}

std::vector<LineStep> Solver::Walk(const std::vector<int>& line) const {
    std::vector<LineStep> steps;
    Position state = StartPosition();
    for (int move : line) {
        LineStep step;
        Position after;
        if (!Play(state, move, step, after)) break;
        const bool ends = step.won || step.lost;
        steps.push_back(std::move(step));
        if (ends) break;
        state = std::move(after);
    }
    return steps;
}

Hint Solver::NextMove(const Position& position) {
    Hint hint;
    if (!Fits(position)) return hint;
    tooLarge = false;
    Node node = Search(position);
    if (tooLarge && memo.Size() > 0) {
        // What a cut-short search stored is not to be trusted; earlier hints may have filled
        // the memo, so search once more from nothing.
        memo.Reset(keyWords);
        nodes.clear();
        tooLarge = false;
        node = Search(position);
    }
    if (tooLarge) {
        memo.Reset(keyWords);
        nodes.clear();
        hint.verdict = Hint::Verdict::TooLarge;
        return hint;
    }
    if (!node.win) {
        hint.verdict = Hint::Verdict::NoWayToWin;
        return hint;
    }
    hint.verdict = Hint::Verdict::Move;
    hint.floor = BestMove(position);
    hint.movesLeft = node.length;
    return hint;
}

size_t Solver::MemoBytes() const {
    return memo.Bytes() + nodes.capacity() * sizeof(Node);
}

SolveResult Solver::Solve() {
    SolveResult result;
    memo.Reset(keyWords);
    nodes.clear();
    tooLarge = false;
    if (!board.Errors().empty()) return result;
    const Position start = StartPosition();
    for (int move : Moves(start)) {
        ++result.firstMoves;
        if (Evaluate(start, move).win) ++result.winningFirstMoves;
    }
    const Node root = Search(start);
    result.winnable = root.win;
    result.winningOrders = root.orders;
    result.allOrders = root.allOrders;
    if (root.allOrders > 0 && std::isfinite(root.allOrders) && std::isfinite(root.winOrders))
        result.winningShare = root.winOrders / root.allOrders;
    result.states = memo.Size();
    result.tooLarge = tooLarge;
    if (tooLarge) {
        result.winnable = false;
        return result;
    }
    if (!root.win) return result;
    if (root.margin != kNoFight) result.smallestMargin = root.margin;
    Position state = start;
    result.peakPower = start.power;
    for (int move = BestMove(state); move >= 0; move = BestMove(state)) {
        result.line.push_back(move);
        Step step = Resolve(state, move);
        result.peakPower = std::max(result.peakPower, step.next.power);
        if (step.ending == Ending::Win) break;
        state = std::move(step.next);
    }
    return result;
}

}  // namespace levelcheck
