#include "LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Board.h"
#include "Rules.h"

namespace levelgen {

namespace {

// What a piece does to the hero in a planned order, before its number is chosen.
enum class Role { Enemy, Weapon, Lowering, Raising, Multiply, Gate };

// The share of each role among the pieces of the authored levels 10 to 29 (goals, keys and
// locks are placed apart).
constexpr double kRoleWeights[] = {0.68, 0.09, 0.09, 0.05, 0.09};

// Upper bound of the numbers each enemy kind carries in the authored levels, weakest first.
constexpr struct {
    CharID kind;
    int64_t upTo;
} kEnemyBands[] = {
    {CharID::E_Bua, 15},       {CharID::E_Riu, 28},      {CharID::E_Kiem, 45},
    {CharID::E_TayK, 60},      {CharID::E_NhieuTay, 90}, {CharID::E_Tho, 150},
    {CharID::E_BaoTay, 200},   {CharID::E_DoiMu, 300},   {CharID::E_ThoChibi, 400},
    {CharID::E_DauNguoi, 600}, {CharID::E_Buom, 800},    {CharID::E_Alien, 1200},
    {CharID::E_Demon, 2000},   {CharID::E_MatTo, 4000},  {CharID::E_DauTrau, INT64_MAX},
};

// Builds one proposal along a planned order, keeping the hero's number as it would run.
class Planner {
public:
    Planner(const PieceCatalogue& catalogue, const GenerateRequest& request,
            std::mt19937_64& random)
        : catalogue(catalogue), level(request.levelNumber), random(random) {
        hardness = std::clamp((request.difficulty - 25) / 35, 0.0, 1.0);
    }

    int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    CharID Pick(const std::vector<CharID>& kinds) {
        return kinds[Draw(0, static_cast<int>(kinds.size()) - 1)];
    }

    Role DrawRole(bool face) {
        if (face && Chance(0.6)) return Role::Enemy;
        std::discrete_distribution<int> roles(std::begin(kRoleWeights), std::end(kRoleWeights));
        return static_cast<Role>(roles(random));
    }

    // Gates carry nearly the hero's number at their turn of the plan, so they must wait for
    // it; the others are small. How many enemies are gates: as many as the growth they bring
    // leaves room for under kMaxPeak (`growth`: what the other pieces add, in log terms).
    static int GateCount(int64_t start, int enemies, double growth) {
        const double room = std::log(0.7 * LevelGenerator::kMaxPeak / start) - growth;
        const int gates =
            static_cast<int>((room - kSmallGrowth * enemies) / (kGateGrowth - kSmallGrowth));
        return std::clamp(gates, std::min(enemies, 1), enemies);
    }
    // Mean log growth of the hero's number through one gate and through one small enemy.
    static constexpr double kGateGrowth = 0.62;
    static constexpr double kSmallGrowth = 0.26;
    // Mean log change of the other roles.
    static double GrowthOf(Role role, int32_t stored = 0) {
        switch (role) {
            case Role::Weapon:
            case Role::Raising:
                return 0.28;
            case Role::Lowering:
                return -0.29;
            case Role::Multiply:
                return stored == 5 ? -0.69 : 0.69;
            default:
                return 0;
        }
    }

    CharID EnemyKind(int64_t number) {
        // The kind of the number's band, or now and then the next stronger open one.
        const std::vector<CharID> open = catalogue.Enemies(level);
        bool found = false;
        for (const auto& band : kEnemyBands) {
            const bool isOpen = std::find(open.begin(), open.end(), band.kind) != open.end();
            if (!isOpen) continue;
            if (found) return band.kind;
            if (number <= band.upTo) {
                if (!Chance(0.3)) return band.kind;
                found = true;
            }
        }
        return open.empty() ? CharID::E_Bua : open.back();
    }

    CharID RecentKind(const std::vector<CharID>& open, int recent) {
        const int first = std::max(0, static_cast<int>(open.size()) - recent);
        return open[Draw(first, static_cast<int>(open.size()) - 1)];
    }

    // One piece of `role` against the hero's number now; plays it.
    CharData Piece(Role role) {
        switch (role) {
            case Role::Enemy:
            case Role::Gate: {
                const double share = role == Role::Gate ? Uniform(0.62 + 0.25 * hardness, 0.97)
                                                        : Uniform(0.15, 0.45);
                const int64_t number =
                    std::clamp<int64_t>(static_cast<int64_t>(power * share), 1, power - 1);
                power += number;
                return CharData(EnemyKind(number), static_cast<int32_t>(number));
            }
            case Role::Weapon:
            case Role::Raising: {
                const std::vector<CharID> open =
                    role == Role::Weapon ? catalogue.Weapons(level) : catalogue.RaisingTraps(level);
                if (open.empty()) return Piece(Role::Enemy);
                const int64_t number =
                    std::max<int64_t>(1, static_cast<int64_t>(power * Uniform(0.15, 0.5)));
                power += number;
                return CharData(RecentKind(open, 8), static_cast<int32_t>(number));
            }
            case Role::Lowering: {
                const std::vector<CharID> open = catalogue.LoweringTraps(level);
                if (open.empty() || power < 4) return Piece(Role::Enemy);
                const int64_t number =
                    std::max<int64_t>(1, static_cast<int64_t>(power * Uniform(0.1, 0.4)));
                power -= number;
                return CharData(Pick(open), static_cast<int32_t>(-number));
            }
            case Role::Multiply: {
                if (!catalogue.Unlocked(CharID::MinusPower1, level)) return Piece(Role::Enemy);
                power = levelcheck::Rules::Mutible(power, multiplier);
                return CharData(CharID::MinusPower1, multiplier);
            }
        }
        return CharData();
    }

    const PieceCatalogue& catalogue;
    int level;
    std::mt19937_64& random;
    double hardness = 0;
    int32_t multiplier = 5;  // stored number of the next multiplying trap
    int64_t power = 0;
};

// Whether a piece's label is narrow enough to stand next to another one.
bool ShortNumber(const CharData& piece) {
    if (piece.charID == CharID::MinusPower1) return piece.power % 10 == 0;  // "x2", not "x0.5"
    return std::abs(piece.power) <= 99;
}

// One floor of the plan: where it stands and the roles of its pieces, face first.
struct PlannedFloor {
    int tower = 0;
    int record = 0;
    std::vector<Role> roles;
    bool key = false, lock = false, goal = false;
};

}  // namespace

const char* KindName(LevelKind kind) {
    switch (kind) {
        case LevelKind::Towers:
            return "towers";
        case LevelKind::Boss:
            return "boss";
        case LevelKind::Castle:
            return "castle";
        case LevelKind::Chest:
            return "chest";
        case LevelKind::Princess:
            return "princess";
    }
    return "towers";
}

std::optional<LevelKind> KindByName(const std::string& name) {
    for (LevelKind kind : {LevelKind::Towers, LevelKind::Boss, LevelKind::Castle, LevelKind::Chest,
                           LevelKind::Princess}) {
        if (name == KindName(kind)) return kind;
    }
    return std::nullopt;
}

LevelData LevelGenerator::Propose(const GenerateRequest& request, std::mt19937_64& random) const {
    Planner plan(catalogue, request, random);
    const bool castle = request.kind == LevelKind::Castle;
    const double size = request.difficulty / 4.5;  // floors
    // Entries a floor may hold: more would crowd the numbers over each other.
    const int maxEntries = castle ? 2 : 3;

    // The shape: towers (or castle columns) and their floors, then a planned order over them.
    const int towers =
        castle ? 3
        : request.towers > 0
            ? request.towers
            : std::clamp(static_cast<int>(std::lround(size / 3.5 + plan.Uniform(-0.6, 0.6))), 2, 4);
    const int floors =
        std::clamp(static_cast<int>(std::lround(size + plan.Uniform(-2, 2))),
                   castle ? 6 : towers * 2, castle ? 10 : std::min(towers * 5, kMaxFloors));
    std::vector<int> perTower(towers, castle ? 1 : 2);
    for (int left = floors - std::accumulate(perTower.begin(), perTower.end(), 0); left > 0;) {
        const int t = plan.Draw(0, towers - 1);
        if (perTower[t] < (castle ? 4 : 5)) {
            ++perTower[t];
            --left;
        }
    }
    std::vector<std::vector<PlannedFloor>> planned(towers);
    for (int t = 0; t < towers; ++t) {
        for (int f = 0; f < perTower[t]; ++f) {
            PlannedFloor floor;
            floor.tower = t;
            // A castle's hero stands alone on the bottom floor of the left column.
            floor.record = castle && t == 0 ? f + 1 : f;
            // At most two numbers a floor, one in a castle's narrow rooms.
            const int pieces = !castle && plan.Chance(0.3 + 0.4 * plan.hardness) ? 2 : 1;
            for (int p = 0; p < pieces; ++p)
                floor.roles.push_back(plan.DrawRole(p == 0));
            planned[t].push_back(floor);
        }
    }
    // The order: tower after tower (a castle is one tower), each tower's floors shuffled.
    std::vector<PlannedFloor*> order;
    if (castle) {
        for (auto& column : planned)
            for (auto& floor : column)
                order.push_back(&floor);
        std::shuffle(order.begin(), order.end(), random);
    } else {
        for (auto& tower : planned) {
            const size_t begin = order.size();
            for (auto& floor : tower)
                order.push_back(&floor);
            std::shuffle(order.begin() + static_cast<ptrdiff_t>(begin), order.end(), random);
        }
    }
    // A lock and its key in one tower (the castle counts as one): the key comes earlier.
    if (catalogue.Unlocked(CharID::CHAIN, request.levelNumber)) {
        const int groups = castle ? 1 : towers;
        for (int g = 0; g < groups; ++g) {
            std::vector<PlannedFloor*> group;
            for (PlannedFloor* floor : order)
                if (castle || floor->tower == g) group.push_back(floor);
            if (group.size() < 2 || !plan.Chance(0.3 + 0.3 * plan.hardness)) continue;
            const int lock = plan.Draw(1, static_cast<int>(group.size()) - 1);
            PlannedFloor* keyFloor = group[plan.Draw(0, lock - 1)];
            keyFloor->key = true;
            group[lock]->lock = true;
            group[lock]->roles.resize(1);  // a lock and one piece, as the authored ones
        }
    }
    const bool goal = request.kind == LevelKind::Chest || request.kind == LevelKind::Princess;
    if (goal) {
        // Deep in the second half of the last tower's plan: what the plan has after it, the
        // hero may leave standing.
        std::vector<PlannedFloor*> last;
        for (PlannedFloor* floor : order)
            if (castle || floor->tower == towers - 1) last.push_back(floor);
        const int n = static_cast<int>(last.size());
        PlannedFloor* goalFloor = last[plan.Draw(n / 2, n - 1)];
        goalFloor->goal = true;
    }
    // Keys, locks and goals take slots of their floors too.
    for (PlannedFloor* floor : order) {
        const int room = maxEntries - floor->key - floor->lock - floor->goal;
        if (static_cast<int>(floor->roles.size()) > room) floor->roles.resize(std::max(0, room));
    }

    // Multipliers halve or double; then as many enemies become gates as the numbers allow.
    std::vector<int32_t> multipliers;
    std::vector<Role*> enemies;
    double growth = 0;
    for (PlannedFloor* floor : order) {
        for (Role& role : floor->roles) {
            if (role == Role::Enemy) enemies.push_back(&role);
            if (role == Role::Multiply) multipliers.push_back(plan.Chance(0.6) ? 5 : 20);
            growth += Planner::GrowthOf(role, role == Role::Multiply ? multipliers.back() : 0);
        }
    }
    plan.power = plan.Draw(8, 30);
    const int64_t start = plan.power;
    // Faces first: a gate in front of its floor keeps the hero off the whole floor.
    std::shuffle(enemies.begin(), enemies.end(), random);
    std::stable_partition(enemies.begin(), enemies.end(), [&](Role* role) {
        return std::any_of(order.begin(), order.end(),
                           [&](PlannedFloor* floor) { return &floor->roles.front() == role; });
    });
    const int gates = Planner::GateCount(start, static_cast<int>(enemies.size()), growth);
    for (int g = 0; g < gates; ++g)
        *enemies[g] = Role::Gate;

    // Numbers along the order; each floor's pieces are written face last.
    LevelData level;
    level.styleLevel = castle ? StyleLevel::CASTLE : StyleLevel::NORMAL;
    level.lstTowerData.resize(towers);
    for (int t = 0; t < towers; ++t)
        level.lstTowerData[t].lstFloorData.resize(perTower[t] + (castle && t == 0 ? 1 : 0));
    for (PlannedFloor* floor : order) {
        std::vector<CharData> met;
        for (size_t p = 0; p < floor->roles.size(); ++p) {
            if (floor->roles[p] == Role::Multiply) {
                plan.multiplier = multipliers.front();
                multipliers.erase(multipliers.begin());
            }
            const int64_t before = plan.power;
            const CharData piece = plan.Piece(floor->roles[p]);
            // Numbers side by side must stay short to be read apart (as on the authored
            // floors); a piece that would crowd its neighbour is left out of the level.
            if (!met.empty() &&
                (castle || met.size() >= 2 || !ShortNumber(met.back()) || !ShortNumber(piece))) {
                plan.power = before;
                continue;
            }
            met.push_back(piece);
        }
        if (floor->key) {
            const size_t at = std::min(met.size(), floor->roles.size() / 2 + 1);
            met.insert(met.begin() + static_cast<ptrdiff_t>(at), CharData(CharID::KEY, 0));
        }
        const bool room = static_cast<int>(met.size() + floor->goal + floor->lock) < maxEntries;
        if (room && !plan.Chance(0.92) && catalogue.Unlocked(CharID::EMERAL, request.levelNumber))
            met.push_back(CharData(CharID::EMERAL, 0));
        if (floor->goal)
            met.push_back(
                CharData(request.kind == LevelKind::Chest ? CharID::CHEST : CharID::PRINCESS, 0));
        std::reverse(met.begin(), met.end());
        if (floor->lock) met.push_back(CharData(CharID::CHAIN, 0));
        level.lstTowerData[floor->tower].lstFloorData[floor->record].lstCharData = std::move(met);
    }
    const CharData hero(CharID::HERO, static_cast<int32_t>(start));
    if (castle) {
        level.lstTowerData[0].lstFloorData[0].lstCharData = {hero};
    } else {
        level.floorHero.lstCharData = {hero};
    }
    if (request.kind == LevelKind::Boss) {
        const std::vector<CharID> open = catalogue.Enemies(request.levelNumber);
        const int64_t boss = std::max<int64_t>(
            1, static_cast<int64_t>(plan.power * plan.Uniform(0.5, 0.6 + 0.35 * plan.hardness)));
        level.bossBonus = CharData(plan.RecentKind(open, 3), static_cast<int32_t>(boss));
    }
    return level;
}

std::optional<GeneratedLevel> LevelGenerator::Generate(const GenerateRequest& request) const {
    std::optional<GeneratedLevel> best;
    for (int n = 0; n < request.proposals; ++n) {
        std::mt19937_64 random(request.seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(n));
        LevelData level = Propose(request, random);
        const levelcheck::Board board = levelcheck::Board::FromLevel(level, request.levelNumber);
        if (!board.Errors().empty()) continue;
        const levelcheck::SolveResult result = levelcheck::Solver(board, request.maxStates).Solve();
        if (!result.winnable || result.tooLarge || result.peakPower > kMaxPeak ||
            static_cast<int>(result.line.size()) > kMaxMoves) {
            continue;
        }
        const Difficulty difficulty = Difficulty::Of(result);
        if (!best || std::abs(difficulty.Total() - request.difficulty) <
                         std::abs(best->difficulty.Total() - request.difficulty)) {
            best = GeneratedLevel{std::move(level), result, difficulty, n + 1};
        }
    }
    return best;
}

}  // namespace levelgen
