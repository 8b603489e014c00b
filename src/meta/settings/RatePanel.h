#pragma once
// RatePanel: the rating prompt pushed early in play. Its content comes later; level play only
// pushes it.

#include "ui/frames/FrameBase.h"

class RatePanel : public platform::Cloneable<RatePanel, FrameBase> {};
