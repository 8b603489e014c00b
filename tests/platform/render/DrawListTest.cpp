/*
 * Checks the list that gathers draw items, and the triangulation behind filled polygons and
 * outlines, without rendering anything. The list tests submit items and read them back by index,
 * after Sort() where order matters. Shape tests compare covered areas instead of pixels: quads are
 * measured through their transforms and triangles through their indices. Areas are added without
 * sign, so a gap lowers the sum and an overlap raises it.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Triangulate.h"

namespace platform {
namespace {

// Sets just the fields that take part in sorting; the rest of the state keeps its defaults.
DrawState At(DrawSpace space, int layer, int order, float depth) {
    DrawState s;
    s.space = space;
    s.sortingLayer = layer;
    s.sortingOrder = order;
    s.depth = depth;
    return s;
}

// Each item's colour red channel holds its name; after sorting they must read 0, 1, 2, ...
TEST(DrawListTest, SortsBySpaceLayerOrderDepthThenSubmission) {
    struct Item {
        // A float because it travels through the colour's red channel; small whole numbers are
        // exact there, so the check can use equality.
        float expectedPlace;
        DrawState state;
    } items[] = {
        {7, At(DrawSpace::Screen, 0, 0, 0)},  // screen space after all world items
        {4, At(DrawSpace::World, 1, -5, 0)},  // a later layer after every order of an earlier one
        {2, At(DrawSpace::World, 0, 3, 0)},
        {0, At(DrawSpace::World, 0, -1, 0)},
        {3, At(DrawSpace::World, 0, 3, -2)},  // same order: nearer (smaller depth) later
        {1, At(DrawSpace::World, 0, 0, 9)},
        {5, At(DrawSpace::World, 1, -5, 0)},  // a tie: submission order
        {6, At(DrawSpace::World, 2, -9, 0)},
        {8, At(DrawSpace::Screen, 0, 1, 0)},
    };
    DrawList list;
    for (const Item& item : items) {
        QuadDesc q;
        q.color = {item.expectedPlace, 0, 0, 1};
        // The items go in out of order except for the tied pair 4 and 5, which is submitted in the
        // order it must keep. A sort that is not stable for ties could swap them.
        list.AddQuad(item.state, q);
    }
    list.Sort();
    ASSERT_EQ(list.size(), std::size(items));
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].color.r, static_cast<float>(i));
}

TEST(DrawListTest, ClearKeepsNothingAndStorageIsReused) {
    DrawList list;
    TextDesc text;
    text.text = "hello";
    // The rounds repeat so that items or text left over from an earlier one would show as a size
    // above 2 or as the wrong string. Both items have equal states, so the text, submitted first,
    // stays at index 0.
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        list.AddText({}, text);
        list.AddQuad({}, {});
        list.Sort();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list.TextOf(list[0]), "hello");
    }
}

// Area covered by the quads of a list, in the quads' space (unit squares through their transform).
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const Affine& t = list[i].transform;
        // The determinant of the 2 x 2 part is the area of the transformed unit square. It is
        // negative for a mirrored quad, hence fabs.
        area += std::fabs(t.a * t.d - t.b * t.c);
    }
    return area;
}

TEST(DrawListTest, QuadWithHoleLeavesOutOnlyTheHole) {
    // The part count is the number of pieces left around the hole. A hole inside leaves four, and
    // one on the left edge has nothing to its left, so three. The "partly outside" hole is cut to
    // 90..100 by 40..50, which removes 10 * 10 = 100 at a corner and leaves two. A hole over
    // everything must add no item at all.
    struct Case {
        const char* name;
        Rect hole;
        float expectedArea;
        size_t expectedParts;
    } cases[] = {
        {"inside", {40, 30, 20, 10}, 100 * 50 - 200, 4},
        {"touching the left edge", {0, 10, 10, 10}, 100 * 50 - 100, 3},
        {"partly outside", {90, 40, 30, 30}, 100 * 50 - 100, 2},
        {"outside", {200, 200, 5, 5}, 100 * 50, 1},
        {"covering all", {-10, -10, 200, 200}, 0, 0},
    };
    for (const Case& c : cases) {
        DrawList list;
        QuadDesc dim;
        dim.transform = QuadTransform({0, 0, 100, 50});
        dim.color = {0, 0, 0, 0.5f};
        list.AddQuadWithHole(At(DrawSpace::Screen, 0, 0, 0), dim, c.hole);
        list.Sort();
        EXPECT_NEAR(CoveredArea(list), c.expectedArea, 1e-2f) << c.name;
        EXPECT_EQ(list.size(), c.expectedParts) << c.name;
        // No part reaches into the hole.
        for (size_t i = 0; i < list.size(); ++i) {
            const Affine& t = list[i].transform;
            // (tx, ty) is where the unit square's origin lands, and a and d are its signed width
            // and height. This box is right only because these quads are not rotated; min and max
            // allow for mirrored ones.
            Rect part = Rect::MinMax(std::min(t.tx, t.tx + t.a), std::min(t.ty, t.ty + t.d),
                                     std::max(t.tx, t.tx + t.a), std::max(t.ty, t.ty + t.d));
            Rect overlap = part.Intersect(c.hole);
            EXPECT_LT(overlap.width * overlap.height, 1e-3f) << c.name;
        }
    }
}

TEST(DrawListTest, MeshWithAnIndexOutsideItsVerticesIsDropped) {
    DrawList list;
    Vertex v[3];
    const uint16_t good[] = {0, 1, 2};
    const uint16_t bad[] = {0, 1, 7};
    list.AddTriangles({}, kNoTexture, v, good);
    // Index 7 points past the three vertices, so the whole call is refused. The shared arrays must
    // stay at the first mesh's 3 vertices and 3 indices, with nothing left behind by the refused
    // one.
    list.AddTriangles({}, kNoTexture, v, bad);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.vertices().size(), 3u);
    EXPECT_EQ(list.indices().size(), 3u);
}

float TriangleArea(std::span<const Vector2> p, const std::vector<uint32_t>& idx) {
    float area = 0;
    // Comparing i + 2 with the size avoids size() - 2, which would wrap round for an empty list.
    // Leftover indices are ignored here, so the tests check separately that the count divides by
    // 3.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vector2 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

TEST(TriangulateTest, CoversSimplePolygonsOfEitherWinding) {
    // The concave shapes catch triangles that cross a notch. A plain fan from the arrow's first
    // point would give 2 + 1 = 3 instead of 1. The last two cases enclose nothing, so they may
    // give no triangles or flat ones.
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float area;
    } cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4},
        {"L shape (concave)", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"arrow (concave)", {{0, 0}, {2, 1}, {0, 2}, {1, 1}}, 1},
        {"degenerate line", {{0, 0}, {1, 1}, {2, 2}}, 0},
        {"two points", {{0, 0}, {1, 0}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> idx;
        Triangulate(c.points, idx);
        EXPECT_NEAR(TriangleArea(c.points, idx), c.area, 1e-4f) << c.name;
        EXPECT_EQ(idx.size() % 3, 0u) << c.name;
    }
}

TEST(TriangulateTest, OutlineBandHasTheWidthAlongTheEdges) {
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vector2> points;
    std::vector<uint32_t> idx;
    StrokeOutline(square, 2, true, points, idx);
    // A closed 10 x 10 outline 2 wide covers the 12 x 12 square minus the 8 x 8 inside.
    EXPECT_NEAR(TriangleArea(points, idx), 144 - 64, 1e-3f);
    // Emptied so that the second measurement covers the open stroke alone.
    points.clear();
    idx.clear();
    StrokeOutline(std::span(square).first(2), 2, false, points, idx);
    // One open edge 10 long and 2 wide covers 20, so the stroke must not reach past its end
    // points.
    EXPECT_NEAR(TriangleArea(points, idx), 20, 1e-3f);
}

TEST(DrawListTest, QuadTransformTurnsAboutThePivot) {
    // The rectangle's centre is (12, 21) and its corner lies at (-2, -1) from it. A quarter turn
    // anticlockwise makes that (1, -2), which puts the corner at (13, 19).
    Affine t = QuadTransform({10, 20, 4, 2}, 90, {0.5f, 0.5f});
    // The centre stays; the bottom-left corner turns a quarter about it.
    Vector3 centre = t.Apply(Vector3{0.5f, 0.5f, 0});
    Vector3 corner = t.Apply(Vector3{0, 0, 0});
    EXPECT_NEAR(centre.x, 12, 1e-4f);
    EXPECT_NEAR(centre.y, 21, 1e-4f);
    EXPECT_NEAR(corner.x, 13, 1e-4f);
    EXPECT_NEAR(corner.y, 19, 1e-4f);
}

}  // namespace
}  // namespace platform
