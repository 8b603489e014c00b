/*
 * Fills a name-to-hex map from the markdown table and answers look-ups from it. Load has to
 * succeed on the shared Current() palette before painting, or Hex falls back to magenta and counts
 * a miss.
 */
#include "Palette.h"

#include <cstdio>
#include <fstream>
#include <regex>

namespace svggen {

bool Palette::Load(const std::string& markdownPath) {
    std::ifstream in(markdownPath);
    if (!in) {
        std::fprintf(stderr, "svggen: cannot read the palette %s\n", markdownPath.c_str());
        return false;
    }
    // Only rows whose first two cells are a lower-case name and a six-digit colour, both in
    // backquotes, match, so headings and separator lines drop out. A repeated name takes the later
    // colour.
    static const std::regex row(R"(^\|\s*`([a-z_]+)`\s*\|\s*`(#[0-9a-fA-F]{6})`\s*\|)");
    std::string line;
    std::smatch match;
    while (std::getline(in, line)) {
        if (std::regex_search(line, match, row)) colours[match[1].str()] = match[2].str();
    }
    if (colours.empty()) {
        std::fprintf(stderr, "svggen: no colour rows in %s\n", markdownPath.c_str());
        return false;
    }
    return true;
}

bool Palette::Has(std::string_view name) const {
    return colours.find(name) != colours.end();
}

std::string Palette::Hex(std::string_view name) const {
    auto found = colours.find(name);
    if (found != colours.end()) return found->second;
    ++unknownCount;
    std::fprintf(stderr, "svggen: colour '%.*s' is not in the palette\n",
                 static_cast<int>(name.size()), name.data());
    return "#ff00ff";
}

Palette& Palette::Current() {
    static Palette palette;
    return palette;
}

}  // namespace svggen
