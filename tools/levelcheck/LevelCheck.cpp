/*
 * Turns level files into one-line verdicts and an exit status. Run expands its argument into
 * files, CheckFile reads and parses each one, CheckLevel lays out the board and solves it, and
 * Describe words the outcome. A file that cannot be read, parsed, built or fully searched leaves
 * its reason in the report's errors, so the run carries on with the next level. A filled errors
 * list outranks the solve result both in the text and in the pass verdict.
 */
#include "LevelCheck.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "platform/system/AtomicFile.h"
#include "platform/system/Json.h"

namespace levelcheck {

namespace fs = std::filesystem;

namespace {

// "1/2" for tower 1, floor 2 (the top floor is 0; tower 0 is the hero's own).
std::string FloorName(const BoardFloor& floor) {
    return fmt::format("{}/{}", floor.column, floor.row);
}

// A move names a floor, so a move to the floor the hero already stands on is a flick. With the
// hero on floor 0, the moves 0, 3, 3 read as a flick, floor 3's name, then another flick.
std::string DescribeLine(const LevelReport& report) {
    std::string text;
    int standing = report.board.heroFloor;
    for (int move : report.result.line) {
        if (!text.empty()) text += ", ";
        text += move == standing ? "flick" : FloorName(report.board.floors[move]);
        standing = move;
    }
    return text;
}

}  // namespace

std::string LevelReport::Describe() const {
    if (!errors.empty()) {
        std::string text = name + ": cannot be checked:";
        for (const auto& error : errors)
            text += " " + error + ";";
        // Drops the semicolon after the last error; the list is not empty here, so there is one to
        // drop.
        text.pop_back();
        return text;
    }
    // Integer division rounds the percentage down, so 2 of 3 gives 66; a level without first moves
    // gives 0 instead of dividing by zero.
    const std::string firstMoves = fmt::format(
        "{} of {} first moves can win ({}%)", result.winningFirstMoves, result.firstMoves,
        result.firstMoves == 0 ? 0 : 100 * result.winningFirstMoves / result.firstMoves);
    if (!result.winnable) return fmt::format("{}: NOT winnable; {}", name, firstMoves);
    const std::string margin =
        result.smallestMargin ? fmt::format("{}", *result.smallestMargin) : "no fight";
    // The solver's sum of winning orders stops at the largest uint64_t, so that value means "at
    // least this many".
    const bool saturated = result.winningOrders == std::numeric_limits<uint64_t>::max();
    // The share stays 0 when the solver's totals are not finite, and is then left out.
    const std::string share =
        result.winningShare > 0 ? fmt::format(" ({:.2g}% of all orders)", 100 * result.winningShare)
                                : "";
    return fmt::format(
        "{}: winnable in {} moves: {}; {}{} winning orders{}; {}; smallest margin {}; "
        "peak {}",
        name, result.line.size(), DescribeLine(*this), saturated ? "over " : "",
        result.winningOrders, share, firstMoves, margin, result.peakPower);
}

int LevelCheck::LevelNumberOf(const std::string& path) {
    const std::string stem = fs::path(path).stem().string();
    constexpr std::string_view prefix = "Level_";
    if (stem.rfind(prefix, 0) != 0) return 2;
    int number = 0;
    const char* begin = stem.data() + prefix.size();
    const char* end = stem.data() + stem.size();
    // from_chars stops at the first character that is no digit, so the whole rest of the stem must
    // be used up: Level_12 gives 12, but Level_12b falls back to 2.
    auto [last, error] = std::from_chars(begin, end, number);
    return error == std::errc{} && last == end && begin != end ? number : 2;
}

std::vector<std::string> LevelCheck::LevelFiles(const std::string& folder) {
    std::vector<std::pair<int, std::string>> found;
    std::error_code error;
    // With an error code, a folder that cannot be opened gives an empty range, and so an empty
    // list.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".json" ||
            name.rfind("Level_", 0) != 0) {
            continue;
        }
        found.emplace_back(LevelNumberOf(name), entry.path().string());
    }
    // Sorts by number first, which puts Level_9 before Level_10; equal numbers fall back to path
    // order.
    std::sort(found.begin(), found.end());
    std::vector<std::string> files;
    for (auto& [number, path] : found)
        files.push_back(std::move(path));
    return files;
}

LevelReport LevelCheck::CheckLevel(const LevelData& level, int levelNumber, std::string name) {
    LevelReport report;
    report.name = std::move(name);
    report.levelNumber = levelNumber;
    report.board = Board::FromLevel(level, levelNumber);
    report.errors = report.board.Errors();
    if (!report.errors.empty()) return report;
    report.result = Solver(report.board).Solve();
    // A search cut short also reports winnable as false. Recording an error makes Describe say the
    // level cannot be checked instead of calling it unwinnable.
    if (report.result.tooLarge) {
        report.errors.push_back(fmt::format("the search stopped after {} states; split the level",
                                            report.result.states));
    }
    return report;
}

LevelReport LevelCheck::CheckFile(const std::string& path) {
    const std::string name = fs::path(path).filename().string();
    std::string error;
    const std::optional<std::string> text = platform::AtomicFile::Read(path, &error);
    if (!text) {
        LevelReport report;
        report.name = name;
        report.errors.push_back(error);
        return report;
    }
    LevelData level;
    if (!platform::Json::Read(*text, level, name, &error)) {
        LevelReport report;
        report.name = name;
        report.errors.push_back(error.empty() ? "not a level object" : error);
        return report;
    }
    return CheckLevel(level, LevelNumberOf(path), name);
}

// Returns 2 for wrong usage, 1 when a level fails or the folder holds none, and 0 when every level
// passes.
int LevelCheck::Run(const std::vector<std::string>& args, std::FILE* out) {
    if (args.size() != 1) {
        std::fprintf(out, "usage: levelcheck FOLDER|FILE\n");
        return 2;
    }
    std::error_code error;
    std::vector<std::string> files;
    // A path that does not exist is no directory either, so it goes on as a single file.
    if (fs::is_directory(args[0], error)) {
        files = LevelFiles(args[0]);
        if (files.empty()) {
            std::fprintf(out, "levelcheck: no Level_*.json in %s\n", args[0].c_str());
            return 1;
        }
    } else {
        files.push_back(args[0]);
    }
    int failed = 0;
    for (const auto& file : files) {
        const LevelReport report = CheckFile(file);
        std::fprintf(out, "%s\n", report.Describe().c_str());
        if (!report.Passed()) ++failed;
    }
    if (files.size() > 1) {
        std::fprintf(out, "%zu levels, %d failed\n", files.size(), failed);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace levelcheck
