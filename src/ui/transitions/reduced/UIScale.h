#pragma once
// The game's scale transition: see ui/transitions/UIScale.h.

#include "ui/transitions/UIScale.h"
#include "ui/transitions/reduced/UITransition.h"

using UIScale = Vesko::Engine::UI::UIScale;
