#pragma once
// Particle set-ups as content: a JSON file under assets (e.g. "effects/blood") whose fields are
// the particle system's own (see assets/effects/README.md). Applying one copies every field it
// has onto a particle system; a missing file or a bad field is logged and leaves the rest.

#include <string_view>

namespace platform {

class ParticleSystem;

class ParticleSetup {
public:
    // False (logged) when the file is missing or is not a JSON object.
    static bool Apply(ParticleSystem& system, std::string_view assetPath);
};

}  // namespace platform
