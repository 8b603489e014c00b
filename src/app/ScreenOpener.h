#pragma once
// ScreenOpener: carries out --open NAME. It waits in the persistent scene until the launch has
// reached the home screen, lets that scene run one frame (so its frames are set up), closes
// what the launch offered over the home screen (the daily reward), so the shot shows the named
// screen alone, opens it once and goes away.

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

namespace app {

class ScreenOpener : public platform::Cloneable<ScreenOpener> {
public:
    std::string screenName;  // an entry of OpenScreens()

    static ScreenOpener* Create(platform::Engine& engine, std::string screenName);

    void Update() override;

private:
    void CloseOfferedFrames();

    bool homeFrameSeen = false;
};

}  // namespace app
