#pragma once
// Sorting layers by name, in drawing order: "Default", then "Tutorial", then "Top". The id of
// a layer is its place in that order, so ids compare as drawing order.

#include <string>
#include <string_view>

namespace platform {

class SortingLayers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kTutorial = 1;
    static constexpr int kTop = 2;

    // The id of a layer; an unknown name is logged once and reads as "Default".
    static int IdOf(std::string_view name);
    static std::string NameOf(int id);
    static bool Exists(std::string_view name);
    static int count();
};

}  // namespace platform
