#pragma once
// A contact sheet: many pictures side by side in one PNG, each with its name under it, and a
// greyscale copy, for looking at the art as a whole (are the icons told apart without
// colour?). Used by the pictures test when asked with --sheet FILE.

#include <SDL.h>

#include <string>
#include <vector>

namespace pictures {

// Writes `outPath` and, beside it, the same sheet in greyscale (".._grey.png"). `files` are
// paths relative to the sprites folder. False when nothing could be written.
bool WriteContactSheet(const std::vector<std::string>& files, const std::string& outPath,
                       int cellSize);
std::string GreyPathFor(const std::string& outPath);
// Turns an RGBA32 surface to greyscale in place (luma of each pixel).
void Greyscale(SDL_Surface* surface);
// Writes `surface` to `outPath` and then, greyed in place, beside it (GreyPathFor); false
// when either could not be written.
bool SaveWithGreyCopy(SDL_Surface* surface, const std::string& outPath);

}  // namespace pictures
