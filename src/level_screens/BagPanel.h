#pragma once
// BagPanel: the weapon bag, opened from the HUD. Its slots list the weapons the hero carries,
// newest first; using one puts it in his hand (without power) and closes the bag.

#include <string_view>
#include <vector>

#include "data/CharID.h"
#include "level_screens/BagView.h"
#include "platform/core/ChildRef.h"
#include "platform/screen/Button.h"
#include "ui/frames/FrameBase.h"

class HeroMain;

class BagPanel : public platform::Cloneable<BagPanel, FrameBase> {
public:
    static constexpr std::string_view TEMPLATE_NAME = "BagPanel";
    static constexpr int SLOTS = 6;  // the hero's bag holds as many

    std::vector<platform::ChildRef<BagView>> lstBagView;  // display order
    platform::ChildRef<platform::Button> btn_Close{"Panel/Close"};

    static void Register();
    static platform::Object* BuildTemplate();

    // The kind at `index` of the hero's bag (0 the oldest), NONE outside it or without a hero.
    CharID GetWeaponByIndex(int index) const;
    void UseWeapon(CharID iDWeapon);
    // The slot views in display order (missing ones skipped).
    std::vector<BagView*> Views() const;

    void Awake() override;
    // Refreshes the slots; the bag opens without an animation.
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    // The counters go back to their in-level places, then the frame hides.
    void Hide(std::function<void()> onCompleted = nullptr, bool instant = false) override;

private:
    static HeroMain* Hero();
};
