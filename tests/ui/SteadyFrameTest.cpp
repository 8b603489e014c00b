// A steady screen of the framework allocates nothing per frame: an open frame, a blinking
// label, a ticking countdown, a counting number, the banner-safe area's refresh and a notice
// on its way up.
#include "UiFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TextRenderer.h"
#include "ui/frames/ExampleFrame.h"
#include "ui/frames/FrameManager.h"
#include "ui/widgets/CountDown.h"
#include "ui/widgets/FixUIBanner.h"
#include "ui/widgets/TextNotify.h"
#include "ui/widgets/TextNumber.h"
#include "ui/widgets/TextUIFlash.h"

#include "support/CountingAllocator.h"

using alloc_count::allocations;
using alloc_count::counting;

namespace ui_test {
namespace {

class SteadyFrameTest : public UiFixture {};

TEST_F(SteadyFrameTest, AnOpenScreenWithRunningWidgetsAllocatesNothingPerFrame) {
    ExampleFrame::Register();
    auto* manager = Child("frames", FillParent())->AddComponent<FrameManager>();
    manager->AddFrameTemplate(ExampleFrame::TEMPLATE_NAME);
    manager->Push<ExampleFrame>();

    Object* widgets = Child("widgets", FillParent());
    widgets->AddComponent<FixUIBanner>();
    Object* clock = Child(widgets, "clock");
    clock->AddComponent<Text>();
    auto* countDown = clock->AddComponent<CountDown>();
    Object* flashing = Child(widgets, "flash");
    flashing->AddComponent<Text>()->SetText("TAP TO START");
    flashing->AddComponent<TextUIFlash>();
    auto* notify = Child(widgets, "notice")->AddComponent<TextNotify>();
    notify->timeDisapear = 10;
    Label(notify->gameObject(), "Notify");
    Object* piece = h_.scene().Create("piece");
    piece->AddComponent<TextRenderer>();
    auto* number = piece->AddComponent<TextNumber>();

    countDown->Show(600, nullptr);
    number->Show(100000, true, 8, nullptr);
    h_.RunFor(0.5);
    notify->Show("Not Enough!!");
    h_.RunFor(1.5);  // warm up: every label laid out, every buffer grown

    allocations = 0;
    counting = true;
    h_.RunFor(3);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(countDown->GetComponent<Text>()->text(), "00:09:55");
}

}  // namespace
}  // namespace ui_test
