#pragma once
// Palette: the named colours every picture is painted with, read from the table in
// assets/sprites/PALETTE.md so the colours are defined in one place only.

#include <map>
#include <string>
#include <string_view>

namespace svggen {

class Palette {
public:
    // Reads the rows "| `name` | `#rrggbb` | ... |" of the markdown file. False (with a
    // message on stderr) when the file cannot be read or holds no colour.
    bool Load(const std::string& markdownPath);

    bool Has(std::string_view name) const;
    // "#rrggbb" for a palette name. An unknown name is a mistake in the generator: it is
    // reported once and painted magenta so it shows.
    std::string Hex(std::string_view name) const;
    int UnknownCount() const { return unknownCount; }

    // The one palette the generator paints with.
    static Palette& Current();

private:
    std::map<std::string, std::string, std::less<>> colours;
    mutable int unknownCount = 0;
};

}  // namespace svggen
