#pragma once
// SpriteSet: where the generated pictures go. Saves each picture under the output folder and
// keeps the catalogue entry for it (path, size, purpose), then writes the catalogue README
// that the templates and screens look pictures up in.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Svg.h"

namespace svggen {

class SpriteSet {
public:
    explicit SpriteSet(std::string outputFolder);

    // Starts a catalogue section: a folder and a line on what its pictures are for.
    void Section(std::string_view folder, std::string_view description);
    // Writes `relativePath` (e.g. "icons/KEY.svg") and lists it in the current section.
    void Save(std::string_view relativePath, const Svg& picture, std::string_view purpose);
    // Draws a fresh `width` x `height` picture with `draw` and saves it as above.
    void Draw(std::string_view relativePath, double width, double height,
              const std::function<void(Svg&)>& draw, std::string_view purpose);

    // Writes README.md; `preface` is the text above the tables.
    bool WriteCatalogue(std::string_view preface) const;
    int Count() const { return static_cast<int>(entries.size()); }
    int Failures() const { return failures; }
    // Pictures in the output folders that this run did not write (left over by an older run).
    std::vector<std::string> StaleFiles() const;

private:
    struct Entry {
        std::string path, purpose;
        int width = 0, height = 0;
    };
    struct Group {
        std::string folder, description;
        std::vector<Entry> entries;
    };

    std::string outputFolder;
    std::vector<Group> groups;
    std::vector<Entry> entries;
    int failures = 0;
};

}  // namespace svggen
