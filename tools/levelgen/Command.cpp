/*
 * Picks a command by the first argument and turns its outcome into an exit status: 0 for success,
 * 1 for work that failed, 2 for a command line it cannot use. The table command runs before the
 * piece templates are loaded, as it is given only a folder. The other two share one catalogue and
 * one generator: each fills a request, generates, and turns the result into text with LevelFile.
 */
#include "Command.h"

#include <charconv>

#include <fmt/format.h>

#include "Curve.h"
#include "LevelFile.h"
#include "LevelTable.h"
#include "platform/system/AtomicFile.h"

namespace levelgen {

namespace {

// True only when the whole text is a number of T: "12x" stops short of the end and fails. By then
// `value` already holds 12, so callers must not use it after a false.
template <class T>
bool Parse(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && last == end && !text.empty();
}

// The proposal shown is the place of the one kept, counted from 1, not how many were tried.
std::string Report(int level, const GeneratedLevel& made, double target) {
    const Difficulty& d = made.difficulty;
    return fmt::format(
        "level {}: difficulty {:.1f} (asked {:.1f}; orders {:.1f}, first moves {:.1f}, length "
        "{:.0f}, margin {:.1f}, peak {:.1f}); {} moves, {} states, proposal {}",
        level, d.Total(), target, d.orders, d.firstMoves, d.length, d.margin, d.peak,
        made.result.line.size(), made.result.states, made.proposals);
}

int Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: levelgen level N DIFFICULTY [KIND [SEED]]\n"
                 "       levelgen curve FOLDER FIRST LAST [SEED]\n"
                 "       levelgen table FOLDER\n");
    return 2;
}

// Errors do not stop the table: the rows that came back are still written, and the status is 1 so
// that a script notices.
int Table(const std::string& folder, std::FILE* out) {
    std::vector<std::string> errors;
    const std::vector<LevelRow> rows = LevelTable::Rows(folder, errors);
    for (const std::string& error : errors)
        std::fprintf(out, "%s\n", error.c_str());
    std::string problem;
    if (!platform::AtomicFile::Write(folder + "/LEVELS.md", LevelTable::Markdown(rows), &problem)) {
        std::fprintf(out, "levelgen: %s\n", problem.c_str());
        return 1;
    }
    std::fprintf(out, "%zu levels in %s/LEVELS.md\n", rows.size(), folder.c_str());
    return errors.empty() ? 0 : 1;
}

}  // namespace

int Command::Run(const std::vector<std::string>& args, const std::string& templatesFolder,
                 std::FILE* out) {
    if (args.empty()) return Usage(out);
    if (args[0] == "table" && args.size() == 2) return Table(args[1], out);

    const PieceCatalogue catalogue = PieceCatalogue::Load(templatesFolder);
    // Template errors are only reported; the run stops just when no piece kind was loaded at all.
    for (const std::string& error : catalogue.Errors())
        std::fprintf(out, "levelgen: %s\n", error.c_str());
    if (catalogue.unlockLevel.empty()) {
        std::fprintf(out, "levelgen: no piece templates in %s\n", templatesFolder.c_str());
        return 1;
    }
    const LevelGenerator generator(catalogue);

    if (args[0] == "level" && args.size() >= 3 && args.size() <= 5) {
        GenerateRequest request;
        if (!Parse(args[1], request.levelNumber) || !Parse(args[2], request.difficulty))
            return Usage(out);
        // Arguments go by position, so a seed can be given only after a kind.
        if (args.size() >= 4) {
            const auto kind = KindByName(args[3]);
            if (!kind) return Usage(out);
            request.kind = *kind;
        }
        if (args.size() == 5 && !Parse(args[4], request.seed)) return Usage(out);
        const auto made = generator.Generate(request);
        if (!made) {
            std::fprintf(out, "levelgen: no winnable proposal for level %d\n", request.levelNumber);
            return 1;
        }
        std::fprintf(stdout, "%s", LevelFile::Write(made->level).c_str());
        // The report goes to stderr to keep it out of the level's text on stdout.
        std::fprintf(stderr, "%s\n",
                     Report(request.levelNumber, *made, request.difficulty).c_str());
        return 0;
    }

    if (args[0] == "curve" && (args.size() == 4 || args.size() == 5)) {
        int first = 0, last = 0;
        uint64_t seed = 1;
        // `first` may equal `last`, which makes a single level.
        if (!Parse(args[2], first) || !Parse(args[3], last) || first > last ||
            (args.size() == 5 && !Parse(args[4], seed))) {
            return Usage(out);
        }
        int failed = 0;
        for (int n = first; n <= last; ++n) {
            const CurvePoint point = Curve::At(n);
            GenerateRequest request;
            request.levelNumber = n;
            request.difficulty = point.difficulty;
            request.kind = point.kind;
            request.towers = point.towers;
            // Seed 2 and level 34 give 2034, so a level asks for the same seed whatever range it
            // is made in, and levels below 1000 do not share one between seeds.
            request.seed = seed * 1000 + static_cast<uint64_t>(n);
            const auto made = generator.Generate(request);
            std::string problem;
            const std::string path = fmt::format("{}/Level_{}.json", args[1], n);
            if (!made ||
                !platform::AtomicFile::Write(path, LevelFile::Write(made->level), &problem)) {
                // `problem` is empty when no proposal was kept, as the write is then never tried.
                std::fprintf(out, "level %d: not made %s\n", n, problem.c_str());
                ++failed;
                continue;
            }
            std::fprintf(out, "%s, %s\n", Report(n, *made, point.difficulty).c_str(),
                         KindName(point.kind));
        }
        return failed == 0 ? 0 : 1;
    }
    // Unknown commands and wrong argument counts both end here.
    return Usage(out);
}

}  // namespace levelgen
