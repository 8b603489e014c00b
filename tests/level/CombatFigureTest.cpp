// The figure side of a fight without a level: animation completions, the draw of attack
// names, the hero's skin colour and weapons over his armor, pieces without a figure.

#include <gtest/gtest.h>

#include <set>

#include "level/HeroAttack.h"
#include "level/HeroSpine.h"
#include "level/SpineBase.h"
#include "platform/core/Harness.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonLibrary.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace {

// A display object with the hero figure and the hero's animation set on it.
struct HeroFigure {
    platform::Harness harness;
    platform::LogCapture quiet;  // the skin colour's "Ignore" lines
    HeroSpine* spine = nullptr;
    platform::SkeletonAnimation* figure = nullptr;
    HeroFigure() {
        platform::Object* shown = harness.scene().Create("display");
        figure = shown->AddComponent<platform::SkeletonAnimation>();
        figure->skeletonName = "hero";
        spine = shown->AddComponent<HeroSpine>();
        harness.RunFrames(1);
    }
    platform::Color SlotColor(const char* name) { return figure->skeleton().FindSlot(name)->color; }
};

TEST(CombatFigure, LoopingAnimationCompletesOncePerCycle) {
    HeroFigure h;
    int completions = 0;
    float length = h.spine->SetAnim(0, "idle", true, [&]() { ++completions; });
    EXPECT_FLOAT_EQ(length, 1.2f);
    h.harness.RunFor(3 * 1.2 + 0.3);
    EXPECT_EQ(completions, 3);

    // A one-shot completes once, at its end, at the time scale it was given.
    int once = 0;
    float attack = h.spine->SetAnim(
        0, "attack_1", false, [&]() { ++once; }, nullptr, 0.5f);
    h.harness.RunFor(attack * 2 - 0.1);
    EXPECT_EQ(once, 0);
    h.harness.RunFor(2);
    EXPECT_EQ(once, 1);
}

TEST(CombatFigure, PiecesWithoutFigureCompleteAtOnce) {
    platform::Harness harness;
    // No figure at all, and a figure that fails to load.
    platform::Object* bare = harness.scene().Create("bare");
    platform::Object* broken = harness.scene().Create("broken");
    broken->AddComponent<platform::SkeletonAnimation>()->skeletonName = "no_such_figure";
    platform::LogCapture log;  // the missing figure's error
    for (platform::Object* o : {bare, broken}) {
        auto* spine = o->AddComponent<HeroSpine>();
        harness.RunFrames(1);
        std::vector<std::string> order;
        EXPECT_EQ(spine->SetAnim(0, "attack_1", false, [&]() { order.push_back("done"); }), 0);
        spine->SetAnimAttack(
            0, "attack_1", false, [&]() { order.push_back("hit"); },
            [&]() { order.push_back("end"); });
        spine->DOAnimUnLock(7, 0, false, [&]() { order.push_back("unlock"); });
        EXPECT_EQ(order, (std::vector<std::string>{"done", "hit", "end", "unlock"})) << o->name;
    }
}

TEST(CombatFigure, AttackEventRunsOnlyOnTheHitEvent) {
    HeroFigure h;
    h.spine->eventATK = "end_mid";
    int hits = 0, done = 0;
    h.spine->SetAnimAttack(
        0, "attack_2", false, [&]() { ++hits; }, [&]() { ++done; });
    h.harness.RunFor(1.2);
    // attack_2 has two "hit_mid" keys and one "end_mid".
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
}

TEST(CombatFigure, SlideTrailEndsWithTheSlideEvenWhenCutShort) {
    for (bool cutShort : {false, true}) {
        HeroFigure h;
        h.spine->DOAnimSurf(0, false);
        h.harness.RunFor(0.1);
        h.spine->DOAnimSurf(0, false);  // a slide after a slide keeps the trail
        EXPECT_TRUE(h.figure->ghost.enabled());
        h.harness.RunFor(0.3);
        if (cutShort) h.spine->DOAnimIdle(0, true);
        h.harness.RunFor(cutShort ? 0.05 : 0.7);
        EXPECT_FALSE(h.figure->ghost.enabled()) << cutShort;
    }
}

TEST(CombatFigure, RandomAttackUsesEachNameOncePerCycle) {
    platform::Harness harness;
    auto* attack = harness.scene().Create("hero")->AddComponent<HeroAttack>();
    const std::vector<std::string> names{"attack_1", "attack_2", "attack_3"};
    platform::LogCapture log;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> drawn;
        for (int blow = 0; blow < 3; ++blow) {
            std::string name = attack->RandomAttack(names);
            EXPECT_TRUE(drawn.insert(name).second) << "repeated " << name << " in cycle " << cycle;
            EXPECT_TRUE(log.Contains("[HeroMain] Log name Attack:" + name));
        }
        EXPECT_EQ(drawn.size(), 3u);
    }
    // The fourth blow of a cycle starts the next one: the cache then holds one name.
    attack->RandomAttack(names);
    EXPECT_EQ(attack->AttackCache().size(), 1u);
    // The cache is shared: names of another list left over in it do not block a draw.
    std::string combo = attack->RandomAttack({"combo_1"});
    EXPECT_EQ(combo, "combo_1");
    EXPECT_EQ(attack->AttackCache().size(), 2u);
    // An empty list draws nothing (logged) instead of failing.
    EXPECT_EQ(attack->RandomAttack({}), "");
    EXPECT_TRUE(log.Contains("[HeroMain] no attack animation"));
}

TEST(CombatFigure, SkinColourLeavesEffectAndIgnoredSlotsAndPaintsWeaponsBlue) {
    HeroFigure h;
    h.spine->ignoreSlots = {"head"};
    platform::LogCapture log;
    const platform::Color red(0.93f, 0.33f, 0.27f, 1);
    platform::Color effectBefore = h.SlotColor("effect_hit");
    platform::Color headBefore = h.SlotColor("head");
    h.spine->SetSkinByColor(red);
    for (const char* effect : {"effect_hit", "effect_slash", "effect_muzzle_l"}) {
        EXPECT_EQ(h.SlotColor(effect), effectBefore) << effect;
        EXPECT_TRUE(log.Contains(std::string("Ignore ") + effect)) << effect;
    }
    EXPECT_EQ(h.SlotColor("head"), headBefore);
    EXPECT_TRUE(log.Contains("Ignore head"));
    EXPECT_FALSE(log.Contains("Ignore torso"));
    EXPECT_EQ(h.SlotColor("torso"), red);
    EXPECT_EQ(h.SlotColor("weapon_r"), platform::Color(0, 0, 1, 1));
    EXPECT_EQ(h.spine->colorCach, red);
}

TEST(CombatFigure, WeaponSkinGoesOverTheArmorAndReplacesTheLastWeapon) {
    HeroFigure h;
    const platform::Color green(0.35f, 0.75f, 0.35f, 1);
    h.spine->SetSkinByColor(green);
    h.spine->SetSkin({"Armor_1"});
    auto shows = [&](const char* slot) {
        return h.figure->skeleton().FindSlot(slot)->attachment != nullptr;
    };
    EXPECT_TRUE(shows("helmet"));
    EXPECT_FALSE(shows("weapon_r"));
    h.spine->AddSkin("W_Kiem1");
    EXPECT_TRUE(shows("helmet"));  // the armor stays on
    EXPECT_TRUE(shows("weapon_r"));
    h.spine->AddSkin("W_GunAr");  // a gun in the left hand instead of the sword
    EXPECT_TRUE(shows("helmet"));
    EXPECT_TRUE(shows("weapon_l"));
    EXPECT_FALSE(shows("weapon_r"));
    // The colour is worn again after the change.
    EXPECT_EQ(h.SlotColor("torso"), green);
}

// The animation sets the piece files give name what their figures have: a missing name would
// play nothing and, for a blow, never throw the enemy.
TEST(CombatFigure, TemplatesNameAnimationsSlotsAndSoundsTheirFiguresHave) {
    platform::Harness harness;
    platform::LogCapture log;
    int sets = 0;
    for (const platform::Asset& a : platform::Assets::LoadAll("Characters")) {
        if (!a.file.ends_with(".json")) continue;
        auto json = platform::Json::Parse(a.text, a.file);
        ASSERT_TRUE(json) << a.file;
        for (const char* key : {"HeroSpine", "EnemySpine", "HeroAttack", "HeroSound"}) {
            if (!json->contains(key)) continue;
            SCOPED_TRACE(a.file + " " + key);
            ++sets;
            auto figure =
                platform::SkeletonLibrary::Get().Load((*json)["figure"].get<std::string>());
            ASSERT_TRUE(figure);
            for (auto it = (*json)[key].begin(); it != (*json)[key].end(); ++it) {
                std::vector<std::string> names;
                if (it->is_string()) names.push_back(it->get<std::string>());
                if (it->is_array())
                    for (const auto& n : *it)
                        if (n.is_string()) names.push_back(n.get<std::string>());
                for (const std::string& name : names) {
                    bool exists;
                    if (name.starts_with("sounds/")) {
                        exists = platform::Assets::Exists(name) ||
                                 platform::Assets::Load(name).has_value();
                    } else if (it.key() == "ignoreSlots" || it.key() == "lstSlotWeapon") {
                        exists = figure->FindSlot(name) != nullptr;
                    } else if (it.key().starts_with("gd_") || it.key().starts_with("end_") ||
                               it.key() == "eventATK") {
                        continue;  // event names
                    } else {
                        exists = figure->FindAnimation(name) != nullptr;
                    }
                    EXPECT_TRUE(exists) << it.key() << ": " << name;
                }
            }
        }
        // Every bare-handed blow ends in a throw.
        if (json->contains("HeroAttack")) {
            auto figure =
                platform::SkeletonLibrary::Get().Load((*json)["figure"].get<std::string>());
            for (const char* list : {"lstAttackNormal", "lstAttackCombo"})
                for (const auto& n : (*json)["HeroAttack"][list]) {
                    const platform::Animation* blow = figure->FindAnimation(n.get<std::string>());
                    ASSERT_NE(blow, nullptr);
                    bool throws = false;
                    for (const auto& e : blow->events)
                        throws |= e.name.starts_with("end_");
                    EXPECT_TRUE(throws) << n;
                }
        }
    }
    EXPECT_GE(sets, 17);  // the hero's sets and every enemy's
}

}  // namespace
