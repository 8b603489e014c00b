#pragma once
// FigureWriter: puts generated figures into the assets folder: the figure file under
// skeletons/, its pictures under sprites/figures/<figure>/. Pictures and figure files left
// from an earlier run that this run no longer makes are removed (only files the generator
// made: hand-written figures are never touched).

#include <string>
#include <vector>

#include "Rig.h"

namespace figuregen {

class FigureWriter {
public:
    explicit FigureWriter(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

    // Writes every figure; false (with a message on stderr) when a file cannot be written.
    bool WriteAll(const std::vector<Rig>& figures);
    // Writes a generated JSON file at a path under the assets folder.
    bool WriteText(const std::string& relativePath, const std::string& text);

    // The text of a figure file.
    static std::string FigureText(const Rig& rig);
    // Whether a figure file was made by this generator.
    static bool IsGenerated(const std::string& text);

private:
    std::string assetsDir_;
};

}  // namespace figuregen
