// The world renderer of figures: one quad per visible part in draw order, coloured skeleton x
// slot x attachment (x material), sorted with the other renderers by layer and order, and
// drawn offscreen where the bones are.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DrawFigures.h"
#include "platform/core/Templates.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/system/Log.h"

namespace platform::testing {
namespace {

// Puts small figures through the renderer and checks them in two ways: as the draw list that
// RenderSystem::BuildFrame returns, and as pixels of a captured frame. The fixture writes the
// figure file and its pictures as assets first, then a test makes objects from them, runs a frame
// so the figures are loaded and posed, and builds the list. A quad's place is read by sending the
// unit square through its transform. Changes made after that frame to a renderer, an object or a
// skeleton are expected in the next BuildFrame without another frame in between.
class SkeletonRendererTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The pictures differ only in colour, so a texture id in the list, or a pixel in a
        // capture, tells which part was drawn there.
        WriteAsset("skeletons/paint.json", skeleton_test::kPaint);
        WriteAsset("sprites/paint/red.svg", SquareSvg("#ff0000"));
        WriteAsset("sprites/paint/green.svg", SquareSvg("#00ff00"));
        WriteAsset("sprites/paint/blue.svg", SquareSvg("#0000ff"));
        WriteAsset("sprites/paint/square.svg", SquareSvg("#ffffff"));
    }

    // The name is set before any frame runs, and it may be that of a figure that is broken or
    // absent: the placeholder test relies on this helper accepting both. The animation sits on the
    // same object, and tests reach it through the returned renderer.
    SkeletonRenderer* Figure(Vector3 at, const std::string& name = "paint") {
        Object* o = harness_.scene().Create("figure");
        o->transform().localPosition = at;
        o->AddComponent<SkeletonAnimation>()->skeletonName = name;
        return o->AddComponent<SkeletonRenderer>();
    }
    // Shows the white square, so that in a list of textures a sprite stands apart from the red and
    // green parts of a figure.
    SpriteRenderer* Sprite(Vector3 at, int order) {
        Object* o = harness_.scene().Create("sprite");
        o->transform().localPosition = at;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprites::Load("sprites/paint/square.svg");
        r->sortingOrder = order;
        return r;
    }
    // Loads the same path as the figure's part, and relies on a path loaded again giving the same
    // texture id.
    static TextureId Picture(const char* name) {
        return Sprites::Load(std::string("sprites/paint/") + name + ".svg").texture;
    }
    // One entry for each draw item, repeats included, so a single comparison checks the number of
    // quads, their pictures and their order.
    static std::vector<TextureId> Textures(const DrawList& list) {
        std::vector<TextureId> out;
        for (size_t i = 0; i < list.size(); ++i)
            out.push_back(list[i].texture);
        return out;
    }
    static void ExpectRectNear(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.width, expected.width, 1e-4f);
        EXPECT_NEAR(actual.height, expected.height, 1e-4f);
    }
    // One byte step is about 0.004, so 0.005 lets 128/255 = 0.502 pass as a half, while a factor
    // of one half left out of a product still fails clearly.
    static void ExpectColorNear(Color actual, Color expected) {
        // Authored colours are bytes: 0x80 is 0.502.
        EXPECT_NEAR(actual.r, expected.r, 0.005f);
        EXPECT_NEAR(actual.g, expected.g, 0.005f);
        EXPECT_NEAR(actual.b, expected.b, 0.005f);
        EXPECT_NEAR(actual.a, expected.a, 0.005f);
    }
};

TEST_F(SkeletonRendererTest, OneQuadPerVisiblePartInDrawOrderWithTheCombinedColour) {
    SkeletonRenderer* renderer = Figure({0.3f, 0, 2});
    renderer->sortingOrder = 4;
    // Each factor halves a different channel of the red part: the skeleton green, the slot alpha,
    // the attachment red and the material blue. A factor that is dropped, or applied twice,
    // therefore shows up in its own channel.
    renderer->material.color = {1, 1, 0.5f, 1};
    SkeletonAnimation* figure = renderer->animation();
    // Set before the first frame; the colours below also check that running the frame does not
    // reset it.
    figure->skeleton().color = {1, 0.5f, 1, 1};
    harness_.RunFrames(1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    // The empty slot and the fully transparent one draw nothing.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Textures(list), (std::vector<TextureId>{Picture("red"), Picture("green")}));
    // skeleton (1, .5, 1, 1) x slot (1, 1, 1, .5) x attachment (.5, 1, 1, 1) x material.
    ExpectColorNear(list[0].color, {0.5f, 0.5f, 0.5f, 0.5f});
    // Green has no tint of its own from slot or attachment, so only the skeleton's halved green
    // and the material's halved blue remain: (1, 0.5, 0.5, 1).
    ExpectColorNear(list[1].color, {1, 0.5f, 0.5f, 1});
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].kind, DrawKind::Quad);
        EXPECT_EQ(list[i].state.space, DrawSpace::World);
        EXPECT_EQ(list[i].state.sortingOrder, 4);
        EXPECT_FLOAT_EQ(list[i].state.depth, 2) << "at the object's depth";
    }
    // Each quad covers its picture where its bone holds it: red centred on the root, green
    // standing up along the arm.
    Rect red = TransformBounds(list[0].transform, {0, 0, 1, 1});
    Rect green = TransformBounds(list[1].transform, {0, 0, 1, 1});
    // The object stands at x = 0.3, so the 0.5 wide red square centred on the root starts at 0.3 -
    // 0.25 = 0.05 and at y = -0.25. Green spans 0.4 to 0.6 in the figure's own frame, hence 0.7 to
    // 0.9 here.
    ExpectRectNear(red, {0.05f, -0.25f, 0.5f, 0.5f});
    ExpectRectNear(green, {0.7f, 0, 0.2f, 0.6f});

    // A new draw order is drawn as it stands.
    std::swap(figure->skeleton().drawOrder()[0], figure->skeleton().drawOrder()[3]);
    // Entries 0 and 3 held the two visible parts, with the slots that draw nothing between them,
    // so the swap turns red, green into green, red. No frame is run: the list must follow the
    // skeleton's current order.
    const DrawList& swapped = RenderSystem::Get().BuildFrame();
    EXPECT_EQ(Textures(swapped), (std::vector<TextureId>{Picture("green"), Picture("red")}));
}

TEST_F(SkeletonRendererTest, SortsWithOtherRenderersByLayerAndOrder) {
    // Created out of drawing order on purpose, so the expected list cannot come from the order of
    // creation.
    SpriteRenderer* above = Sprite({0, 0, 0}, 7);
    SkeletonRenderer* figure = Figure({0, 0, 0});
    figure->sortingOrder = 5;
    SpriteRenderer* below = Sprite({0, 0, 0}, 3);
    SkeletonRenderer* top = Figure({0, 0, 0});
    // The layer outranks the order within it: with -10 this figure would come first of all if only
    // the orders were compared.
    top->SetSortingLayer("Top");
    top->sortingOrder = -10;
    SpriteRenderer* nearer = Sprite({0, 0, -1}, 5);  // same order, nearer the camera
    harness_.RunFrames(1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    const TextureId square = Picture("square"), red = Picture("red"), green = Picture("green");
    // Reads as below (3), the figure (5), nearer (5 but in front), above (7), then the figure on
    // the Top layer. The two parts of a figure stay together, with no sprite of the same order
    // slipping between them.
    EXPECT_EQ(Textures(list),
              (std::vector<TextureId>{square, red, green, square, square, red, green}));
    EXPECT_EQ(list[0].state.sortingOrder, below->sortingOrder);
    EXPECT_EQ(list[3].state.sortingOrder, nearer->sortingOrder);
    EXPECT_EQ(list[4].state.sortingOrder, above->sortingOrder);
    EXPECT_EQ(list[5].state.sortingLayer, SortingLayers::kTop);

    // Turned off, a figure draws nothing.
    figure->SetEnabled(false);
    // One figure goes by its component and the other by its whole object. Both ways must take
    // effect in the very next list, which leaves just the three sprites.
    top->gameObject()->SetActive(false);
    EXPECT_EQ(RenderSystem::Get().BuildFrame().size(), 3u);
}

TEST_F(SkeletonRendererTest, CopiesOfATemplateDrawTheirOwnFigures) {
    Object* templ = Templates::Create("painted");
    templ->AddComponent<SkeletonAnimation>()->skeletonName = "paint";
    templ->AddComponent<SkeletonRenderer>()->sortingOrder = 2;
    Object* left = Instantiate(templ, Vector3{-0.5f, 0, 0}, 0);
    Object* right = Instantiate(templ, Vector3{0.5f, 0.2f, 0}, 0);
    // Tints the skeleton of one copy only. If the copies shared a skeleton, the left figure would
    // lose its red as well.
    right->GetComponent<SkeletonAnimation>()->skeleton().color = {0, 1, 1, 1};
    harness_.RunFrames(1);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    ASSERT_EQ(list.size(), 4u) << "the template itself draws nothing";
    // Each copy gives two quads, red then green, so items 0 and 1 belong to the left copy and 2
    // and 3 to the right. Red is centred on the root, which makes its centre the copy's own
    // position.
    EXPECT_NEAR(TransformBounds(list[0].transform, {0, 0, 1, 1}).center().x, -0.5f, 1e-4f);
    EXPECT_NEAR(TransformBounds(list[2].transform, {0, 0, 1, 1}).center().y, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(list[2].color.r, 0) << "each copy has its own skeleton";
    EXPECT_GT(list[0].color.r, 0);
    EXPECT_EQ(list[3].state.sortingOrder, 2);
    EXPECT_EQ(left->GetComponent<SkeletonRenderer>()->animation(),
              left->GetComponent<SkeletonAnimation>());
}

TEST_F(SkeletonRendererTest, BrokenFiguresAndMissingPicturesNeverStopTheFrame) {
    LogCapture log;
    // This one loads properly: its only slot names an attachment with no picture behind it, so the
    // failure comes at the sprite and not at the figure.
    WriteAsset("skeletons/noart.json", R"({ "skeleton": { "images": "sprites/none" },
        "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root",
        "attachment": "gone" } ], "skins": { "default": { "s": { "gone": { } } } } })");
    // The root bone names a parent that does not exist, so the file is found and read but refused
    // as a figure.
    WriteAsset("skeletons/broken.json", R"({ "bones": [ { "name": "root", "parent": "x" } ] })");
    Figure({0, 0, 0}, "broken");
    Figure({0, 0, 0}, "missing");
    Figure({0, 0, 0}, "noart");
    harness_.RunFrames(2);

    const DrawList& list = RenderSystem::Get().BuildFrame();
    // A figure that did not load stands in as the placeholder, like a missing picture.
    ASSERT_EQ(list.size(), 3u) << "one part for each figure";
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].texture, kPlaceholderTexture) << i;
    EXPECT_TRUE(log.Contains("broken.json"));
    EXPECT_TRUE(log.Contains("missing.json"));
    EXPECT_TRUE(log.Contains("sprites/none/gone.svg"));
    EXPECT_FALSE(Capture().empty());
}

TEST_F(SkeletonRendererTest, FigureIsDrawnWhereItsBonesAre) {
    SkeletonRenderer* renderer = Figure({-0.4f, -0.3f, 0});
    renderer->gameObject()->transform().localRotation = 30;
    SkeletonAnimation* figure = renderer->animation();
    // At the authored half alpha the red would blend with the background; opaque, its pixels are
    // exactly the picture's red times the attachment's 0.5.
    figure->skeleton().FindSlot("back")->color = Color::White();  // opaque dark red
    const Color darkRed{0.5f, 0, 0, 1};                           // the attachment's tint
    harness_.RunFrames(1);

    // Samples the point a given fraction of the way along a bone, taken from the bone's current
    // pose, and answers as a pair: is it dark red, is it green. Testing both colours also catches
    // one part covering the other.
    auto colourAt = [&](const FrameCapture& shot, const char* bone, float along) {
        Bone* b = figure->skeleton().FindBone(bone);
        Vector3 world =
            figure->FigureToWorld().Apply(b->world.Apply(Vector3{b->data->length * along, 0, 0}));
        auto [x, y] = PixelOf(world);
        return std::pair{shot.IsNear(x, y, darkRed, 0.1f), shot.IsNear(x, y, kGreen, 0.1f)};
    };
    FrameCapture shot = Capture();
    EXPECT_EQ(colourAt(shot, "root", 0), std::pair(true, false)) << "red on the root";
    EXPECT_EQ(colourAt(shot, "arm", 0.7f), std::pair(false, true)) << "green along the arm";
    // The arm's tip seen turned with the object: up and to the left of its base.
    auto [baseX, baseY] = PixelOf(
        figure->FigureToWorld().Apply(figure->skeleton().FindBone("arm")->world.Apply(Vector3{})));
    // 0.55 lies just inside the 0.6 long green picture, so this pixel is green now and can be
    // checked for black once the arm has moved.
    auto [tipX, tipY] = PixelOf(figure->FigureToWorld().Apply(
        figure->skeleton().FindBone("arm")->world.Apply(Vector3{0.55f, 0, 0})));
    EXPECT_LT(tipX, baseX);
    EXPECT_GT(tipY, baseY + 30);
    EXPECT_TRUE(shot.IsNear(190, 190, kBlack, 0.05f)) << "nothing far from the figure";

    // Posed by an animation, the arm lies flat: green goes with it.
    figure->SetAnimation(0, "wave", true);
    harness_.RunFrames(1);
    FrameCapture waved = Capture();
    // The sample point is worked out anew from the waving bone, whereas tipX and tipY still hold
    // the pixel from before the animation. Together they show that green moved and was not merely
    // drawn a second time.
    EXPECT_EQ(colourAt(waved, "arm", 0.7f), std::pair(false, true));
    EXPECT_TRUE(waved.IsNear(tipX, tipY, kBlack, 0.05f)) << "the arm left where it stood";
}

// A figure out of view is culled whole, by its bounds, before any part is listed. That must
// never drop a part that shows: at random places about the view's edge, turned, scaled and
// mirrored, with the arm in random poses, the figure draws exactly its parts whose own box
// meets the view.
TEST_F(SkeletonRendererTest, CullingAWholeFigureNeverDropsAPartInView) {
    SkeletonRenderer* renderer = Figure({0, 0, 0});
    SkeletonAnimation* figure = renderer->animation();
    harness_.RunFrames(1);
    Bone* arm = figure->skeleton().FindBone("arm");
    // A fixed seed makes every run try the same 400 placements, so a failure can be repeated.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-2.2f, 2.2f), angle(-180, 180), size(0.3f, 2.5f);
    // A negative scale mirrors the figure or its arm, which swaps the corners that a careless
    // bounding box would take for its minimum and maximum.
    auto sign = [&] { return rng() % 2 ? 1.f : -1.f; };
    std::vector<SkeletonDrawItem> parts;
    int none = 0, some = 0;
    for (int i = 0; i < 400; ++i) {
        Transform& t = renderer->transform();
        t.localPosition = {place(rng), place(rng), 0};
        t.localRotation = angle(rng);
        t.localScale = {size(rng) * sign(), size(rng) * sign(), 1};
        arm->rotation = angle(rng);
        arm->scaleX = size(rng) * sign();
        // No frame runs inside the loop, so the new arm angle and scale reach the bones' world
        // transforms only through this call.
        figure->skeleton().UpdateWorldTransform();

        const DrawList& list = RenderSystem::Get().BuildFrame();
        const Rect view = RenderSystem::Get().lastView().worldRect;
        // Lists the parts straight from the animation, without the renderer's culling, which gives
        // an independent count to hold the draw list against.
        figure->BuildDrawList(parts);
        size_t inView = 0;
        for (const SkeletonDrawItem& part : parts)
            inView += TransformBounds(part.transform, {0, 0, 1, 1}).Overlaps(view);
        ASSERT_EQ(list.size(), inView) << "at (" << t.localPosition.x << ", " << t.localPosition.y
                                       << ") turned " << t.localRotation;
        (inView ? some : none)++;
    }
    // With 400 tries each kind must come up more than 40 times; otherwise the comparison could
    // pass by seeing nearly always the same case.
    EXPECT_GT(none, 40) << "figures wholly out of view were tried";
    EXPECT_GT(some, 40) << "figures in view or across its edge were tried";
}

}  // namespace
}  // namespace platform::testing
