#include "HandPlan.h"

#include "Palette.h"

namespace p = figuregen::palette;

namespace figuregen {

using platform::Vector2;

namespace {

// The picture, in units with y up from its bottom-left corner; the fingertip at (0.39, 0.95).
constexpr float kW = 1.0f, kH = 1.0f;
constexpr Vector2 kTip{0.39f, 0.95f};

Svg HandPicture(const HandDescription& s) {
    Svg svg(kW, kH);
    // Palm and the three folded fingers, the thumb, then the index finger over them.
    svg.Rect(0.27f, 0.12f, 0.61f, 0.4f, s.skin, 0.14f);
    for (int i = 0; i < 3; ++i)
        svg.Rect(0.46f + i * 0.135f, 0.3f - i * 0.025f, 0.14f, 0.28f, s.skin, 0.07f);
    svg.Polygon({{0.32f, 0.45f}, {0.14f, 0.58f}, {0.08f, 0.5f}, {0.28f, 0.22f}}, s.skin);
    svg.Rect(0.3f, 0.36f, 0.18f, 0.6f, s.skin, 0.09f);
    svg.Plain();
    svg.SetOpacity(0.5f);
    svg.Rect(0.34f, 0.72f, 0.05f, 0.16f, p::kWhite, 0.025f);
    svg.SetOpacity(1);
    svg.Rect(0.3f, 0.13f, 0.55f, 0.05f, s.shade, 0.02f);
    svg.Outlined();
    // The cuff of the sleeve.
    svg.Rect(0.3f, 0.0f, 0.52f, 0.15f, s.cuff, 0.04f);
    return svg;
}

void AddMotions(Rig& rig) {
    Motion idle("idle", 1.2f);
    idle.Wave("hand", 4, 1);
    idle.WaveMove("hand", 0, 0.04f, 1);
    rig.AddMotion(idle);

    // The whole hand presses down a little and shrinks as a finger does on glass.
    Motion tap("tap", 0.4f);
    tap.Move("hand", {{0, 0, 0}, {0.12f, 0, -0.08f, Ease::Out()}, {0.4f, 0, 0, Ease::Back()}});
    tap.Scale("hand", {{0, 1, 1}, {0.12f, 0.9f, 0.9f, Ease::Out()}, {0.4f, 1, 1, Ease::Back()}});
    rig.AddMotion(tap);
}

}  // namespace

Rig HandPlan::Build(const HandDescription& s) {
    float k = s.size;
    Rig rig(s.name, "hand", s.size);
    rig.SetComment(s.comment);
    rig.SetRole("prop");
    rig.AddBone("root", "", {0, 0}, 0, 0);
    // The hand hangs below the fingertip; it turns about the tip.
    rig.AddBone("hand", "root", {0, 0}, -90, kTip.y * k);
    rig.AddPicture("hand", HandPicture(s));
    rig.AddSlot("hand", "hand", "hand");
    rig.AddUprightPart("hand", "hand", {0, 0}, kW * k, kH * k, kTip.x, kTip.y);
    AddMotions(rig);
    return rig;
}

}  // namespace figuregen
