#pragma once
// Builds a drop board: two castles with their slots, the piece spawner with its template and
// the storage of "save.json", under one object the caller places and scales (the board's own
// units are pixels of a 1080-wide layout).

namespace platform {
class Object;
class Scene;
}  // namespace platform
class DataStorage;

namespace DropBoardBuilder {
// Physics layer of the pieces' touch areas.
inline constexpr int LAYER_PIECE = 13;

// The board's root object (named "Drop Board"), with `startPieces` pieces spawned on it.
platform::Object* Build(platform::Scene& scene, int startPieces);
}  // namespace DropBoardBuilder
