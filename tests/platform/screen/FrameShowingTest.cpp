// What reaches the backend: a frame that looks like the one on screen is not drawn again, any
// change to the picture is, and nothing is built while nothing shows the frames.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/tween/Tweens.h"

namespace platform::testing {
namespace {

// Counts the frames it is handed, as a window's backend would draw and present them.
class CountingBackend : public RenderBackend {
public:
    // The size kept is that of the latest list handed over, so it outlives later frames that are
    // skipped as unchanged.
    void Draw(const DrawList& list, const RenderView&) override {
        ++draws;
        items = list.size();
    }
    std::string_view name() const override { return "counting"; }
    bool ShowsFrames() const override { return shows; }
    bool shows = true;
    int draws = 0;
    size_t items = 0;
};

class FrameShowingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        auto backend = std::make_unique<CountingBackend>();
        // The raw pointer has to be taken before the move below, which leaves the local unique_ptr
        // empty.
        backend_ = backend.get();
        RenderSystem::Get().SetBackend(std::move(backend));
        WriteAsset("sprites/red.svg", SquareSvg("#ff0000"));
        sprite_ = harness_.scene().Create("sprite")->AddComponent<SpriteRenderer>();
        sprite_->sprite = Sprites::Load("sprites/red", 64);
        Object* canvas = harness_.scene().Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* rt = RectTransform::Of(canvas->CreateChild("label"));
        rt->SetSizeDelta({400, 100});
        label_ = rt->gameObject()->AddComponent<Text>();
        label_->SetText("12");
        // These frames get the first picture drawn, so a test starts from a still screen with a
        // draw count that no longer moves.
        harness_.RunFrames(3);
    }
    // Frames the backend drew during `frames` more frames.
    int DrawsOver(int frames) {
        // Taking a difference keeps draws made in SetUp or by earlier steps out of the result.
        int before = backend_->draws;
        harness_.RunFrames(frames);
        return backend_->draws - before;
    }

    CountingBackend* backend_ = nullptr;
    SpriteRenderer* sprite_ = nullptr;
    Text* label_ = nullptr;
};

TEST_F(FrameShowingTest, AStillPictureIsDrawnOnceAndEveryChangeIsDrawn) {
    EXPECT_EQ(DrawsOver(10), 0) << "nothing changed since the first frame";
    EXPECT_EQ(backend_->items, 2u) << "the sprite and the label";

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes pile up on one scene in this order. Hiding the sprite comes last because the
    // steps on its colour and position need it visible.
    const Change changes[] = {
        {"the sprite's colour",
         [&] {
             sprite_->color = {0, 1, 0, 1};
         }},
        {"the sprite moved a little", [&] { sprite_->transform().localPosition.x += 0.01f; }},
        {"the sprite's parent moved",
         [&] {
             Object* holder = harness_.scene().Create("holder");
             sprite_->transform().SetParent(&holder->transform(), false);
             // This frame takes in the new parent before the count starts, leaving the move below
             // as the one change still to be drawn.
             harness_.RunFrames(1);
             // The sprite's own local position stays as it was, so the change shows only if the
             // parent's position counts towards the picture.
             holder->transform().localPosition.y = 0.5f;
         }},
        {"the label's text", [&] { label_->SetText("13"); }},
        {"the camera moved", [&] { camera_->transform().localPosition.x = 0.2f; }},
        {"the screen's size", [&] { Screen(220, 200); }},
        {"the sprite hidden", [&] { sprite_->gameObject()->SetActive(false); }},
    };
    for (const Change& change : changes) {
        change.make();
        // One draw for the frame that carries the change, then none over the next five.
        EXPECT_EQ(DrawsOver(1), 1) << change.what;
        EXPECT_EQ(DrawsOver(5), 0) << "still again after " << change.what;
    }
}

TEST_F(FrameShowingTest, ARunningTweenIsDrawnEveryFrameUntilItEnds) {
    Tweens::Move(sprite_->transform(), {0.5f, 0, 0}, 0.25f);
    // 0.25 s at 60 frames a second: each of its frames shows the sprite somewhere new.
    EXPECT_GE(DrawsOver(15), 14);
    // Steps past the end of the tween, so its last drawn frame cannot fall into the count below.
    harness_.RunFrames(5);
    EXPECT_EQ(DrawsOver(10), 0) << "the tween is over";
}

TEST_F(FrameShowingTest, NothingIsBuiltWhileNothingShowsAndTheFirstShownFrameIsDrawn) {
    int submits = 0;
    // A local struct cannot use the function's own variables, so the counter reaches it through a
    // pointer.
    struct CountingSource : DrawSource {
        int* submits;
        explicit CountingSource(int* n) : submits(n) {}
        // Adds no item to the list, so it counts builds without changing the picture.
        void Submit(DrawList&, const RenderView&) override { ++*submits; }
    } source(&submits);
    RenderSystem::Get().AddSource(&source);
    backend_->shows = false;
    EXPECT_EQ(DrawsOver(5), 0);
    EXPECT_EQ(submits, 0) << "no list is built for a hidden window";
    // Game time goes on meanwhile.
    label_->SetText("14");
    harness_.RunFrames(1);
    backend_->shows = true;
    EXPECT_EQ(DrawsOver(1), 1) << "the picture may have been lost while hidden: drawn again";
    // The six hidden frames added nothing; the single build belongs to the frame just drawn.
    EXPECT_EQ(submits, 1);
    // Nothing in the scene has changed since the last draw, so the draw counted next comes from
    // this request alone.
    RenderSystem::Get().Redraw();
    EXPECT_EQ(DrawsOver(1), 1) << "a window asks for a redraw when it is uncovered";
    // The source lives on this function's stack and must be unregistered before it goes out of
    // scope.
    RenderSystem::Get().RemoveSource(&source);
}

TEST_F(FrameShowingTest, TheNullBackendGetsNoListUnlessATestAsksForOne) {
    RenderSystem::Get().SetBackend(nullptr);  // back to the null backend
    // The cast is unchecked and relies on the line above having put the null backend in place.
    auto& null = static_cast<NullBackend&>(RenderSystem::Get().backend());
    harness_.RunFrames(3);
    EXPECT_EQ(null.framesDrawn, 0);
    null.showsFrames = true;
    harness_.RunFrames(3);
    // Three frames ran but only the first was new to this backend; the other two looked the same.
    EXPECT_EQ(null.framesDrawn, 1);
    EXPECT_EQ(null.lastItemCount, 2u);
}

}  // namespace
}  // namespace platform::testing
