/*
 * Builds the tower rig in stages: bones, pictures, slots with their parts, then the idle and break
 * motions. The stages are linked only by names, so a chunk's name is put together the same way in
 * each loop. Bones, pictures and parts are multiplied by the size here, while motion distances are
 * passed unscaled.
 */
#include "TowerPlan.h"

#include <cmath>

#include "PropPainter.h"

namespace figuregen {

using platform::Vector2;

namespace {

// A fixed scatter for the chunks, so the file comes out the same on every run.
float Scatter(int index, int salt) {
    // Unsigned overflow wraps by definition, so the mixing is repeatable. The salt gives one chunk
    // several different values, each from 0 to 0.999.
    unsigned h = static_cast<unsigned>(index) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return (h % 1000) / 1000.f;  // 0..1
}

void Fly(Motion& m, const std::string& bone, int index, float side, float height) {
    // Higher chunks fly further: the second factor is about 0.66 at height 0.225 and 1.44 at
    // 3.375.
    float reach = (0.6f + 0.9f * Scatter(index, 1)) * (0.6f + height * 0.25f);
    float rise = 0.2f + 0.5f * Scatter(index, 2);
    // Adding the chunk's own height lets every row end at the same level, 1.2 below the base.
    float fall = -(height + 1.2f);
    float spin = side * (120 + 240 * Scatter(index, 3));
    // At most 0.03 seconds of stagger, well before the 0.35 key, so the key times stay in order.
    float start = 0.03f * Scatter(index, 4);
    m.Move(bone, {{0, 0, 0},
                  {start, 0, 0, Ease::Out()},
                  {0.35f, side * reach * 0.45f, rise, Ease::In()},
                  {1.1f, side * reach, fall}});
    m.Rotate(bone, {{0, 0, 0, Ease::Linear()}, {start, 0, 0, Ease::Linear()}, {1.1f, spin}});
}

}  // namespace

Rig TowerPlan::Build(const TowerDescription& s) {
    float k = s.size;
    auto W = [k](float x, float y) { return Vector2{x * k, y * k}; };
    Rig rig(s.name, "tower", s.size);
    rig.SetComment(s.comment);
    // With the defaults half is 0.8 and top is 3.6; the two chunks of a row are centred at -0.4
    // and 0.4.
    float half = s.width / 2, top = s.rows * s.rowHeight, topH = 0.42f;
    rig.AddBone("root", "", {0, 0}, 0, 0);
    for (int row = 0; row < s.rows; ++row)
        for (const char* side : {"l", "r"}) {
            float x = std::string(side) == "l" ? -half / 2 : half / 2;
            rig.AddBone("chunk_" + std::to_string(row) + "_" + side, "root",
                        W(x, (row + 0.5f) * s.rowHeight), 0, half * k);
        }
    rig.AddBone("top", "root", W(0, top + topH / 2), 0, s.width * k);
    // Hanging the flag from the top carries it along in the break motion, which never moves the
    // flag itself.
    rig.AddBone("flag", "top", W(0.25f * s.width, top + topH), 90, 0.5f * k);

    rig.AddPicture("chunk_a", PropPainter::StoneChunk(half * k, s.rowHeight * k, 0));
    rig.AddPicture("chunk_b", PropPainter::StoneChunk(half * k, s.rowHeight * k, 1));
    rig.AddPicture("top", PropPainter::TowerTop(s.width * 1.08f * k, topH * k));
    rig.AddPicture("flag", PropPainter::Flag(0.5f * k, 0.55f * k, s.flag));

    // The pivot arrives already scaled by W, but w and h do not and are scaled here.
    auto part = [&](const std::string& slot, const std::string& picture, Vector2 pivot, float w,
                    float h,
                    float py) { rig.AddUprightPart(slot, picture, pivot, w * k, h * k, 0.5f, py); };
    rig.AddSlot("flag", "flag", "flag");
    part("flag", "flag", W(0.25f * s.width, top + topH - 0.05f), 0.5f, 0.55f, 0.0f);
    for (int row = 0; row < s.rows; ++row)
        for (const char* side : {"l", "r"}) {
            std::string bone = "chunk_" + std::to_string(row) + "_" + side;
            // The sum is taken before the remainder, giving a checkerboard: row 0 is a, b and row
            // 1 is b, a.
            std::string picture = (row + (std::string(side) == "r")) % 2 ? "chunk_b" : "chunk_a";
            rig.AddSlot(bone, bone, picture);
            float x = std::string(side) == "l" ? -half / 2 : half / 2;
            part(bone, picture, W(x, (row + 0.5f) * s.rowHeight), half, s.rowHeight, 0.5f);
        }
    rig.AddSlot("top", "top", "top");
    part("top", "top", W(0, top + topH / 2), s.width * 1.08f, topH, 0.5f);

    Motion idle("idle", 1.6f);
    idle.Wave("flag", 4, 1);
    rig.AddMotion(idle);

    Motion burst("break", 1.2f);
    int index = 0;
    for (int row = 0; row < s.rows; ++row)
        for (const char* side : {"l", "r"}) {
            std::string bone = "chunk_" + std::to_string(row) + "_" + side;
            Fly(burst, bone, index++, std::string(side) == "l" ? -1.f : 1.f,
                (row + 0.5f) * s.rowHeight);
            // Full colour until 0.75, then the last two digits, the alpha, fade to zero as the
            // motion ends at 1.2.
            burst.Tint(bone, {{0, "ffffffff"}, {0.75f, "ffffffff"}, {1.2f, "ffffff00"}});
        }
    burst.Move("top", {{0, 0, 0}, {0.4f, 0.3f, 0.9f, Ease::In()}, {1.1f, 0.9f, -top - 1.0f}});
    burst.Rotate("top", {{0, 0, 0, Ease::Linear()}, {1.1f, -200}});
    burst.Tint("top", {{0, "ffffffff"}, {0.75f, "ffffffff"}, {1.2f, "ffffff00"}});
    burst.Tint("flag", {{0, "ffffffff"}, {0.75f, "ffffffff"}, {1.2f, "ffffff00"}});
    rig.AddMotion(burst);
    return rig;
}

}  // namespace figuregen
