#pragma once
// HomeHeroSpine: the hero on the home screen, dressed in the worn skin and armor and re-dressed
// the moment either changes. He plays one of `lstAnim` (picked at random) `timeDoAnim` loops
// long, then idles `timeChange` seconds of real time, and picks again. The loops are counted
// by one listener on the figure, made once, so a new pick costs no allocation.

#include <string>
#include <vector>

#include "data/ItemID.h"
#include "foundation/events/EventKey.h"
#include "meta/home/HeroSpineUIBase.h"
#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "ui/common/RunningTween.h"

class HomeHeroSpine : public platform::Cloneable<HomeHeroSpine> {
public:
    platform::ChildRef<HeroSpineUIBase> spine{""};
    float timeChange = 5;  // seconds of idle between two bursts
    std::vector<std::string> lstAnim;
    int timeDoAnim = 5;  // loops of a picked animation
    ItemID skinCur = ItemID::NONE;
    ItemID armorCur = ItemID::NONE;

    // Loops of the picked animation played so far.
    int CurTime() const { return curTime; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowSkin(ItemID skin);
    void ShowArmor(ItemID armor);
    void StartCycle();
    void OnLoop();
    void OnSkinChange(const Tarvo::Base::Events::EventKey::EventSkinChange& e);
    void OnArmorChange(const Tarvo::Base::Events::EventKey::EventArmorChange& e);
    void StopListening();
    void ListenToFigure();
    SpineUIBase* Figure() const;

    int curTime = 0;
    bool playingPick = false;  // the picked animation plays (its loops are counted)
    int figureListener = 0;
    bool started = false;
    bool listening = false;
    Vesko::Engine::UI::RunningTween tween;
};
