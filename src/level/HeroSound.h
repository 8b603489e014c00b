#pragma once
// HeroSound: the hero's sound set, played through the sound manager. Clips are asset paths
// read from the hero file's "HeroSound" object.

#include <string>
#include <vector>

#include "platform/core/Component.h"

class HeroSound : public platform::Cloneable<HeroSound> {
public:
    std::vector<std::string> attackDefaul{"sounds/blow_1", "sounds/blow_2"};
    std::string soundAddPower = "sounds/add_power";
    std::string soundGetDamage = "sounds/damage";
    std::string soundUp = "sounds/select";
    std::string soundDown = "sounds/drop";
    std::string soundWin = "sounds/win";
    std::string soundLose = "sounds/lose";
    std::string soundGetItem = "sounds/get_item";
    std::string sounDropEnd = "sounds/drop_end";

    void PlaySoundAddPower() const;
    void PlaySoundGetDamage() const;
    void PlaySoundUp() const;
    void PlaySoundDown() const;
    void PlaySoundWin() const;
    void PlaySoundLose() const;
    void PlaySoundGetItem() const;
    void PlaySoundDropEnd() const;
    // A uniformly drawn clip of attackDefaul ("" when there is none).
    std::string AttackDefaul() const;

    template <class V>
    void Fields(V& v) {
        v("attackDefaul", attackDefaul);
        v("soundAddPower", soundAddPower);
        v("soundGetDamage", soundGetDamage);
        v("soundUp", soundUp);
        v("soundDown", soundDown);
        v("soundWin", soundWin);
        v("soundLose", soundLose);
        v("soundGetItem", soundGetItem);
        v("sounDropEnd", sounDropEnd);
    }
};
