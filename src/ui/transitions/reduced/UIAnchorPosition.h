#pragma once
// The game's anchored-position transition: see ui/transitions/UIAnchorPosition.h.

#include "ui/transitions/UIAnchorPosition.h"
#include "ui/transitions/reduced/UITransition.h"

using UIAnchorPosition = Vesko::Engine::UI::UIAnchorPosition;
