/*
 * Turns lists of timed blows and shots into keyed motions for arms, weapon, torso, hip and legs.
 * The rotation values are turns added to the set-up pose, so a key of 0 means the resting pose.
 * Melee motions mostly go through Strikes, while gun motions share the arm pose set by Aim. The
 * inherited limb helpers spread arm keys to extra arms and time the slash and muzzle effects. Hit
 * and end events are placed by hand next to the matching keys, so moving a key means moving its
 * event too.
 */
#include "HumanoidFights.h"

#include <algorithm>

namespace figuregen {

// A run of melee blows, each a wind-up and a strike with its hit event; the last blow also
// carries the final-blow event.
void HumanoidFights::Strikes(Motion& m, const std::vector<Blow>& blows, bool withEvents) const {
    // Tracks start at 0 so the motion leaves from the resting pose. At least one blow is required,
    // since front() and back() are read below. Blows must come in time order, the first later than
    // 0.13 and the rest more than 0.13 apart, or a wind-up key falls before the key already
    // pushed.
    Keys upper{{0, 0}}, lower{{0, 0}}, weapon{{0, 0}}, torso{{0, 0}}, back{{0, 0}};
    Keys hip{{0, 0, 0}}, thighF{{0, 0}}, thighB{{0, 0}}, shinF{{0, 0}};
    std::vector<float> slashes;
    for (const Blow& blow : blows) {
        float t = blow.time, w = t - 0.13f;
        if (blow.zone == "top") {
            // The arm goes up past the head to 190 and chops down to 60, a sweep of 130. The
            // middle blow sweeps just as far, from -35 behind the body to 95 in front.
            upper.push_back({w, 190});
            lower.push_back({w, -20});
            weapon.push_back({w, -40});
            upper.push_back({t, 60, 0, Ease::Snap()});
            lower.push_back({t, -40});
            weapon.push_back({t, -110});
        } else if (blow.zone == "mid") {
            upper.push_back({w, -35});
            lower.push_back({w, 30});
            weapon.push_back({w, 40});
            upper.push_back({t, 95, 0, Ease::Snap()});
            lower.push_back({t, -45});
            weapon.push_back({t, -70});
        } else {
            // Any zone other than top or mid swings low, yet the events below still carry the zone
            // text exactly as given.
            upper.push_back({w, 140});
            lower.push_back({w, -10});
            weapon.push_back({w, -20});
            upper.push_back({t, 45, 0, Ease::Snap()});
            lower.push_back({t, -35});
            weapon.push_back({t, -115});
        }
        torso.push_back({w, 10});
        torso.push_back({t, blow.zone == "bot" ? -25.f : -15.f});
        back.push_back({w, -25});
        back.push_back({t, 35});
        // A low blow sinks the hip to -0.05 and then -0.09, where the others stay at 0 and -0.02.
        hip.push_back({w, -0.02f, blow.zone == "bot" ? -0.05f : 0.f});
        hip.push_back({t, 0.07f, blow.zone == "bot" ? -0.09f : -0.02f});
        thighF.push_back({w, 5});
        thighF.push_back({t, 30});
        shinF.push_back({w, 0});
        shinF.push_back({t, -25});
        thighB.push_back({w, 0});
        thighB.push_back({t, -20});
        // Event and slash share one time just before the strike key: a blow at 0.4 hits at 0.39.
        if (withEvents) m.Event(t - 0.01f, "hit_" + blow.zone);
        slashes.push_back(t - 0.01f);
    }
    // Closing keys at 0 bring the figure back to rest, so the last blow must lie before the end.
    float end = m.duration();
    for (Keys* keys : {&upper, &lower, &weapon, &torso, &back, &thighF, &thighB, &shinF})
        keys->push_back({end, 0});
    hip.push_back({end, 0, 0});
    Front(m, upper, lower);
    Back(m, back, {{0, 0}, {blows.front().time, 20}, {end, 0}});
    m.Rotate("weapon_r", weapon);
    m.Rotate("torso", torso);
    m.Move("hip", hip);
    m.Rotate("leg_front_upper", thighF);
    m.Rotate("leg_front_lower", shinF);
    m.Rotate("leg_back_upper", thighB);
    // This comes 0.02 after the last hit event, which keeps the hit ahead of the final blow.
    if (withEvents) m.Event(blows.back().time + 0.01f, "end_" + blows.back().zone);
    Slashes(m, slashes);
}

Motion HumanoidFights::Attack(const std::string& name, float duration,
                              const std::vector<Blow>& blows) const {
    Motion m(name, duration);
    Strikes(m, blows, true);
    return m;
}

Motion HumanoidFights::SpinCombo() const {
    // A spinning run of blows: the figure turns (its x flips), the weapon held out.
    Motion m("combo_2", 1.1f);
    // Each half turn takes 0.2 seconds. The figure is edge-on at 0.1, 0.3, 0.5 and 0.7 and full
    // width at 0.2, 0.4 and 0.6, which is when the first three hits land.
    m.Scale("root", {{0, 1, 1, Ease::Linear()},
                     {0.2f, -1, 1, Ease::Linear()},
                     {0.4f, 1, 1, Ease::Linear()},
                     {0.6f, -1, 1, Ease::Linear()},
                     {0.8f, 1, 1},
                     {1.1f, 1, 1}});
    m.Move(
        "hip",
        {{0, 0, 0}, {0.1f, 0, 0.06f}, {0.7f, 0.05f, 0.06f}, {0.82f, 0.1f, -0.03f}, {1.1f, 0, 0}});
    // The arm stays out at 85 for the turns, then lifts to 170 and chops to 50 for the fourth hit
    // at 0.83.
    Front(m,
          {{0, 0}, {0.1f, 85}, {0.7f, 85}, {0.74f, 170}, {0.84f, 50, 0, Ease::Snap()}, {1.1f, 0}},
          {{0, 0}, {0.1f, -50}, {0.74f, -20}, {0.84f, -40}, {1.1f, 0}});
    Back(m, {{0, 0}, {0.1f, 85}, {0.7f, 85}, {1.1f, 0}}, {{0, 0}, {0.1f, -10}, {1.1f, 0}});
    m.Rotate("weapon_r",
             {{0, 0}, {0.1f, -90}, {0.7f, -90}, {0.74f, -40}, {0.84f, -110}, {1.1f, 0}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.1f, 30}, {0.7f, 30}, {0.84f, 35}, {1.1f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.1f, -50}, {0.7f, -50}, {0.84f, -20}, {1.1f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.1f, -10}, {0.84f, -25}, {1.1f, 0}});
    m.Event(0.2f, "hit_mid").Event(0.4f, "hit_mid").Event(0.6f, "hit_top");
    m.Event(0.83f, "hit_top").Event(0.85f, "end_top");
    Slashes(m, {0.2f, 0.4f, 0.6f, 0.83f});
    return m;
}

// The fixed forearm and weapon turns use a single key at 0. Both weapon bones are turned, so one
// motion serves pistols and long guns alike.
void HumanoidFights::Aim(Motion& m, Keys upperFront, Keys upperBack) const {
    Front(m, upperFront, {{0, -45}});
    Back(m, upperBack, {{0, -5}});
    m.Rotate("weapon_r", {{0, -95}});
    m.Rotate("weapon_l", {{0, -80}});
}

Motion HumanoidFights::IdleGun() const {
    Motion m("idle_gun", 1.2f);
    m.WaveMove("hip", 0, -0.01f, 1, 1);
    m.Wave("head", 2, 1, 1);
    // First and last keys are equal, so the pose can repeat without a jump. 70 and 85 are also
    // where Shoot starts with no lift.
    Aim(m, {{0, 70}, {0.6f, 73}, {1.2f, 70}}, {{0, 85}, {0.6f, 88}, {1.2f, 85}});
    Extras(m);
    return m;
}

Motion HumanoidFights::Shoot(const std::string& name, float duration, float lift,
                             std::vector<Blow> shots) const {
    Motion m(name, duration);
    Keys front{{0, 70 + lift}}, back{{0, 85 + lift}}, torso{{0, 0}}, hip{{0, 0, 0}};
    std::vector<float> flashes;
    for (size_t i = 0; i < shots.size(); ++i) {
        // With shots at 0.1 and 0.2 the kick settles at 0.17 instead of 0.22, ahead of the next
        // aim key at 0.18. Shots must be more than 0.05 apart for this order to hold.
        float t = shots[i].time;
        // The kick settles before the next shot is aimed.
        float settle =
            i + 1 < shots.size() ? std::min(t + 0.12f, shots[i + 1].time - 0.03f) : t + 0.12f;
        const std::string& zone = shots[i].zone;
        float aim = lift + (zone == "top" ? 12.f : zone == "bot" ? -12.f : 0.f);
        // Each shot aims 0.02 before its time, kicks up 12 degrees by 0.02 after it and drops back
        // to the aim. A top shot without lift takes the front arm from 82 to 94 and back.
        front.push_back({t - 0.02f, 70 + aim});
        front.push_back({t + 0.02f, 82 + aim, 0, Ease::Out()});
        front.push_back({settle, 70 + aim});
        back.push_back({t - 0.02f, 85 + aim});
        back.push_back({t + 0.02f, 97 + aim, 0, Ease::Out()});
        back.push_back({settle, 85 + aim});
        torso.push_back({t, 0});
        torso.push_back({t + 0.02f, 5});
        torso.push_back({settle, 0});
        hip.push_back({t, 0, 0});
        hip.push_back({t + 0.02f, -0.025f, 0});
        hip.push_back({settle, 0, 0});
        m.Event(t, "hit_" + zone);
        flashes.push_back(t);
    }
    Aim(m, front, back);
    m.Rotate("torso", torso);
    m.Move("hip", hip);
    m.Event(shots.back().time + 0.02f, "end_" + shots.back().zone);
    Muzzles(m, flashes);
    return m;
}

Motion HumanoidFights::EnemyAttack() const {
    // One blow: a wind-up, then a chop (with a weapon) or a punch (without). Whatever the
    // swing, it strikes the middle and at once the final blow throws the hero up and away.
    Motion m("attack", 0.8f);
    if (armed) {
        // Events are switched off because the shared ones below report a middle hit, whatever the
        // swing. The blow time of 0.4 must match them.
        Strikes(m, {{0.4f, "top"}}, false);
    } else {
        m.Move(
            "hip",
            {{0, 0, 0}, {0.25f, -0.06f, -0.02f}, {0.4f, 0.1f, -0.01f, Ease::Snap()}, {0.8f, 0, 0}});
        m.Rotate("torso", {{0, 0}, {0.25f, 12}, {0.4f, -14}, {0.8f, 0}});
        Front(m, {{0, 0}, {0.25f, -30}, {0.4f, 82, 0, Ease::Snap()}, {0.55f, 80}, {0.8f, 0}},
              {{0, 0}, {0.25f, 60}, {0.4f, -52}, {0.8f, 0}});
        Back(m, {{0, 0}, {0.25f, 40}, {0.4f, -30}, {0.8f, 0}}, {{0, 0}, {0.25f, 40}, {0.8f, 0}});
        m.Rotate("leg_front_upper", {{0, 0}, {0.4f, 30}, {0.8f, 0}});
        m.Rotate("leg_front_lower", {{0, 0}, {0.4f, -20}, {0.8f, 0}});
        m.Rotate("leg_back_upper", {{0, 0}, {0.4f, -20}, {0.8f, 0}});
        Slashes(m, {0.4f});
    }
    m.Event(0.4f, "hit_mid");
    m.Event(0.43f, "end_top");
    return m;
}

}  // namespace figuregen
