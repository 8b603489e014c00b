#include "GameScenes.h"
#include "meta/castle/CastleFrame.h"
#include "meta/castle/CastleSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/screen/RectTransform.h"
#include "ui/frames/ButtonBack.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace app {

using namespace platform;

// The castle: its world from the castle work, and over it the castle frame (title and the way
// home) with the floating notice above it.
void BuildCastleScene(Scene& scene) {
    CastleSceneBuilder::Build(scene);
    CastleFrame::Register();
    ActivationBatch batch;  // the frame manager and the notice wake once they are set up

    Object* canvas = ScreenKit::AddCanvas(scene, "Castle Canvas", 0);
    RectTransform* frames = RectTransform::Of(canvas->CreateChild("Frames"));
    frames->Stretch();
    auto* manager = canvas->AddComponent<FrameManager>();
    manager->root = &frames->transform();
    manager->AddFrameTemplate(CastleFrame::TEMPLATE_NAME);
    if (!manager->lstFrameCollectes.empty()) manager->firstFrame = manager->lstFrameCollectes[0];
    ButtonBack::AddBackKey(canvas);  // Escape closes the top popup as its close button does

    ScreenKit::AddNotice(canvas);
}

}  // namespace app
