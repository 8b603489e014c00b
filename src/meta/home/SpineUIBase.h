#pragma once
// SpineUIBase: a skeletal figure on a screen (the home hero, the offer and result screens'
// figures). It plays named animations with completion callbacks, tints the figure's slots and
// adds skins to what it wears. Without a figure every animation "ends" at once, so no screen
// waits on art.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ChildRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/skeleton/SkeletonAnimation.h"

class SpineUIBase : public platform::Cloneable<SpineUIBase> {
public:
    using Callback = std::function<void()>;

    // ---- authored ----
    platform::ChildRef<platform::SkeletonAnimation> animmation{""};
    std::string animIdle = "idle";
    std::vector<std::string> ignoreSlots;  // never tinted
    std::vector<std::string> lstSlotWeapon{"weapon_l", "weapon_r"};

    SpineUIBase() = default;
    // A copy keeps the authored fields; its listener, pending callback and skins are its own.
    SpineUIBase(const SpineUIBase& other);

    // Plays `animationName` with `loop`. Always on track 0: `trackIndex` is accepted for the
    // callers that pass one. `callBack` (may be empty) runs at every completion of this entry,
    // every loop of a looping one; without a figure it runs at once.
    void SetAnim(int trackIndex, std::string_view animationName, bool loop, Callback callBack);
    // SetAnim with animIdle.
    void AnimIdle(int trackIndex, bool loop, Callback callBack);
    // Runs once at the next completion of any animation of the figure, then is forgotten.
    void SetEvtComplate(Callback callback) { evtComplate = std::move(callback); }
    // Forgets the pending one-shot completion.
    void Stop();

    void SetSkinByColor(platform::Color color);
    // Adds the figure's skin `skinAdd` to what it wears now (a combined skin named "Skin").
    void AddSkin(const std::string& skinAdd);
    // Takes off every skin AddSkin put on, back to the figure's own; what changes what the
    // figure wears (another armor) calls it first, so two never show together.
    void TakeOffAddedSkins();

    // The figure, or null when the object has none or it failed to load.
    platform::SkeletonAnimation* AnimSke() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Callback evtComplate;
    std::vector<std::string> wornSkins;  // what the combined skin is made of
    bool ownSkinWorn = false;            // wornSkins starts with the figure's own named skin
    int figureListener = 0;              // id of the completion listener, 0 when none
};
