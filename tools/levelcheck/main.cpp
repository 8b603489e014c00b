// levelcheck: proves every authored level can be won and reports how hard it is.
//   levelcheck assets/LevelData     checks every Level_*.json of the folder
//   levelcheck FILE                 checks one level
// Exits non-zero when a level cannot be read, built or won.

#include <cstdio>
#include <string>
#include <vector>

#include "LevelCheck.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return levelcheck::LevelCheck::Run(args, stdout);
}
