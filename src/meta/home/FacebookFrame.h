#pragma once
// FacebookFrame: a frame with no content of its own; what its template holds is all it shows.

#include "ui/frames/FrameBase.h"

class FacebookFrame : public platform::Cloneable<FacebookFrame, FrameBase> {};
