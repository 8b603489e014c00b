// The manager's template and its catalogue: the two drag tutorials with their pointing hand
// and the weapon tutorial with its dimmed background and pointer.

#include "foundation/singleton/TypeName.h"
#include "meta/tutorials/PointHand.h"
#include "meta/tutorials/TutorialLevel0.h"
#include "meta/tutorials/TutorialLevel1.h"
#include "meta/tutorials/TutorialManager.h"
#include "meta/tutorials/TutorialUseWeapon.h"
#include "meta/tutorials/Tutorialccanvas.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "ui/kit/Palette.h"

using namespace platform;

namespace {

constexpr float POINTER_SIZE = 190;  // canvas units
// The fingertip in the hand picture (256 x 256, finger up), so the finger touches the button.
constexpr Vector2 FINGERTIP{100.f / 256, 1 - 14.f / 256};

template <class T>
T* TutorialTemplate(const char* name, TutorialID id) {
    Object* o = Templates::Create(name);
    RectTransform::Of(o)->Stretch();
    T* tutorial = o->AddComponent<T>();
    tutorial->tutoriaID = id;
    return tutorial;
}

template <class T>
Tutorial* LevelTutorial(const char* name, TutorialID id) {
    T* tutorial = TutorialTemplate<T>(name, id);
    PointHand::Build(tutorial->gameObject());
    return tutorial;
}

Tutorial* UseWeaponTutorial() {
    auto* tutorial =
        TutorialTemplate<TutorialUseWeapon>("TutorialUseWeapon", TutorialID::USEWEAPON);
    Object* o = tutorial->gameObject();
    RectTransform* background = RectTransform::Of(o->CreateChild("BackGround"));
    background->Stretch();
    auto* dim = background->gameObject()->AddComponent<Image>();
    dim->color = Color::FromHex(Palette::INK, Palette::DIM_ALPHA);
    auto* button = background->gameObject()->AddComponent<Button>();
    button->transition = ButtonTransition::None;

    RectTransform* point = RectTransform::Of(o->CreateChild("Point"));
    point->SetSizeDelta({POINTER_SIZE, POINTER_SIZE});
    point->SetPivot(FINGERTIP);
    point->gameObject()->AddComponent<Canvas>()->overrideSorting = true;
    auto* hand = point->gameObject()->AddComponent<Image>();
    hand->sprite = Sprites::Load("sprites/ui/tutorial_hand");
    hand->preserveAspect = true;
    hand->raycastTarget = false;  // a press on the pointer is the button's under it
    return tutorial;
}

}  // namespace

Object* TutorialManager::BuildTemplate() {
    Object* o = Templates::Create(TypeName::Of<TutorialManager>());
    Object* canvasObject = o->CreateChild("Canvas");
    auto* c = canvasObject->AddComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->planeDistance = 10;  // the board's own plane, so world points are canvas points
    // Sized as the HUD is, so the hand keeps its size against the buttons on any window shape.
    c->screenMatchMode = ScreenMatchMode::Expand;
    c->sortingLayerID = SortingLayers::kTutorial;
    canvasObject->AddComponent<Tutorialccanvas>();
    RectTransform::Of(canvasObject->CreateChild("Root"))->Stretch();
    auto* manager = o->AddComponent<TutorialManager>();
    manager->tutorials = {LevelTutorial<TutorialLevel0>("TutorialLevel0", TutorialID::LEVEL0),
                          LevelTutorial<TutorialLevel1>("TutorialLevel1", TutorialID::LEVEL1),
                          UseWeaponTutorial()};
    return o;
}

void TutorialManager::Register() {
    Templates::RegisterBuilder(TypeName::Of<TutorialManager>(), BuildTemplate);
}
