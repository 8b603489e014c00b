/*
 * Builds the bonus-level offer as a template and runs its Play button. The button asks for a
 * rewarded video, and the video's callback stores the bonus level as pending and then loads the
 * game scene. The flag waitingForAd spans that request, from the press to the answer. The names
 * given to the children in BuildTemplate matter, because btnPlay finds its button by path.
 */
#include "level_screens/LevelBonusFrame.h"

#include <string>

#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/LevelServices.h"
#include "level_screens/ResultPanelLook.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/ButtonClose.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

void LevelBonusFrame::Start() {
    platform::Ref<LevelBonusFrame> self(this);
    ScreenKit::OnClick(this, btnPlay, &LevelBonusFrame::OnPlay);
}

void LevelBonusFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // The same frame can be shown again; a flag left set by an earlier showing would make Play
    // ignore every press.
    waitingForAd = false;
    FrameBase::OnShow(std::move(onCompleted), instant);
}

void LevelBonusFrame::OnPlay() {
    if (waitingForAd) return;
    waitingForAd = true;
    platform::Ref<LevelBonusFrame> self(this);
    LevelServices::ShowRewarded(
        [self](bool earned) {
            // Cleared for either answer, so Play can be pressed again after a video that was not
            // earned. The lines below use no member of the frame, so an earned reward still loads
            // the level when the frame is gone.
            if (self) self->waitingForAd = false;
            if (!earned) return;
            // Set before the load starts, so the choice is in place when the level scene comes up.
            GamePlayManager::levelPending = GamePlayManager::LevelBonus;
            if (SceneLoader* loader = SceneLookup::Find<SceneLoader>())
                loader->LoadSceneAsyn(GameScene::ByIndex::Game);
        },
        GameEvent::Create("rewarded_video").Add("placement", "LevelBonus"), "LevelBonus");
}

void LevelBonusFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    // The check lets Register be called more than once without a second builder under the same
    // name.
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

platform::Object* LevelBonusFrame::BuildTemplate() {
    using namespace platform;
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<LevelBonusFrame>();
    Object* panel = ResultPanelLook::AddPanel(root, "BONUS LEVEL");
    // A longer title than the result screens': a size smaller, so it stays on the band.
    if (Transform* title = panel->transform().Find("Title"))
        title->gameObject()->GetComponent<Text>()->fontSize = Palette::LEVEL_TITLE_FONT;
    ResultPanelLook::Picture(panel, "Chest", Sprites::Load("sprites/icons/ChestBonus"), {360, 360},
                             {0, 240});
    Text* body = ScreenKit::AddLabel(panel, "Body", "Open chests full of coins!",
                                     Palette::BODY_FONT, -20, Color::FromHex(Palette::INK));
    body->outlineWidth = 0;
    // Start wires the press through the path "Panel/Play", so this name and its parent must match
    // btnPlay.
    Button* play = ScreenKit::AddButton(panel, "Play", "Play", {600, 180}, -300,
                                        Color::FromHex(Palette::GREEN), nullptr);
    ResultPanelLook::Picture(play->gameObject(), "AdsOn", Sprites::Load("sprites/ui/badge_ad"),
                             {120, 120}, {270, 70});
    Button* close = ScreenKit::AddButton(panel, "Close", "X", {120, 120}, 450,
                                         Color::FromHex(Palette::RED), nullptr);
    // AddButton takes only a height, so the shift to the right corner is a second step.
    RectTransform::Of(close->gameObject())->SetAnchoredPosition({380, 450});
    close->gameObject()->AddComponent<ButtonClose>();
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
