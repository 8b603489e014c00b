/*
 * Builds and runs the castle's screen with its way home. Register stores the builder once under
 * the template name, BuildTemplate lays out the button and the frame component, and Init connects
 * the button to OnClickBack. The button's object name has to stay the one that the btn_Back child
 * reference looks up.
 */
#include "meta/castle/CastleFrame.h"

#include <string>

#include "platform/core/Templates.h"
#include "platform/screen/RectTransform.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

void CastleFrame::Register() {
    const std::string name(TEMPLATE_NAME);
    if (!platform::Templates::Has(name)) platform::Templates::RegisterBuilder(name, &BuildTemplate);
}

platform::Object* CastleFrame::BuildTemplate() {
    platform::Object* root = platform::Templates::Create(std::string(TEMPLATE_NAME));
    platform::RectTransform::Of(root)->Stretch();
    platform::Button* back = ScreenKit::AddButton(
        root, "btn_Back", "Home", {Palette::HOME_BUTTON_WIDTH, Palette::HOME_BUTTON_HEIGHT}, 0,
        platform::Color::FromHex(Palette::BLUE), nullptr);
    ScreenKit::Place(back->gameObject(), {0, 1}, {Palette::HOME_BUTTON_X, Palette::HOME_BUTTON_Y});
    root->AddComponent<CastleFrame>();
    // The template is left inactive, so it does not show as a screen itself.
    root->SetActive(false);
    return root;
}

void CastleFrame::Init(FrameManager* manager) {
    FrameBase::Init(manager);
    ScreenKit::OnClick(this, btn_Back, &CastleFrame::OnClickBack);
}

void CastleFrame::OnClickBack() {
    // Without a scene loader the click does nothing.
    if (SceneLoader* loader = SceneLoader::Instance())
        loader->LoadSceneAsyn(GameScene::ByIndex::Home);
}
