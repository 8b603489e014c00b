/*
 * Chooses a figure's animations by role and puts them into its rig. Names gives the list for a
 * role, and Add walks that list, looks each name up in a table of small functions and adds the
 * Motion that the function returns. The functions draw on one HumanoidMoves and one HumanoidFights
 * object, both made from the same body measurements, so the poses fit the same proportions. A new
 * animation needs an entry in the table and a place in at least one role's list.
 */
#include "HumanoidMotions.h"

#include <functional>
#include <map>

#include "HumanoidFights.h"
#include "HumanoidMoves.h"

namespace figuregen {

std::vector<std::string> HumanoidMotions::Names(const std::string& role) {
    if (role == "hero")
        return {"idle",       "run",      "surf",     "jump",       "down",     "drop",
                "drop_end",   "select",   "attack_1", "attack_2",   "attack_3", "combo_1",
                "combo_2",    "hit",      "hit_high", "hit_middle", "hit_low",  "get_item",
                "get_weapon", "unlock_1", "unlock_2", "win",        "lose",     "grow",
                "dance",      "dance_2",  "idle_gun", "shoot_1",    "shoot_2",  "combo_shoot",
                "hello"};
    if (role == "enemy")
        return {"idle", "attack", "hit", "hit_high", "hit_middle", "hit_low", "die", "win"};
    // Any role other than hero or enemy ends here, an empty or misspelt one included, so a wrong
    // role gives this shorter set and no error.
    return {"idle",     "run", "jump",  "down",  "select", "drop",
            "drop_end", "win", "hello", "dance", "dance_2"};
}

void HumanoidMotions::Add(Rig& rig, const HumanoidDescription& desc, const HumanoidBody& body) {
    HumanoidMoves lib(body);
    HumanoidFights fight(body, !desc.weapon.empty());
    // The lambdas hold lib and fight by reference, so the table must not outlive this call.
    // Filling it builds no Motion; that happens when an entry is called, so entries outside the
    // role's list cost little.
    std::map<std::string, std::function<Motion()>> make = {
        {"idle", [&] { return lib.Idle(); }},
        {"run", [&] { return lib.Run(); }},
        {"surf", [&] { return lib.Surf(); }},
        {"jump", [&] { return lib.Jump(); }},
        {"down", [&] { return lib.Land("down"); }},
        {"drop", [&] { return lib.Drop(); }},
        {"drop_end", [&] { return lib.Land("drop_end"); }},
        {"select", [&] { return lib.Select(); }},
        {"attack_1",
         [&] {
             return fight.Attack("attack_1", 0.9f, {{0.3f, "top"}, {0.62f, "top"}});
         }},
        {"attack_2",
         [&] {
             return fight.Attack("attack_2", 0.85f, {{0.28f, "mid"}, {0.56f, "mid"}});
         }},
        {"attack_3",
         [&] {
             return fight.Attack("attack_3", 0.9f, {{0.3f, "bot"}, {0.62f, "bot"}});
         }},
        {"combo_1",
         [&] {
             return fight.Attack("combo_1", 1.3f,
                                 {{0.22f, "mid"}, {0.47f, "top"}, {0.72f, "bot"}, {1.0f, "top"}});
         }},
        {"combo_2", [&] { return fight.SpinCombo(); }},
        {"hit", [&] { return lib.Hit("hit", 14, 10, -0.05f, 0, 0); }},
        {"hit_high", [&] { return lib.Hit("hit_high", 12, 28, -0.04f, 0, 0); }},
        {"hit_middle", [&] { return lib.Hit("hit_middle", -22, -12, -0.07f, -0.02f, 10); }},
        {"hit_low", [&] { return lib.Hit("hit_low", 10, 6, -0.03f, -0.07f, 30); }},
        {"get_item", [&] { return lib.GetItem(); }},
        {"get_weapon", [&] { return lib.GetWeapon(); }},
        {"unlock_1", [&] { return lib.Unlock1(); }},
        {"unlock_2", [&] { return lib.Unlock2(); }},
        {"win", [&] { return lib.Win(); }},
        {"lose", [&] { return lib.Lose(); }},
        {"grow", [&] { return lib.Grow(); }},
        {"dance", [&] { return lib.Dance(); }},
        {"dance_2", [&] { return lib.Dance2(); }},
        {"idle_gun", [&] { return fight.IdleGun(); }},
        {"shoot_1",
         [&] {
             return fight.Shoot("shoot_1", 0.75f, 0, {{0.2f, "mid"}, {0.45f, "mid"}});
         }},
        {"shoot_2",
         [&] {
             return fight.Shoot("shoot_2", 0.8f, 8,
                                {{0.2f, "top"}, {0.38f, "top"}, {0.56f, "mid"}});
         }},
        {"combo_shoot",
         [&] {
             return fight.Shoot("combo_shoot", 1.15f, 0,
                                {{0.15f, "mid"},
                                 {0.28f, "top"},
                                 {0.41f, "bot"},
                                 {0.54f, "mid"},
                                 {0.67f, "top"},
                                 {0.8f, "mid"}});
         }},
        {"hello", [&] { return lib.Hello(); }},
        {"attack", [&] { return fight.EnemyAttack(); }},
        {"die", [&] { return lib.Die(); }},
    };
    // Motions go into the rig in the order of Names. A listed name without a table entry makes
    // at() throw std::out_of_range, so the two must be changed together; an entry that no role
    // lists is never called.
    for (const std::string& name : Names(desc.role))
        rig.AddMotion(make.at(name)());
}

}  // namespace figuregen
