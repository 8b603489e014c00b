#pragma once
// A mock level board composed from the pictures (sky, ground, two towers of floors, pieces
// standing on them with their power numbers, a glowing and a locked floor) at phone size, in
// colour and in greyscale: a look at whether pieces and numbers stay readable together.
// The real board is the level scene's; this only puts the pictures side by side.

#include <string>

namespace pictures {

bool WriteBoardMock(const std::string& outPath);

}  // namespace pictures
