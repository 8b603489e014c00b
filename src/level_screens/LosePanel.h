#pragma once
// LosePanel: the defeat screen of a lost level. It shows the level and the hero in what he
// wears, counts 10 s down on a ring and then sends the player home by itself; meanwhile it
// offers home, skip (paid by a rewarded video) and replay (revealed after 3 s).

#include <string>
#include <string_view>

#include "platform/core/ChildRef.h"
#include "platform/routine/Routine.h"
#include "platform/screen/Button.h"
#include "platform/screen/Image.h"
#include "platform/screen/Text.h"
#include "ui/frames/FrameBase.h"

class HeroSpineUIBase;

class LosePanel : public platform::Cloneable<LosePanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "LosePanel";
    static constexpr float TIME_COUNT_DOWN = 10;  // seconds of play time before going home
    static constexpr float REPLAY_DELAY = 3;      // seconds before replay is offered

    platform::ChildRef<platform::Button> btnHome{"Panel/Home"};
    platform::ChildRef<platform::Button> btnSkip{"Panel/Skip"};
    platform::ChildRef<platform::Button> btnReplay{"Panel/Replay"};
    std::string audioClip = "sounds/lose";
    platform::ChildRef<platform::Text> txtLevel{"Panel/Level"};
    platform::ChildRef<HeroSpineUIBase> skeAnim{"Panel/Hero"};
    platform::ChildRef<platform::Image> fillImage{"Panel/Ring/Fill"};
    float timeFill = 0;  // seconds left

    static void Register();
    static platform::Object* BuildTemplate();

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    // The counters go back to their in-level places, then the frame hides.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void Update() override;
    void OnDisable() override;

    void OnHome();
    void OnSkip();
    void OnReplay();

private:
    platform::Routine RevealReplay();
    // Hides the panel and loads the home screen.
    void GoHome();

    // The player chose a way out (or the countdown did): nothing else may start one.
    bool leaving = false;
    // A skip video is on screen: the countdown waits for its answer.
    bool waitingForAd = false;
};
