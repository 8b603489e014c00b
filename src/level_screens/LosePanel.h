#pragma once
// LosePanel: the defeat screen of a lost level. Its content comes later; level play only pushes it.

#include "ui/frames/FrameBase.h"

class LosePanel : public platform::Cloneable<LosePanel, FrameBase> {};
