#pragma once
// The screens a tester can open straight after the launch with --open NAME, so that any of
// them can be shot with --screenshot. One entry per screen: its name on the command line and
// how to open it once the home screen is up. A screen that is not built yet keeps its name
// here with no way to open it, so asking for it says so instead of "unknown".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct OpenScreen {
    std::string_view name;
    // Runs once on the home screen; empty while the screen is not built yet.
    std::function<void()> open;
};

const std::vector<OpenScreen>& OpenScreens();
// The entry named `name`, or null.
const OpenScreen* FindOpenScreen(std::string_view name);
// Every name, comma separated, in table order.
std::string OpenScreenNames();

}  // namespace app
