#pragma once
// Keeps its object (with the whole tree it roots) alive across scene loads.

#include "platform/core/Object.h"

namespace Vesko::Engine::Utilities {

class KeepAcrossScenes : public platform::Cloneable<KeepAcrossScenes> {
public:
    void Awake() override { platform::Object::DontDestroyOnLoad(gameObject()); }
};

}  // namespace Vesko::Engine::Utilities
