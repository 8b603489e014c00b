#pragma once
// VictoryPanel: the victory screen of a won level. Its content comes later; level play only pushes
// it.

#include "ui/frames/FrameBase.h"

class VictoryPanel : public platform::Cloneable<VictoryPanel, FrameBase> {};
