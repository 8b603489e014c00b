#pragma once
// The game's transitions (the reduced family the frames use): the same classes as the
// framework's, under the game's names. Its set-ups use only UIAnchorPosition and UIScale and
// leave ignoreTimeScale off.

#include "ui/transitions/UITransition.h"

using UITransition = Vesko::Engine::UI::UITransition;
