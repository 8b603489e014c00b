#pragma once
// StartWeaponPanel: the start-weapon offer, pushed on every third level. Its content comes later;
// level play only pushes it.

#include "ui/frames/FrameBase.h"

class StartWeaponPanel : public platform::Cloneable<StartWeaponPanel, FrameBase> {};
