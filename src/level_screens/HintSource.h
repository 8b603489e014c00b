#pragma once
// HintSource: what the HUD's hint button asks for the next good move. The level solver that
// answers lives above the game's screens, so the program puts a source of its own into the
// level scene; without one the button says that no hint is at hand.

#include "level_screens/LevelHintAnswer.h"
#include "platform/core/Component.h"

class HintSource : public platform::Component {
public:
    // The hint for the level as it stands now.
    virtual LevelHintAnswer Ask() = 0;

protected:
    HintSource() = default;
    HintSource(const HintSource&) = default;
};
