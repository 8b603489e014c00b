#pragma once
// RatePanel: asks the player for a star rating. Picking a star lights it and every star of a
// lower index and lets him send; a rating of 3 or more opens the game's store page, a lower
// one thanks him. Either way he is not asked again (the player's RateApp flag).

#include <string_view>
#include <vector>

#include "meta/settings/RateStar.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class RatePanel : public platform::Cloneable<RatePanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "RatePanel";
    static constexpr std::string_view THANKS = "Thanks for your support !!";
    static constexpr std::string_view STORE_PAGE = "market://details?id=";
    // The lowest star index that sends the player to the store.
    static constexpr int STORE_RATE = 3;
    static constexpr int STAR_COUNT = 5;

    platform::ChildRef<platform::Button> btn_Rate{"Panel/Rate"};
    platform::ChildRef<platform::Button> btn_Close{"Panel/Close"};
    std::vector<platform::ChildRef<RateStar>> lstRateStar;
    int rate = -1;  // the selected star index; none yet

    static void Register();
    static platform::Object* BuildTemplate();

    void Start() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;
    void LateUpdate() override;

    void OnSelect(int index);
    void OnRate();

private:
    // In a level the prompt opens where the counters stand: it lifts them while it shows,
    // unless the screen under it (the victory screen, the offer) has lifted them already.
    void LiftCounters();

    bool countersLifted = false;
};
