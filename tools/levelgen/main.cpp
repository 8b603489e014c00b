// levelgen: proposes levels for a target difficulty, proves them winnable with the level
// solver, and keeps the table of all levels (see README.md and Command.h).

#include <string>
#include <vector>

#include "Command.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return levelgen::Command::Run(args, std::string(TOWERKIN_SOURCE_ASSETS) + "/Characters",
                                  stdout);
}
