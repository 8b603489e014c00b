#include "GameScenes.h"
#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level_screens/LevelBonusFrame.h"
#include "meta/daily/DailyFrame.h"
#include "meta/home/HomeFrame.h"
#include "meta/levels/LevelListFrame.h"
#include "meta/library/LibraryFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SettingFrame.h"
#include "meta/skins/ShopFrame.h"
#include "meta/skins/SkinFrame.h"
#include "meta/spin/SpinFrame.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "ui/frames/ButtonBack.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TiledBackdrop.h"

namespace app {

using namespace platform;
using namespace ScreenKit;

namespace {

// The saved progress could not be read this session (a failing disk): the player plays on as a
// new player and is told that nothing is saved, so he does not take his progress for lost.
bool ProgressUnreadable() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data && !data->MayWriteSave();
}

void AddSaveNotice(Object* canvas) {
    RectTransform* plate = RectTransform::Of(canvas->CreateChild("Save Notice Plate"));
    plate->SetSizeDelta({Palette::LABEL_WIDTH, 170});
    Place(plate->gameObject(), {0.5f, 1}, {0, -680});
    plate->gameObject()->AddComponent<Image>()->color =
        Color::FromHex(Palette::INK, Palette::DIM_ALPHA);
    AddLabel(plate->gameObject(), "Save Notice", "Your progress could not be read.",
             Palette::BODY_FONT, 35);
    AddLabel(plate->gameObject(), "Save Notice Detail", "This game will not be saved.",
             Palette::BODY_FONT, -35);
}

}  // namespace

// The home screen's frame first, with the frames it opens over it. A meta screen is opened by
// its template name: registering its template here is all it takes to plug it in.
void BuildHomeScene(Scene& scene) {
    AddCamera(scene, Color::FromHex(Palette::SKY));
    HomeFrame::Register();
    LevelBonusFrame::Register();
    DailyFrame::Register();
    QuestFrame::Register();
    SpinFrame::Register();
    LuckyPrizeFrame::Register();
    SettingFrame::Register();
    LevelListFrame::Register();
    SkinFrame::Register();
    ShopFrame::Register();
    LibraryFrame::Register();
    ActivationBatch batch;  // the frame manager wakes once it is set up

    Object* canvas = AddCanvas(scene, "Home Canvas", 0);
    // A phone of any shape, or a landscape window, shows the whole layout with room around.
    canvas->GetComponent<Canvas>()->screenMatchMode = ScreenMatchMode::Expand;
    // The meadow keeps its shape: repeated across a landscape window, not stretched over it.
    RectTransform* backdrop = RectTransform::Of(canvas->CreateChild("Backdrop"));
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<TiledBackdrop>()->sprite =
        Sprites::Load("sprites/backgrounds/meadow/background");

    RectTransform* frames = RectTransform::Of(canvas->CreateChild("Frames"));
    frames->Stretch();
    auto* manager = canvas->AddComponent<FrameManager>();
    manager->root = &frames->transform();
    manager->AddFrameTemplate(SettingFrame::TEMPLATE_NAME);
    manager->AddFrameTemplate(RatePanel::TEMPLATE_NAME);
    if (Object* home = Templates::Get(std::string(HomeFrame::TEMPLATE_NAME)))
        manager->firstFrame = home->GetComponent<HomeFrame>();

    ButtonBack::AddBackKey(canvas);  // Escape closes the top popup as its close button does

    if (ProgressUnreadable()) AddSaveNotice(canvas);
    // The floating notice over the frames ("Not Enough!!" in the skin screen).
    ScreenKit::AddNotice(canvas);
}

}  // namespace app
