// The screen framework's corner of the platform demo: a frame manager on its own canvas with
// the example frame, which opens and closes by itself every few seconds (and from the "Open"
// button), and the floating notice telling what happened.

#include "DemoScene.h"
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
#include "ui/widgets/TextNotify.h"

namespace app {

using namespace platform;

namespace {

void OpenExample(FrameManager* manager) {
    if (!manager) return;
    manager->Push<ExampleFrame>(nullptr, [] {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Frame opened");
    });
}

void CloseExample(FrameManager* manager) {
    ExampleFrame* frame = manager ? manager->GetFrame<ExampleFrame>() : nullptr;
    if (!frame || !frame->gameObject()->activeSelf()) return;
    frame->Hide([] {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show("Frame closed");
    });
}

Text* AddText(Object* parent, const char* name, const char* text, float size) {
    RectTransform* rt = RectTransform::Of(parent->CreateChild(name));
    rt->SetSizeDelta({900, size * 1.6f});
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAlign::MiddleCenter;
    label->outlineWidth = 4;
    label->outlineColor = Color::FromHex(0x2b2233);
    label->raycastTarget = false;
    return label;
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
    RectTransform* open = RectTransform::Of(canvasObject->CreateChild("Open"));
    open->SetAnchors({0, 0}, {0, 0});
    open->SetSizeDelta({260, 100});
    open->SetAnchoredPosition({170, 90});
    open->gameObject()->AddComponent<Image>()->color = Color::FromHex(0x3d8cf0);
    AddText(open->gameObject(), "Caption", "Open", 56)->rectTransform()->Stretch();
    auto* openButton = open->gameObject()->AddComponent<Button>();
    openButton->transition = ButtonTransition::Scale;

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
    AddText(notice->gameObject(), "Notify", "", 64)->color = Color::FromHex(0xffe58a);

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
