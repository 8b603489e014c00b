// The screen framework's corner of the platform demo: a frame manager on its own canvas with
// the example frame, which opens and closes by itself every few seconds (and from the "Open"
// button), and the floating notice telling what happened.

#include "DemoScene.h"
#include "foundation/singleton/SceneLookup.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/tween/Tweens.h"
#include "services/ads/GameAds.h"
#include "ui/frames/ExampleFrame.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

namespace app {

using namespace platform;

namespace {

void OpenExample(FrameManager* manager) {
    if (!manager) return;
    manager->Push<ExampleFrame>(nullptr, [] {
        if (TextNotify* notify = SceneLookup::Find<TextNotify>()) notify->Show("Frame opened");
    });
}

void CloseExample(FrameManager* manager) {
    ExampleFrame* frame = manager ? manager->GetFrame<ExampleFrame>() : nullptr;
    if (!frame || !frame->gameObject()->activeSelf()) return;
    frame->Hide([] {
        if (TextNotify* notify = SceneLookup::Find<TextNotify>()) notify->Show("Frame closed");
    });
}

}  // namespace

void AddDemoFrames(Scene& scene) {
    ExampleFrame::Register();
    ActivationBatch batch;  // the managers wake once they are set up

    scene.Create("GameAds")->AddComponent<GameAds>();

    Object* canvasObject = scene.Create("Frames Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = 50;  // a frame covers the rest of the demo

    // The open button (bottom left) sits under the frames, so an open frame covers it.
    Button* openButton = ScreenKit::AddButton(canvasObject, "Open", "Open", {260, 100}, 0,
                                              Color::FromHex(Palette::BLUE), nullptr);
    RectTransform* open = RectTransform::Of(openButton->gameObject());
    open->SetAnchors({0, 0}, {0, 0});
    open->SetAnchoredPosition({170, 90});

    RectTransform* frames = RectTransform::Of(canvasObject->CreateChild("Frames"));
    frames->Stretch();
    auto* manager = canvasObject->AddComponent<FrameManager>();
    manager->root = &frames->transform();
    manager->AddFrameTemplate(ExampleFrame::TEMPLATE_NAME);

    Ref<FrameManager> managerRef(manager);
    openButton->onClick.AddListener([managerRef] { OpenExample(managerRef.Get()); });

    // The notice floats above the frames.
    RectTransform* notice = RectTransform::Of(canvasObject->CreateChild("Notice"));
    notice->SetSizeDelta({1000, 120});
    notice->SetAnchoredPosition({0, 360});
    notice->gameObject()->AddComponent<TextNotify>();
    ScreenKit::AddLabel(notice->gameObject(), "Notify", "", Palette::LINE_FONT, 0,
                        Color::FromHex(Palette::GOLD_LIGHT));

    // Opens at 1 s, closes 2.5 s later, and again every 5 s.
    Tweens::Sequence()
        .AppendInterval(1)
        .AppendCallback([managerRef] { OpenExample(managerRef.Get()); })
        .AppendInterval(2.5f)
        .AppendCallback([managerRef] { CloseExample(managerRef.Get()); })
        .AppendInterval(1.5f)
        .SetLoops(-1)
        .SetTarget(manager);
}

namespace {
const DemoPart framesPart("frames", AddDemoFrames);
}

}  // namespace app
