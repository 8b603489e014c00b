#pragma once
// The game's four scenes, by build index and by name. Scenes are always loaded by index.

#include <string_view>

struct GameScene {
    GameScene() = delete;

    struct ByIndex {
        static constexpr int Logo = 0;
        static constexpr int Home = 1;
        static constexpr int Game = 2;
        static constexpr int Castle = 3;
    };

    struct ByName {
        static constexpr std::string_view Logo = "Logo";
        static constexpr std::string_view Home = "Home";
        static constexpr std::string_view Game = "Game";
        static constexpr std::string_view Castle = "CastleIII";
    };
};
