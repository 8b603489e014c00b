// The demo hero in the demo scene: one copy between the towers cycling its animations (thrown
// as a ragdoll with Space, back on its feet once it rests), one running along the front with
// its ghost trail on, and one drawn inside a canvas panel.
#include <array>
#include <cmath>

#include "DemoScene.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/TextRenderer.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/CanvasGroup.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/screen/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace app {

using namespace platform;

namespace {

constexpr float GROUND_TOP = -3.4f;  // the top of the demo's ground strip
constexpr const char* FIGURE = "demo_hero";

struct Clip {
    const char* name;
    bool loop;
    float seconds;  // how long it is shown
};
constexpr std::array<Clip, 6> CLIPS{{{"idle", true, 2.4f},
                                     {"run", true, 1.8f},
                                     {"attack", false, 1.2f},
                                     {"hit", false, 0.8f},
                                     {"win", true, 2.0f},
                                     {"lose", false, 1.6f}}};

// Plays the clips in turn, names the one playing, and throws the figure on Space.
class FigureShowcase : public Cloneable<FigureShowcase> {
public:
    Ref<TextRenderer> caption;
    Vector2 throwAcceleration{-300, 520};

    void Start() override { Play(0); }

    void Update() override {
        auto* ragdoll = GetComponent<SkeletonRagdoll>();
        if (Input::GetKeyDown(KeyCode::Space) && ragdoll && !ragdoll->isActive()) {
            ragdoll->Throw(throwAcceleration);
            ragdoll->ragdoll()->onRest = [this] { StandUp(); };
            if (caption) caption->text = "ragdoll";
        }
        if (ragdoll && ragdoll->isActive()) return;
        shownFor_ += Time::deltaTime();
        if (shownFor_ >= CLIPS[clip_].seconds) Play((clip_ + 1) % CLIPS.size());
    }

private:
    void Play(size_t index) {
        clip_ = index;
        shownFor_ = 0;
        GetComponent<SkeletonAnimation>()->SetAnimation(0, CLIPS[index].name, CLIPS[index].loop);
        if (caption) caption->text = CLIPS[index].name;
    }

    // Once the thrown figure rests: a short wait, then it fades back in where it stood.
    void StandUp() {
        Ref<FigureShowcase> self(this);
        Tweens::DelayedCall(0.6f, [self] {
            if (!self) return;
            self->GetComponent<SkeletonRagdoll>()->Remove();
            auto* figure = self->GetComponent<SkeletonAnimation>();
            // Tied to the figure, so it dies with it.
            Tweens::Float(figure, 0, 1, 0.35f, [figure](float a) { figure->SetOpacity(a); });
            self->Play(0);
        });
    }

    size_t clip_ = 0;
    float shownFor_ = 0;
};

// Runs to and fro along the front of the ground, facing where it goes.
class FigureRunner : public Cloneable<FigureRunner> {
public:
    float halfWidth = 1.6f;
    float centerX = 0.6f;
    float speed = 0.7f;  // radians of the sway a second

    void Update() override {
        phase_ += Time::deltaTime() * speed;
        Transform& t = transform();
        t.localPosition.x = centerX + halfWidth * std::sin(phase_);
        float facing = std::cos(phase_) >= 0 ? 1.f : -1.f;
        t.localScale.x = facing * std::fabs(t.localScale.y);
    }

private:
    float phase_ = 0;
};

SkeletonAnimation* AddFigure(Scene& scene, const char* name, Vector3 at, float scale, int order) {
    Object* o = scene.Create(name);
    o->transform().localPosition = at;
    o->transform().localScale = {scale, scale, 1};
    auto* figure = o->AddComponent<SkeletonAnimation>();
    figure->skeletonName = FIGURE;
    o->AddComponent<SkeletonRenderer>()->sortingOrder = order;
    return figure;
}

TextRenderer* AddCaption(Scene& scene, const char* name, Vector3 at) {
    Object* o = scene.Create(name);
    o->transform().localPosition = at;
    auto* t = o->AddComponent<TextRenderer>();
    t->fontSize = 0.26f;
    t->color = Color::White();
    t->outlineColor = Color::FromHex(0x2a1a12);
    t->outlineWidth = 0.04f;
    t->sortingOrder = 10;
    return t;
}

void BuildShowcase(Scene& scene) {
    Physics2D::SetGroundHeight(GROUND_TOP);
    SkeletonAnimation* hero = AddFigure(scene, "Demo Hero", {-0.05f, GROUND_TOP, 0}, 0.85f, 6);
    hero->initialSkin = "Skin_1";
    hero->gameObject()->AddComponent<SkeletonRagdoll>();
    auto* showcase = hero->gameObject()->AddComponent<FigureShowcase>();
    showcase->caption = AddCaption(scene, "Demo Hero Caption", {-0.05f, GROUND_TOP - 0.35f, 0});
    AddCaption(scene, "Demo Hint", {0, -4.75f, 0})->text = "Space: ragdoll";

    SkeletonAnimation* runner = AddFigure(scene, "Ghost Runner", {0.6f, -4.55f, 0}, 0.6f, 7);
    runner->initialAnimation = "run";
    runner->ghost.SetEnabled(true);
    runner->ghost.maxGhosts = 5;
    runner->ghost.spawnInterval = 0.06f;
    runner->ghost.lifetime = 0.3f;
    runner->ghost.color = Color::FromHex(0xbfe8ff, 0.55f);
    runner->gameObject()->AddComponent<FigureRunner>();
}

// A small panel on an overlay canvas, its figure fitted to the panel and faded with the
// panel's canvas group.
void BuildPanel(Scene& scene) {
    Object* canvasObject = scene.Create("Figure Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = 20;

    Object* panel = canvasObject->CreateChild("Figure Panel");
    RectTransform* panelRect = RectTransform::Of(panel);
    panelRect->SetAnchors({0, 1}, {0, 1});
    panelRect->SetPivot({0, 1});
    panelRect->SetSizeDelta({300, 360});
    panelRect->SetAnchoredPosition({24, -330});
    auto* back = panel->AddComponent<Image>();
    back->color = Color::FromHex(0x1b3a5c, 0.55f);
    panel->AddComponent<CanvasGroup>()->alpha = 0.95f;

    Object* figureObject = panel->CreateChild("Panel Hero");
    RectTransform* figureRect = RectTransform::Of(figureObject);
    figureRect->SetPivot({0.5f, 0});  // the fitted figure stands on the bottom edge
    figureRect->SetAnchors({0, 0}, {1, 1});
    figureRect->SetOffsetMin({16, 64});    // above the caption
    figureRect->SetOffsetMax({-16, -96});  // room for a raised sword
    auto* figure = figureObject->AddComponent<SkeletonAnimation>();
    figure->skeletonName = FIGURE;
    figure->initialAnimation = "win";
    auto* graphic = figureObject->AddComponent<SkeletonGraphic>();
    graphic->sizing = SkeletonGraphic::Sizing::Fit;
    graphic->raycastTarget = false;

    Object* label = panel->CreateChild("Panel Caption");
    RectTransform* labelRect = RectTransform::Of(label);
    labelRect->SetPivot({0.5f, 0});
    labelRect->SetAnchors({0, 0}, {1, 0});
    labelRect->SetSizeDelta({0, 52});
    labelRect->SetAnchoredPosition({0, 6});
    auto* text = label->AddComponent<Text>();
    text->SetText("in a canvas");
    text->fontSize = 34;
    text->alignment = TextAlign::MiddleCenter;
    text->color = Color::White();
    text->raycastTarget = false;
}

static DemoPart part("figure", [](Scene& scene) {
    BuildShowcase(scene);
    BuildPanel(scene);
});

}  // namespace

}  // namespace app
