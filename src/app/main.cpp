// Towerkin: starts the game in a window, or headless for tools and CI.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Application.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "towerkin: %s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (options->help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    int code = app::Application(std::move(*options)).Run();
    SDL_Quit();
    return code;
}
