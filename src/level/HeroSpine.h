#pragma once
// HeroSpine: the hero's animation set on top of SpineBase (runs, blows, hits, drops, pick-ups,
// the grow of the boss finale) and his skins and skin colour. Names are template content, read
// from the hero file's "HeroSpine" object; the defaults are the hero figure's own names.

#include <string>
#include <vector>

#include "level/Draws.h"
#include "level/SpineBase.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"

namespace platform {
class SkeletonGhost;
}

class HeroSpine : public platform::Cloneable<HeroSpine, SpineBase> {
public:
    // ---- authored ----
    std::string eventATK = "hit_mid";  // the hit event inside an attack (SetAnimAttack)
    std::vector<std::string> lstAnimATK{"attack_1", "attack_2", "attack_3"};
    std::string animRun = "run";
    std::vector<std::string> lstAnimWin{"win"};
    std::string animLoser = "lose";
    std::string animHit = "hit";
    std::string animjump = "jump", animdown = "down";
    std::string animGetItem = "get_item", animGetItemWeapon = "get_weapon";
    std::vector<std::string> lstAnimUnLock{"unlock_1", "unlock_1", "unlock_2"};
    std::string animSelect = "select";
    std::string animHitTop = "hit_high", animHitMid = "hit_middle", animHitBot = "hit_low";
    std::string animScale = "grow";
    std::string animDrop = "drop", animDropEnd = "drop_end";
    std::string animSurf = "surf";
    std::string clipStep = "sounds/step", clipSuft = "sounds/surf";
    float stepInterval = 0.5f;  // seconds between steps while running
    std::vector<std::string> ignoreSlots;
    std::vector<std::string> lstSlotWeapon{"weapon_l", "weapon_r"};

    // ---- run time ----
    platform::Color colorCach = platform::Color::White();

    HeroSpine() = default;
    HeroSpine(const HeroSpine& other) = default;

    float DOAnimDrop(int track, bool loop, Callback callBack = nullptr);
    float DOAnimDropEnd(int track, bool loop, Callback callBack = nullptr);
    float DOAnimSelect(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetDama(int track, bool loop, Callback callBack = nullptr);
    float DOAnimJump(int track, bool loop, Callback callBack = nullptr);
    float DOAnimDown(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetItem(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetItemWeapon(int track, bool loop, Callback callBack = nullptr);
    float DOAnimLoser(int track, bool loop, Callback callBack = nullptr);
    // The three hurt poses always play on track 0, whatever track is passed.
    float DOAnimGetDameTop(int track, bool loop, Callback callBack = nullptr);
    float DoAnimGetDameMid(int track, bool loop, Callback callBack = nullptr);
    float DoAnimGetDameBot(int track, bool loop, Callback callBack = nullptr);
    float DOAnimWin(int track, bool loop, Callback callBack = nullptr);
    // Member `indexUnLock` of lstAnimUnLock (completes at once, logged, when there is none).
    float DOAnimUnLock(int indexUnLock, int track, bool loop, Callback callBack = nullptr);
    // With a weapon in hand the weapon's idle, else one of idleAnimNames.
    float DOAnimIdle(int track, bool loop, Callback callBack = nullptr) override;
    // Runs, with a step sound now and every stepInterval while "run" plays on track 0.
    void DOAnimRun(int track, bool loop);
    // Slides with the ghost trail on until the slide completes, and the slide sound.
    void DOAnimSurf(int track, bool loop);
    // Plays an attack; `attackEvent` at each event named eventATK, `callBack` on completion.
    // Without a figure both run at once, in that order.
    void SetAnimAttack(int track, std::string_view animationName, bool loop, Callback attackEvent,
                       Callback callBack);

    // Wears a new skin "Skin" made of the named skins, then the cached colour again.
    void SetSkin(const std::vector<std::string>& lstSkin);
    // Wears `skinAdd` over the skins given to SetSkin (a weapon over the armor; the previous
    // weapon skin is taken off), slots back to their set-up pose, then the cached colour.
    void AddSkin(const std::string& skinAdd);
    // Colours every slot: effect slots and ignoreSlots are left alone (logged), weapon slots
    // opaque blue, the others `color`. The colour is kept for SetSkin / AddSkin.
    void SetSkinByColor(platform::Color color);
    const std::vector<std::string>& WornSkins() const { return wornSkins; }

    // A uniformly drawn attack name, "" when there is none.
    const std::string& AnimATK() const { return DrawName(lstAnimATK); }
    const std::string& AnimScale() const { return animScale; }
    // Turns the figure's ghost trail on (whatever `enable` says).
    void SetGold(bool enable);
    platform::SkeletonGhost* SkletonGhost() const;

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("idleAnimNames", idleAnimNames);
        v("eventATK", eventATK);
        v("lstAnimATK", lstAnimATK);
        v("animRun", animRun);
        v("lstAnimWin", lstAnimWin);
        v("animLoser", animLoser);
        v("animHit", animHit);
        v("animjump", animjump);
        v("animdown", animdown);
        v("animGetItem", animGetItem);
        v("animGetItemWeapon", animGetItemWeapon);
        v("lstAnimUnLock", lstAnimUnLock);
        v("animSelect", animSelect);
        v("animHitTop", animHitTop);
        v("animHitMid", animHitMid);
        v("animHitBot", animHitBot);
        v("animScale", animScale);
        v("animDrop", animDrop);
        v("animDropEnd", animDropEnd);
        v("animSurf", animSurf);
        v("clipStep", clipStep);
        v("clipSuft", clipSuft);
        v("stepInterval", stepInterval);
        v("ignoreSlots", ignoreSlots);
        v("lstSlotWeapon", lstSlotWeapon);
    }

private:
    void ApplySkins();
    platform::Routine StepSounds();

    std::vector<std::string> wornSkins;  // given to SetSkin
    std::string addedSkin;               // the last AddSkin
    std::vector<std::string> skinNames;  // scratch for the combination worn
};
