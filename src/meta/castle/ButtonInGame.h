#pragma once
// ButtonInGame: a button that stands in the world (a room's price tag) instead of on a canvas.
// Its object carries a collider on the layer OnClickButtonInGame probes; a touch going down on
// it invokes eventOnClick.

#include "platform/core/Component.h"
#include "platform/screen/ListenerList.h"

class ButtonInGame : public platform::Cloneable<ButtonInGame> {
public:
    platform::ListenerList<> eventOnClick;
};
