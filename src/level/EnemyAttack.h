#pragma once
// EnemyAttack: an enemy's winning blow. It plays the attack animation and turns the
// animation's events into the hero's hit reactions and the final throw.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/system/JsonFwd.h"

class HeroMain;
class EnemyNormal;

class EnemyAttack : public platform::Cloneable<EnemyAttack> {
public:
    std::string animeAttack = "attack";
    // Event names; an empty name takes no part.
    std::string gd_top = "hit_top", gd_mid = "hit_mid", gd_bot = "hit_bot";
    std::string end_top = "end_top", end_mid = "end_mid", end_bot = "end_bot";
    platform::Vector3 forceUp{-700, 700, -200};
    std::string attackSound;
    platform::Ref<HeroMain> heroTarget;

    void Attack(HeroMain* hero, std::function<void()> callBack);
    // What one animation event does to the hero (public for tests of the event table).
    void OnAttackEvent(const std::string& eventName);

    void Read(const platform::JsonValue& json, std::string_view source);
    template <class V>
    void Fields(V& v) {
        v("animeAttack", animeAttack);
        v("gd_top", gd_top);
        v("gd_mid", gd_mid);
        v("gd_bot", gd_bot);
        v("end_top", end_top);
        v("end_mid", end_mid);
        v("end_bot", end_bot);
        v("attackSound", attackSound);
    }
};
