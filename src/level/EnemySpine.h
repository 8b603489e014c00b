#pragma once
// EnemySpine: an enemy's animation set on top of SpineBase: its attacks, wins and deaths (one
// drawn at random each time) and its four hurt poses, each followed by the idle again. Names
// come from the enemy file's "EnemySpine" object; the defaults are the enemy figures' names.

#include <string>
#include <vector>

#include "level/SpineBase.h"

class EnemySpine : public platform::Cloneable<EnemySpine, SpineBase> {
public:
    std::vector<std::string> attackAniNames{"attack"};
    std::vector<std::string> winAnimNames{"win"};
    std::vector<std::string> dieAnimNames{"die"};
    std::string getDame = "hit", getDamaTop = "hit_high", getDamaMid = "hit_middle",
                getDamaBot = "hit_low";

    float DOAnimATK(int track, bool loop, Callback callBack = nullptr,
                    EventCallback eventCallback = nullptr, float timeScale = 1);
    float DoAnimAtk(int track, bool loop, Callback callBack = nullptr,
                    EventCallback eventCallback = nullptr);
    float DOAnimWIN(int track, bool loop, Callback callBack = nullptr);
    float DOAnimDIE(int track, bool loop, Callback callBack = nullptr);
    // A hurt pose, then the idle looping on track 0, then `callBack`.
    float DOAnimGetDame(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetDameTop(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetDameMid(int track, bool loop, Callback callBack = nullptr);
    float DOAnimGetDameBot(int track, bool loop, Callback callBack = nullptr);

    template <class V>
    void Fields(V& v) {
        v("idleAnimNames", idleAnimNames);
        v("attackAniNames", attackAniNames);
        v("winAnimNames", winAnimNames);
        v("dieAnimNames", dieAnimNames);
        v("getDame", getDame);
        v("getDamaTop", getDamaTop);
        v("getDamaMid", getDamaMid);
        v("getDamaBot", getDamaBot);
    }

private:
    float Hurt(int track, const std::string& name, bool loop, Callback callBack);
};
