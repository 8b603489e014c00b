/*
 * Builds each non-fighting animation as timed keys for named bones and returns it as a Motion. The
 * methods work alone and keep no state between calls: each makes a Motion with a name and a
 * length, keys the body bones it needs, mostly hands the two arms to Front and Back, and returns
 * it. Key times rise and stay within the length. Positive angles swing a leg or arm forward and
 * tip the torso back; negative ones lean the torso forward and fold the knee. Motions meant to
 * repeat end on their first pose, while some others stop in a pose that is then held.
 */
#include "HumanoidMoves.h"

namespace figuregen {

// The upper arms swing 4 degrees in opposite directions over the same 1.2 seconds, and their last
// keys equal their first, so the loop has no jump.
Motion HumanoidMoves::Idle() const {
    Motion m("idle", 1.2f);
    m.WaveMove("hip", 0, -0.012f, 1, 1);
    m.Wave("torso", -2, 1, 1);
    m.Wave("head", 3, 1, 1);
    Front(m, Later({{0, 0}, {0.6f, 4}, {1.2f, 0}}, 0), {{0, 0}, {0.6f, 3}, {1.2f, 0}}, false);
    Back(m, {{0, 0}, {0.6f, -4}, {1.2f, 0}}, {{0, 0}, {0.6f, 2}, {1.2f, 0}}, false);
    Extras(m);
    return m;
}

// One stride of two steps. The back leg has the front leg's keys half a cycle later: the front
// thigh goes 40, -40, 40 while the back one goes -40, 40, -40, and each arm swings against the leg
// on its own side. First and last keys must stay equal or the loop will jerk.
Motion HumanoidMoves::Run() const {
    Motion m("run", 0.5f);
    // The hip rises and dips twice in the 0.5 seconds, once for each step, and is highest at 0,
    // 0.25 and 0.5, when the legs are furthest apart.
    m.Move("hip", {{0, 0, 0.02f},
                   {0.125f, 0, -0.015f},
                   {0.25f, 0, 0.02f},
                   {0.375f, 0, -0.015f},
                   {0.5f, 0, 0.02f}});
    // A single key keeps the lean for the whole run. The head's 8 degrees takes back most of the
    // torso's -12, so the face stays nearly level.
    m.Rotate("torso", {{0, -12}});
    m.Rotate("head", {{0, 8}});
    m.Rotate("leg_front_upper", {{0, 40}, {0.25f, -40}, {0.5f, 40}});
    m.Rotate("leg_front_lower", {{0, -10}, {0.25f, -80}, {0.5f, -10}});
    m.Rotate("leg_back_upper", {{0, -40}, {0.25f, 40}, {0.5f, -40}});
    m.Rotate("leg_back_lower", {{0, -80}, {0.25f, -10}, {0.5f, -80}});
    Front(m, {{0, -35}, {0.25f, 35}, {0.5f, -35}}, {{0, 20}}, false);
    Back(m, {{0, 35}, {0.25f, -35}, {0.5f, 35}}, {{0, 30}}, false);
    Extras(m, 2);
    return m;
}

Motion HumanoidMoves::Surf() const {
    // Sliding on the feet: crouched, front leg forward, arms out for balance; then held.
    Motion m("surf", 0.8f);
    // The crouch is reached at 0.15, and the 0.8 key repeats it, so the sway ends where it began:
    // -0.1, -0.085, -0.1. Tracks whose last key is at 0.15 stay in that pose.
    m.Move("hip", {{0, 0, 0}, {0.15f, 0, -0.1f}, {0.5f, 0, -0.085f}, {0.8f, 0, -0.1f}});
    m.Rotate("torso", {{0, 0}, {0.15f, -18}, {0.5f, -14}, {0.8f, -18}});
    m.Rotate("head", {{0, 0}, {0.15f, 14}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.15f, 50}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.15f, -25}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.15f, -25}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.15f, -60}});
    Front(m, {{0, 0}, {0.15f, 70}, {0.5f, 62}, {0.8f, 70}}, {{0, 0}, {0.15f, -30}});
    Back(m, {{0, 0}, {0.15f, -60}, {0.5f, -52}, {0.8f, -60}}, {{0, 0}, {0.15f, 20}});
    return m;
}

Motion HumanoidMoves::Jump() const {
    // Crouch at 0.12, full stretch at 0.25, legs tucked at 0.45. The last keys are the first keys
    // of Land (hip 0.02, torso -5, front leg 50 and -80, back leg 35 and -70, upper arms 100 and
    // 110), so change both together or the figure snaps when the landing follows.
    Motion m("jump", 0.45f);
    m.Move("hip", {{0, 0, 0}, {0.12f, 0, -0.08f}, {0.25f, 0, 0.04f}, {0.45f, 0, 0.02f}});
    m.Rotate("torso", {{0, 0}, {0.12f, -15}, {0.25f, 5}, {0.45f, -5}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.12f, 30}, {0.25f, -10}, {0.45f, 50}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.12f, -60}, {0.25f, 0}, {0.45f, -80}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.12f, 25}, {0.25f, -20}, {0.45f, 35}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.12f, -55}, {0.25f, -5}, {0.45f, -70}});
    Front(m, {{0, 0}, {0.12f, -40}, {0.25f, 150}, {0.45f, 100}}, {{0, 0}, {0.25f, -30}});
    Back(m, {{0, 0}, {0.12f, -40}, {0.25f, 150}, {0.45f, 110}}, {{0, 0}, {0.25f, -10}});
    return m;
}

// Landing: from the tucked pose of the jump, squash, then stand.
Motion HumanoidMoves::Land(const std::string& name) const {
    // The name is a parameter because the same movement serves as both down and drop_end. Each
    // track closes at 0, the standing pose, so the next animation can start from rest.
    Motion m(name, 0.35f);
    m.Move("hip", {{0, 0, 0.02f}, {0.1f, 0, -0.1f, Ease::Out()}, {0.35f, 0, 0}});
    m.Rotate("torso", {{0, -5}, {0.1f, -20}, {0.35f, 0}});
    m.Rotate("head", {{0, 0}, {0.1f, -8}, {0.35f, 0}});
    m.Rotate("leg_front_upper", {{0, 50}, {0.1f, 40}, {0.35f, 0}});
    m.Rotate("leg_front_lower", {{0, -80}, {0.1f, -80}, {0.35f, 0}});
    m.Rotate("leg_back_upper", {{0, 35}, {0.1f, 35}, {0.35f, 0}});
    m.Rotate("leg_back_lower", {{0, -70}, {0.1f, -75}, {0.35f, 0}});
    Front(m, {{0, 100}, {0.1f, -20}, {0.35f, 0}}, {{0, -30}, {0.1f, 10}, {0.35f, 0}});
    Back(m, {{0, 110}, {0.1f, -30}, {0.35f, 0}}, {{0, -10}, {0.35f, 0}});
    return m;
}

Motion HumanoidMoves::Drop() const {
    // Falling onto a floor: arms up and flailing, legs kicking.
    Motion m("drop", 0.5f);
    // The arm bones are keyed directly here, without Front and Back. The two sides move in
    // opposite phase: the front arm goes 150, 130, 150 while the back one goes 135, 155, 135. No
    // hip keys are set, so these keys do not lower the figure themselves.
    m.Rotate("torso", {{0, 6}});
    m.Rotate("head", {{0, 12}});
    m.Rotate("arm_front_upper", {{0, 150}, {0.25f, 130}, {0.5f, 150}});
    m.Rotate("arm_back_upper", {{0, 135}, {0.25f, 155}, {0.5f, 135}});
    m.Rotate("arm_front_lower", {{0, -20}, {0.25f, 10}, {0.5f, -20}});
    m.Rotate("arm_back_lower", {{0, 10}, {0.25f, -20}, {0.5f, 10}});
    m.Rotate("leg_front_upper", {{0, 20}, {0.25f, -10}, {0.5f, 20}});
    m.Rotate("leg_back_upper", {{0, -15}, {0.25f, 15}, {0.5f, -15}});
    m.Rotate("leg_front_lower", {{0, -30}, {0.25f, -5}, {0.5f, -30}});
    m.Rotate("leg_back_lower", {{0, -5}, {0.25f, -35}, {0.5f, -5}});
    Extras(m, 2);
    return m;
}

Motion HumanoidMoves::Select() const {
    // Held by the player's finger: dangling, legs kicking, arms out.
    Motion m("select", 0.6f);
    // One key lifts the hip by 0.03 for the whole motion. The thighs kick by turns, 25 to -15
    // against -15 to 25, and the keyed tracks end as they start, so the motion can repeat for as
    // long as the figure is held.
    m.Move("hip", {{0, 0, 0.03f}});
    m.Wave("torso", 4, 1);
    m.Rotate("head", {{0, 10}, {0.3f, 4}, {0.6f, 10}});
    Front(m, {{0, 80}, {0.3f, 60}, {0.6f, 80}}, {{0, -20}, {0.3f, 0}, {0.6f, -20}}, false);
    Back(m, {{0, 60}, {0.3f, 80}, {0.6f, 60}}, {{0, 0}, {0.3f, -20}, {0.6f, 0}}, false);
    m.Rotate("leg_front_upper", {{0, 25}, {0.3f, -15}, {0.6f, 25}});
    m.Rotate("leg_back_upper", {{0, -15}, {0.3f, 25}, {0.6f, -15}});
    m.Rotate("leg_front_lower", {{0, -40}, {0.3f, -10}, {0.6f, -40}});
    m.Rotate("leg_back_lower", {{0, -10}, {0.3f, -40}, {0.6f, -10}});
    Extras(m, 2);
    return m;
}

// The recoil shared by the hit animations: the body goes out to a peak at 0.08 and is back at 0 by
// 0.4, a fast blow and a slow recovery. The caller shapes it by the peak values; a positive torso
// throws the figure back, a negative one, such as the -22 of hit_middle, folds it forward.
Motion HumanoidMoves::Hit(const std::string& name, float torso, float head, float hipX, float hipY,
                          float thigh) const {
    Motion m(name, 0.4f);
    m.Rotate("torso", {{0, 0}, {0.08f, torso, 0, Ease::Out()}, {0.4f, 0}});
    m.Rotate("head", {{0, 0}, {0.08f, head, 0, Ease::Out()}, {0.4f, 0}});
    m.Move("hip", {{0, 0, 0}, {0.08f, hipX, hipY, Ease::Out()}, {0.4f, 0, 0}});
    // All four leg angles come from thigh. The knees bend against the thighs, and the back leg
    // bends less than the front. With thigh 30, as in hit_low, the front leg gets 30 and -48 and
    // the back leg 18 and -30; with 0 the legs stay straight.
    m.Rotate("leg_front_upper", {{0, 0}, {0.08f, thigh}, {0.4f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.08f, -thigh * 1.6f}, {0.4f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.08f, thigh * 0.6f}, {0.4f, 0}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.08f, -thigh}, {0.4f, 0}});
    Front(m, {{0, 0}, {0.08f, -25}, {0.4f, 0}}, {{0, 0}, {0.08f, 25}, {0.4f, 0}});
    Back(m, {{0, 0}, {0.08f, -30}, {0.4f, 0}}, {{0, 0}, {0.08f, 20}, {0.4f, 0}});
    Flash(m);
    return m;
}

Motion HumanoidMoves::GetItem() const {
    // The front arm reaches to 55 while the figure is crouched at 0.2, then lifts to 170 at 0.45
    // as the legs straighten. The hip dip and the leg bends share the 0.2 key; if they came apart,
    // the feet would leave the floor or sink into it.
    Motion m("get_item", 0.7f);
    m.Move("hip", {{0, 0, 0}, {0.2f, 0, -0.07f}, {0.45f, 0, 0.02f}, {0.7f, 0, 0}});
    m.Rotate("torso", {{0, 0}, {0.2f, -25}, {0.45f, 6}, {0.7f, 0}});
    m.Rotate("head", {{0, 0}, {0.2f, -10}, {0.45f, 14}, {0.7f, 0}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.2f, 35}, {0.45f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.2f, -55}, {0.45f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.2f, 20}, {0.45f, 0}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.2f, -40}, {0.45f, 0}});
    Front(m, {{0, 0}, {0.2f, 55}, {0.45f, 170, 0, Ease::Back()}, {0.7f, 0}},
          {{0, 0}, {0.2f, -40}, {0.45f, -45}, {0.7f, 0}});
    Back(m, {{0, 0}, {0.2f, 15}, {0.45f, -20}, {0.7f, 0}}, {{0, 0}});
    return m;
}

Motion HumanoidMoves::GetWeapon() const {
    Motion m("get_weapon", 0.8f);
    m.Move("hip",
           {{0, 0, 0}, {0.12f, 0, -0.04f}, {0.3f, 0, 0.025f}, {0.6f, 0, 0.02f}, {0.8f, 0, 0}});
    m.Rotate("torso", {{0, 0}, {0.3f, 8}, {0.6f, 6}, {0.8f, 0}});
    m.Rotate("head", {{0, 0}, {0.3f, 15}, {0.6f, 12}, {0.8f, 0}});
    Front(m, {{0, 0}, {0.3f, 168, 0, Ease::Back()}, {0.6f, 162}, {0.8f, 0}},
          {{0, 0}, {0.3f, -50}, {0.6f, -45}, {0.8f, 0}});
    // Turns add up along the chain of bones. At 0.3 the torso gives 8, the upper arm 168 and the
    // forearm -50, which is 126; the weapon's own -95 brings that down to 31, so the raised weapon
    // does not swing far over behind the figure. The -85 at 0.45 is a small shake at the top.
    m.Rotate("weapon_r", {{0, 0}, {0.3f, -95}, {0.45f, -85}, {0.6f, -95}, {0.8f, 0}});
    Back(m, {{0, 0}, {0.3f, -15}, {0.8f, 0}}, {{0, 0}});
    return m;
}

Motion HumanoidMoves::Unlock1() const {
    // Pushing the key into the lock with both hands.
    Motion m("unlock_1", 0.8f);
    // The body draws back until 0.25, then the hip, torso and both arms drive forward to the same
    // key at 0.45. These times belong together: moving one alone would break up the push. The arms
    // stay out until 0.65 before they return.
    m.Move("hip", {{0, 0, 0}, {0.25f, -0.03f, 0}, {0.45f, 0.06f, 0, Ease::Snap()}, {0.8f, 0, 0}});
    m.Rotate("torso", {{0, 0}, {0.25f, 6}, {0.45f, -12}, {0.8f, 0}});
    Front(m, {{0, 0}, {0.25f, -25}, {0.45f, 80, 0, Ease::Snap()}, {0.65f, 78}, {0.8f, 0}},
          {{0, 0}, {0.25f, 20}, {0.45f, -50}, {0.8f, 0}});
    Back(m, {{0, 0}, {0.25f, -30}, {0.45f, 88, 0, Ease::Snap()}, {0.65f, 85}, {0.8f, 0}},
         {{0, 0}, {0.45f, -5}, {0.8f, 0}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.45f, 20}, {0.8f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.45f, -15}, {0.8f, 0}});
    return m;
}

Motion HumanoidMoves::Unlock2() const {
    // Greeting the rescued princess: arms open wide, a little hop.
    Motion m("unlock_2", 1.0f);
    // The hop peaks at 0.4, just as the arms open, and is over by 0.6. The arms do not come back
    // but end at 115 and 125, so the greeting is still held when the motion stops.
    m.Move("hip", {{0, 0, 0}, {0.2f, 0, -0.04f}, {0.4f, 0, 0.06f}, {0.6f, 0, 0}, {1.0f, 0, 0}});
    m.Rotate("head", {{0, 0}, {0.4f, 12}, {1.0f, 6}});
    m.Rotate("torso", {{0, 0}, {0.4f, 6}, {1.0f, 3}});
    Front(m, {{0, 0}, {0.4f, 120}, {0.7f, 110}, {1.0f, 115}}, {{0, 0}, {0.4f, -30}});
    Back(m, {{0, 0}, {0.4f, 130}, {0.7f, 120}, {1.0f, 125}}, {{0, 0}, {0.4f, -10}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.2f, 20}, {0.4f, 10}, {0.6f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.2f, -40}, {0.4f, -30}, {0.6f, 0}});
    return m;
}

Motion HumanoidMoves::Win() const {
    // The jump peaks at 0.4 together with the front arm's 165, which lifts the weapon hand, while
    // the back arm only goes to 40. The keys written here are back at 0 by 0.8, so repeats join
    // up.
    Motion m("win", 0.8f);
    m.Move("hip", {{0, 0, 0},
                   {0.2f, 0, -0.05f},
                   {0.4f, 0, 0.1f, Ease::Out()},
                   {0.6f, 0, -0.02f},
                   {0.8f, 0, 0}});
    m.Rotate("head", {{0, 0}, {0.4f, 14}, {0.8f, 0}});
    m.Rotate("torso", {{0, 0}, {0.2f, -6}, {0.4f, 6}, {0.8f, 0}});
    Front(m, {{0, 0}, {0.2f, 20}, {0.4f, 165, 0, Ease::Out()}, {0.6f, 150}, {0.8f, 0}},
          {{0, 0}, {0.4f, -40}, {0.8f, 0}});
    Back(m, {{0, 0}, {0.2f, -20}, {0.4f, 40}, {0.8f, 0}}, {{0, 0}});
    // HumanoidPlan::Build makes the weapon_r bone for unarmed figures too, so this track has its
    // bone even when there is no weapon picture.
    m.Rotate("weapon_r", {{0, 0}, {0.4f, -60}, {0.8f, 0}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.2f, 20}, {0.4f, 30}, {0.6f, 5}, {0.8f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.2f, -40}, {0.4f, -50}, {0.6f, -10}, {0.8f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.2f, 15}, {0.4f, -15}, {0.6f, 5}, {0.8f, 0}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.2f, -35}, {0.4f, -30}, {0.6f, -10}, {0.8f, 0}});
    Extras(m, 2);
    return m;
}

Motion HumanoidMoves::Hello() const {
    Motion m("hello", 1.0f);
    // The hip bobs gently while the forearm does the waving: the upper arm stays at 160 from 0.2
    // to 0.8, the forearm goes 10, 40, 5, 40, 10, and only then does the arm come down.
    m.WaveMove("hip", 0, 0.015f, 2, 1);
    m.Rotate("head", {{0, 0}, {0.2f, 10}, {0.8f, 10}, {1.0f, 0}});
    Front(m, {{0, 0}, {0.2f, 160}, {0.8f, 160}, {1.0f, 0}},
          {{0, 0}, {0.2f, 10}, {0.35f, 40}, {0.5f, 5}, {0.65f, 40}, {0.8f, 10}, {1.0f, 0}});
    Back(m, {{0, 0}}, {{0, 0}});
    Extras(m);
    return m;
}

Motion HumanoidMoves::Lose() const {
    // Sinking to the floor, head down; the last pose holds.
    Motion m("lose", 1.0f);
    // The hip height less ankle and shin is the thigh's length, so the hip sinks by 0.9 of a thigh
    // whatever the leg scale. With legScale 1 that is 0.55 - 0.05 - 0.24 = 0.26, and sit is
    // -0.234.
    float sit = -(b.hipY - b.ankleY - b.shin) * 0.9f;
    m.Move("hip",
           {{0, 0, 0}, {0.15f, 0, 0.03f}, {0.45f, -0.05f, sit, Ease::Out()}, {1.0f, -0.05f, sit}});
    m.Rotate("torso", {{0, 0}, {0.15f, 8}, {0.45f, -22}, {1.0f, -25}});
    m.Rotate("head", {{0, 0}, {0.15f, 10}, {0.5f, -25}, {1.0f, -28}});
    // Thigh and knee turn by equal and opposite amounts, 85 and -85, so the thigh comes level
    // while the shin stays upright and the foot remains under the knee.
    m.Rotate("leg_front_upper", {{0, 0}, {0.45f, 85}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.45f, -85}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.45f, 75}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.45f, -80}});
    Front(m, {{0, 0}, {0.15f, 30}, {0.45f, 15}, {1.0f, 12}}, {{0, 0}, {0.45f, -40}});
    Back(m, {{0, 0}, {0.15f, 30}, {0.45f, 10}, {1.0f, 8}}, {{0, 0}, {0.45f, -10}});
    return m;
}

Motion HumanoidMoves::Die() const {
    // Falling flat on the back.
    Motion m("die", 0.9f);
    // Leaves the hip 0.8 of a limb's width above the ground, so that the lying body rests on it.
    // At scale 1 the hip is at 0.55 and a limb is 0.105 wide: down is -(0.55 - 0.084) = -0.466.
    float down = -(b.hipY - b.limb * 0.8f);
    // Torso and legs both hang from the hip, so this one turn lays the whole figure down. It
    // overshoots to 82, rocks back to 76 and settles at 80. The turn and the drop both land at 0.6
    // with the same easing; keep them in step or the body sinks before it has tipped over.
    m.Rotate("hip", {{0, 0}, {0.15f, -8}, {0.6f, 82, 0, Ease::In()}, {0.7f, 76}, {0.9f, 80}});
    m.Move(
        "hip",
        {{0, 0, 0}, {0.15f, 0.03f, 0.02f}, {0.6f, -0.15f, down, Ease::In()}, {0.9f, -0.15f, down}});
    m.Rotate("head", {{0, 0}, {0.15f, 15}, {0.7f, -10}, {0.9f, -5}});
    Front(m, {{0, 0}, {0.15f, 60}, {0.7f, 110}, {0.9f, 100}}, {{0, 0}, {0.7f, -40}});
    Back(m, {{0, 0}, {0.15f, 40}, {0.7f, 120}, {0.9f, 115}}, {{0, 0}, {0.7f, -30}});
    m.Rotate("leg_front_upper", {{0, 0}, {0.7f, 20}, {0.9f, 15}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.7f, 8}});
    m.Rotate("weapon_r", {{0, 0}, {0.7f, -60}});
    Flash(m);
    return m;
}

Motion HumanoidMoves::Grow() const {
    // The finale's growth: a wide stance, a stomp that bursts the tower under the hero
    // ("break"), then a flex. Played at half speed over the two-second growth.
    Motion m("grow", 1.0f);
    m.Move("hip", {{0, 0, 0},
                   {0.3f, 0, -0.05f},
                   {0.42f, 0, 0.0f},
                   {0.5f, 0, -0.06f, Ease::Out()},
                   {0.75f, 0, 0},
                   {1.0f, 0, 0}});
    m.Rotate("torso", {{0, 0}, {0.3f, -6}, {0.5f, -10}, {0.75f, 5}, {1.0f, 0}});
    m.Rotate("head", {{0, 0}, {0.3f, -5}, {0.75f, 15}, {1.0f, 8}});
    // The stomp: the front knee comes up to 55 at 0.42 and the foot drives down by 0.5, the moment
    // the hip is lowest.
    m.Rotate("leg_front_upper",
             {{0, 0}, {0.3f, 20}, {0.42f, 55}, {0.5f, 15, 0, Ease::In()}, {0.75f, 18}, {1.0f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.3f, -10}, {0.42f, -70}, {0.5f, -10}, {1.0f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.3f, -20}, {0.75f, -18}, {1.0f, 0}});
    Front(m, {{0, 0}, {0.3f, 90}, {0.5f, 60}, {0.75f, 155}, {1.0f, 140}},
          {{0, 0}, {0.3f, 10}, {0.75f, 40}, {1.0f, 35}});
    Back(m, {{0, 0}, {0.3f, 90}, {0.5f, 60}, {0.75f, 155}, {1.0f, 140}}, {{0, 0}, {0.75f, 40}});
    // Must stay at the time of the stomp's 0.5 keys. At half speed it comes one second into the
    // growth.
    m.Event(0.5f, "break");
    return m;
}

// The hip passes from side to side and dips each time it crosses the middle. The leg on the side
// the hip leans to bends its knee, front at 0 and back at 0.5, and the arms trade places between
// 150 and 30. The keyed poses at 0 and 1.0 are equal, so the dance loops.
Motion HumanoidMoves::Dance() const {
    Motion m("dance", 1.0f);
    m.WaveMove("hip", 0.03f, 0, 1);
    m.Move("hip", {{0, 0.03f, 0},
                   {0.25f, 0, -0.03f},
                   {0.5f, -0.03f, 0},
                   {0.75f, 0, -0.03f},
                   {1.0f, 0.03f, 0}});
    m.Wave("torso", 8, 1, 1);
    m.Wave("head", -10, 1, 1);
    Front(m, {{0, 150}, {0.5f, 30}, {1.0f, 150}}, {{0, -30}, {0.5f, 40}, {1.0f, -30}}, false);
    Back(m, {{0, 30}, {0.5f, 150}, {1.0f, 30}}, {{0, 40}, {0.5f, -30}, {1.0f, 40}}, false);
    m.Rotate("leg_front_upper", {{0, 15}, {0.25f, 0}, {0.5f, -10}, {0.75f, 0}, {1.0f, 15}});
    m.Rotate("leg_front_lower", {{0, -30}, {0.25f, 0}, {0.5f, 0}, {0.75f, 0}, {1.0f, -30}});
    m.Rotate("leg_back_upper", {{0, -10}, {0.25f, 0}, {0.5f, 15}, {0.75f, 0}, {1.0f, -10}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.25f, 0}, {0.5f, -30}, {0.75f, 0}, {1.0f, 0}});
    Extras(m, 2);
    return m;
}

Motion HumanoidMoves::Dance2() const {
    // Hopping with both arms pumping overhead.
    Motion m("dance_2", 0.8f);
    // Two hops, with peaks at 0.2 and 0.6, where both arms also reach 170. The legs swap roles
    // between them: at 0.2 the front leg is tucked to 30 and -60 and the back one to 10 and -20,
    // at 0.6 the other way round.
    m.Move("hip", {{0, 0, 0},
                   {0.1f, 0, -0.04f},
                   {0.2f, 0, 0.06f, Ease::Out()},
                   {0.4f, 0, 0},
                   {0.5f, 0, -0.04f},
                   {0.6f, 0, 0.06f, Ease::Out()},
                   {0.8f, 0, 0}});
    m.Rotate("head", {{0, 0}, {0.2f, 12}, {0.4f, -4}, {0.6f, 12}, {0.8f, 0}});
    Front(m, {{0, 0}, {0.2f, 170}, {0.4f, 60}, {0.6f, 170}, {0.8f, 0}},
          {{0, 0}, {0.2f, -40}, {0.4f, 30}, {0.6f, -40}, {0.8f, 0}}, false);
    Back(m, {{0, 0}, {0.2f, 170}, {0.4f, 60}, {0.6f, 170}, {0.8f, 0}},
         {{0, 0}, {0.2f, -10}, {0.4f, 30}, {0.6f, -10}, {0.8f, 0}}, false);
    m.Rotate("leg_front_upper", {{0, 0}, {0.2f, 30}, {0.4f, 0}, {0.6f, 10}, {0.8f, 0}});
    m.Rotate("leg_front_lower", {{0, 0}, {0.2f, -60}, {0.4f, 0}, {0.6f, -20}, {0.8f, 0}});
    m.Rotate("leg_back_upper", {{0, 0}, {0.2f, 10}, {0.4f, 0}, {0.6f, 30}, {0.8f, 0}});
    m.Rotate("leg_back_lower", {{0, 0}, {0.2f, -20}, {0.4f, 0}, {0.6f, -60}, {0.8f, 0}});
    Extras(m, 2);
    return m;
}

}  // namespace figuregen
