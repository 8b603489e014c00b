// A steady screen allocates nothing per frame: layout, drawing, a held drag over a list that
// reuses its cell views, and labels that do not change.
#include "ScreenFixture.h"
#include "platform/core/Templates.h"
#include "platform/render/RenderSystem.h"
#include "platform/screen/HoleMask.h"
#include "platform/screen/Mask.h"
#include "platform/screen/RecyclingScrollList.h"
#include "platform/screen/Text.h"
#include "platform/screen/VerticalLayoutGroup.h"

#include "support/CountingAllocator.h"

using alloc_count::allocations;
using alloc_count::counting;

namespace platform::testing {
namespace {

// Shows the row index in the row's label without building a new string each time.
class Rows : public Cloneable<Rows>, public IScrollListDataSource {
public:
    int GetNumberOfCells(RecyclingScrollList&) override { return 1000; }
    float GetCellSize(RecyclingScrollList&, int) override { return 120; }
    void FillCell(RecyclingScrollList&, Object* view, int index) override {
        view->GetComponentInChildren<Text>()->color = index % 2 ? Color::White() : Color::Black();
    }
};

class SteadyFrameTest : public ScreenFixture {};

TEST_F(SteadyFrameTest, SteadyScreenAllocatesNothingPerFrame) {
    // The list is built and handed over as a window has it.
    static_cast<NullBackend&>(RenderSystem::Get().backend()).showsFrames = true;
    Canvas* canvas = MakeCanvas(540, 960);
    ImageAt(canvas, "background", FillParent(), Color::FromHex(0x31406b));
    RectTransform* column = Element(canvas, "hud", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 400}});
    auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    for (const char* caption : {"LEVEL <b>3</b>", "Clear all enemies"}) {
        Button* b = ButtonAt(column, "button", At({0, 0}, {300, 120}), nullptr);
        auto* label = Element(b, "label", FillParent())->gameObject()->AddComponent<Text>();
        label->SetText(caption);
        label->alignment = TextAlign::MiddleCenter;
    }
    Image* ring = ImageAt(canvas, "timer", At({0, 0}, {200, 200}));
    ring->type = ImageType::Filled;
    ring->fillAmount = 0.4f;

    Object* row = Templates::Create("row");
    RectTransform::Of(row);
    row->AddComponent<Image>();
    Object* text = row->CreateChild("label");
    RectTransform::Of(text)->Stretch();
    text->AddComponent<Text>()->SetText("row");
    Image* viewport = ImageAt(canvas, "list", At({0, -300}, {1000, 900}));
    viewport->gameObject()->AddComponent<Mask>();
    auto* rows = viewport->gameObject()->AddComponent<Rows>();
    auto* list = viewport->gameObject()->AddComponent<RecyclingScrollList>();
    list->cellTemplate = row;
    list->SetDataSource(rows);
    list->Reload();
    Image* dim = ImageAt(canvas, "dim", FillParent(), {0, 0, 0, 0.5f});
    dim->raycastTarget = false;
    dim->gameObject()->AddComponent<HoleMask>()->hole = ring->rectTransform();

    // Warm up: a drag down the list and back makes every view and every buffer it needs.
    Vector2 start = CenterOf(list);
    Pointer().Press(start);
    for (int i = 1; i <= 40; ++i)
        Pointer().MoveTo(start + Vector2{0, i * 4.f});
    for (int i = 39; i >= 0; --i)
        Pointer().MoveTo(start + Vector2{0, i * 4.f});
    h_.RunUntil([this] { return Pointer().Idle(); });
    RenderSystem::Get().Capture();
    h_.RunFrames(5);

    for (int i = 1; i <= 40; ++i)
        Pointer().MoveTo(start + Vector2{0, i * 4.f});
    counting = true;
    h_.RunFrames(60);  // 40 frames of dragging, then 20 of a resting screen
    counting = false;
    long used = allocations;
    allocations = 0;
    EXPECT_EQ(used, 0);
    EXPECT_GT(list->scrollPosition(), 100);
    EXPECT_EQ(RenderSystem::Get().lastFrame().empty(), false);
    Pointer().Release();
    h_.RunFrames(2);
}

}  // namespace
}  // namespace platform::testing
