#pragma once
// LevelBonusFrame: the offer of the bonus level, opened from the home screen. Play is paid by a
// rewarded video; when it was watched to its end the bonus level (1001) is loaded in the level
// scene. A failed video leaves the offer as it was.

#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class LevelBonusFrame : public platform::Cloneable<LevelBonusFrame, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "LevelBonusFrame";

    platform::ChildRef<platform::Button> btnPlay{"Panel/Play"};

    static void Register();
    static platform::Object* BuildTemplate();

    void Start() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    // Asks for the video; a press while one is on its way is ignored.
    void OnPlay();

private:
    bool waitingForAd = false;
};
