#pragma once
// Builds the castle scene's world: the sky and ground of the board, the castle of six rooms on
// its foundation with the roof, the two courtyards, the two coin spawners, the manager with the
// character templates, and the touch handlers (world buttons and the dragging finger). The
// screen over it (the castle frame, the notice) is the application's.

namespace platform {
class Scene;
}

namespace CastleSceneBuilder {
void Build(platform::Scene& scene);
}  // namespace CastleSceneBuilder
