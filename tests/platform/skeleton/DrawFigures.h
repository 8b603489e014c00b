#pragma once
// A small figure with flat coloured pictures for the drawing tests, served from memory.

#include <optional>
#include <string>

#include "platform/system/Assets.h"

namespace skeleton_test {

// A root bone carrying a red and a (hidden) blue picture, an arm pointing up from x = 0.5
// with a green picture along it, and a slot without an attachment. "wave" turns the arm flat.
inline const char* kPaint = R"({
  "skeleton": { "images": "sprites/paint" },
  "bones": [
    { "name": "root" },
    { "name": "arm", "parent": "root", "x": 0.5, "rotation": 90, "length": 0.6 }
  ],
  "slots": [
    { "name": "back", "bone": "root", "attachment": "red", "color": "ffffff80" },
    { "name": "empty", "bone": "root" },
    { "name": "clear", "bone": "root", "attachment": "blue", "color": "ffffff00" },
    { "name": "front", "bone": "arm", "attachment": "green" }
  ],
  "skins": { "default": {
    "back": { "red": { "width": 0.5, "height": 0.5, "color": "80ffffff" } },
    "clear": { "blue": { } },
    "front": { "green": { "x": 0.3, "rotation": -90, "width": 0.2, "height": 0.6 } }
  } },
  "animations": {
    "wave": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": -90 } ] } } }
  }
})";

// A flat square picture of one colour as SVG text.
inline std::string Square(const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
           "viewBox=\"0 0 64 64\"><rect width=\"64\" height=\"64\" fill=\"" +
           fill + "\"/></svg>";
}

// Serves the paint figure and its pictures instead of the assets folder.
inline void ServePaintFigure() {
    platform::Assets::SetReader([](const std::string& path) -> std::optional<std::string> {
        if (path.ends_with("skeletons/paint.json")) return std::string(kPaint);
        if (path.ends_with("sprites/paint/red.svg")) return Square("#ff0000");
        if (path.ends_with("sprites/paint/green.svg")) return Square("#00ff00");
        if (path.ends_with("sprites/paint/blue.svg")) return Square("#0000ff");
        return std::nullopt;
    });
}

}  // namespace skeleton_test
