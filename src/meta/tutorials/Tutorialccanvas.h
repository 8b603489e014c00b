#pragma once
// Tutorialccanvas: keeps a canvas that outlives scenes drawing in front of the camera of the
// scene that is loaded now.

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"

namespace platform {
class Canvas;
}

class Tutorialccanvas : public platform::Cloneable<Tutorialccanvas> {
public:
    platform::ChildRef<platform::Canvas> canvas{""};

    // The old scene's camera goes with its scene; the new scene's main camera takes its place.
    void LateUpdate() override;
};
