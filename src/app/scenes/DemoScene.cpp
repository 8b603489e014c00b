/*
 * Builds the demo's picture from sprites, shapes, labels, particles and looping tweens, then lets
 * the registered parts add their own corners. Static DemoPart objects put their builders into one
 * shared list during static initialisation, and BuildDemoScene runs that list last, once the
 * camera and the base picture exist. AddSprite and AddLabel create an object, place it and return
 * its renderer, so the caller can still change the tint, flip or font style.
 */
#include "DemoScene.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraTweens.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace app {

using namespace platform;

namespace {

// The list lives inside a function so that it is built on first use: DemoPart objects in other
// source files register during static initialisation, whose order between files is not fixed, and
// a plain global might not exist yet.
std::vector<std::pair<std::string, DemoPartBuilder>>& Parts() {
    static std::vector<std::pair<std::string, DemoPartBuilder>> parts;
    return parts;
}

SpriteRenderer* AddSprite(Scene& scene, const char* name, Sprite sprite, Vector3 at, int order) {
    Object* o = scene.Create(name);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

// Order 10 draws the labels over the base scene's sprites, whose orders end at 5 with the coin.
TextRenderer* AddLabel(Scene& scene, const char* name, const char* text, Vector3 at, float size,
                       Color color, float outline) {
    Object* o = scene.Create(name);
    o->transform().localPosition = at;
    auto* t = o->AddComponent<TextRenderer>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->outlineWidth = outline;
    t->outlineColor = Color::FromHex(0x2a1a12);
    t->sortingOrder = 10;
    return t;
}

// The foot is fixed at -3.4, so the top is -3.4 + height: 2.8 gives -0.6 and 4.2 gives 0.8, the
// heights at which BuildDemoScene stands the hero and the enemy. Change a height and the figure
// and its label must move too.
void AddTower(Scene& scene, const char* name, float x, float height) {
    // Pivot at the bottom centre, so the tower stands on the ground at any height.
    Sprite block = Sprites::Load("sprites/demo/tower_block", 128, {0.5f, 0}, {24, 24, 24, 24});
    SpriteRenderer* r = AddSprite(scene, name, block, {x, -3.4f, 0}, 0);
    // Sliced drawing keeps the borders given to Load undistorted while the middle stretches to the
    // height.
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {1.4f, height};
}

// As a child of the coin the emitter bobs along with it. Particles live up to 0.9 s and the burst
// repeats after 0.8 s, so the sparkle has no gap.
ParticleSystem* AddSparkles(Object* parent) {
    Object* o = parent->CreateChild("Sparkles");
    auto* p = o->AddComponent<ParticleSystem>();
    p->looping = true;
    p->duration = 0.8f;
    p->burstCount = 8;
    p->rateOverTime = 6;
    p->startLifetime = {0.5f, 0.9f};
    p->startSpeed = {0.6f, 1.4f};
    p->gravity = {0, -1};
    p->startSize = {0.14f, 0.26f};
    p->endSizeFactor = 0.3f;
    p->startColor = Color::FromHex(0xfff3b0);
    p->endColor = Color::FromHex(0xffe066, 0);
    p->sortingOrder = 4;  // behind the coin, so it stays crisp
    return p;
}

ParticleSystem* AddDust(Scene& scene, Vector3 at) {
    Object* o = scene.Create("Dust");
    o->transform().localPosition = at;
    auto* p = o->AddComponent<ParticleSystem>();
    // One burst every two seconds, like a block landing.
    p->looping = true;
    // The longest-lived particle lasts 1.2 s, so a puff has gone before the next burst at 2 s.
    p->duration = 2;
    p->burstCount = 20;
    p->rateOverTime = 0;
    p->emitterSize = {1.2f, 0.1f};
    p->startLifetime = {0.6f, 1.2f};
    p->startSpeed = {0.5f, 1.5f};
    p->spread = 140;
    p->gravity = {0, -0.5f};
    p->drag = 1.5f;
    p->startSize = {0.15f, 0.3f};
    p->endSizeFactor = 1.8f;
    p->startColor = Color::FromHex(0xd9c29a, 0.8f);
    p->endColor = Color::FromHex(0xd9c29a, 0);
    p->sortingOrder = 4;
    return p;
}

}  // namespace

// Only stores the builder, because no scene exists yet when the static parts are constructed.
DemoPart::DemoPart(const char* name, DemoPartBuilder build) {
    Parts().emplace_back(name, std::move(build));
}

void BuildDemoScene(Scene& scene) {
    Object* camObject = scene.Create("Main Camera");
    camObject->tag = "MainCamera";
    camObject->transform().localPosition = {0, 0, -10};
    auto* camera = camObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::FromHex(0x7cc8f2);
    CameraTweens::OrthoSize(*camera, 5.3f, 3).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // Far things first: the clouds sit behind everything by depth.
    AddSprite(scene, "Cloud", Sprites::Load("sprites/demo/cloud", 100), {-1.4f, 2.6f, 5}, 0);
    AddSprite(scene, "Cloud", Sprites::Load("sprites/demo/cloud", 140), {1.7f, 1.6f, 5}, 0);

    Object* sun = scene.Create("Sun");
    sun->transform().localPosition = {2.0f, 3.3f, 4};
    auto* sunShape = sun->AddComponent<ShapeRenderer>();
    sunShape->radius = 0.55f;
    sunShape->color = Color::FromHex(0xffd84a);
    sunShape->outlineWidth = 0.08f;
    sunShape->outlineColor = Color::FromHex(0xe09a20);
    sunShape->sortingOrder = -1;

    Object* ground = scene.Create("Ground");
    // Half of the 2.4 height above -4.6 is -3.4, the towers' foot. Order 1 draws the ground's edge
    // over the towers at order 0.
    ground->transform().localPosition = {0, -4.6f, 0};
    auto* groundShape = ground->AddComponent<ShapeRenderer>();
    groundShape->shape = ShapeKind::RoundedRect;
    groundShape->size = {7, 2.4f};
    groundShape->cornerRadius = 0.3f;
    groundShape->color = Color::FromHex(0x6cc04a);
    groundShape->outlineWidth = 0.1f;
    groundShape->outlineColor = Color::FromHex(0x2b4d1c);
    groundShape->sortingOrder = 1;

    AddTower(scene, "Hero Tower", -1.5f, 2.8f);
    AddTower(scene, "Enemy Tower", 1.4f, 4.2f);

    Sprite head = Sprites::Load("sprites/demo/hero_head", 128, {0.5f, 0});
    AddSprite(scene, "Hero", head, {-1.5f, -0.6f, 0}, 2);
    SpriteRenderer* enemy = AddSprite(scene, "Enemy", head, {1.4f, 0.8f, 0}, 2);
    enemy->color = Color::FromHex(0xff9a8a);
    enemy->flipX = true;
    AddLabel(scene, "Hero Power", "12", {-1.5f, 0.75f, 0}, 0.55f, Color::White(), 0.06f);
    AddLabel(scene, "Enemy Power", "8", {1.4f, 2.15f, 0}, 0.55f, Color::FromHex(0xffe26b), 0.06f);

    SpriteRenderer* coin =
        AddSprite(scene, "Coin", Sprites::Load("sprites/demo/coin", 160), {0, 2.0f, 0}, 5);
    // Rises from 2.0 to 2.5 in 0.9 s and returns the same way, a bob of 1.8 s without end.
    Tweens::LocalMoveY(coin->transform(), 2.5f, 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    AddSparkles(coin->gameObject());
    AddDust(scene, {1.4f, -3.4f, 0});

    AddLabel(scene, "Title", "Towerkin", {0, 4.2f, 0}, 0.7f, Color::White(), 0.07f);
    TextRenderer* sub = AddLabel(scene, "Subtitle", "platform demo", {0, 3.55f, 0}, 0.3f,
                                 Color::FromHex(0x1b3a5c), 0);
    sub->fontStyle = FontStyle::Regular;

    // Parts from different source files may come in any order, so a part can rely on the base
    // scene but not on another part. An empty builder is skipped, as calling an empty
    // std::function throws.
    for (auto& [name, build] : Parts())
        if (build) build(scene);
}

}  // namespace app
