/*
 * Builds the three castle characters from one recipe and keeps them in the template store. Build
 * puts the touch box, figure, smoke and behaviour components together, and Register ties it to the
 * three names with their type and skeleton. Get registers first, so a caller needs no setup of its
 * own, and then hands out the character component of the stored template.
 */
#include "meta/castle/CastleCharacterTemplates.h"

#include "level/HeroSpine.h"
#include "meta/castle/CastleCharacter.h"
#include "meta/castle/CastleCharacterMove.h"
#include "meta/castle/CastleLayers.h"
#include "meta/castle/CastleMainSkin.h"
#include "platform/core/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/ParticleSetup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRenderer.h"

namespace CastleCharacterTemplates {

namespace {

// Over the rooms, their locks and price tags, so a carried character is never hidden.
constexpr int FIGURE_ORDER = 50;
// Above FIGURE_ORDER, so the puff is drawn in front of the figure that lands in it.
constexpr int SMOKE_ORDER = 55;

// The child names "display" and "smoke" must match the ones CastleCharacterMove gives its child
// references; renaming one here alone would leave the drop without its figure or its puff.
platform::Object* Build(const char* name, CastleCharacterType type, const char* figureName) {
    platform::Object* root = platform::Templates::Create(name);
    root->layer = CastleLayers::CHARACTER;
    if (type == CastleCharacterType::GIRL) root->tag = CastleCharacter::TAG_GIRL;
    auto* touch = root->AddComponent<platform::BoxCollider2D>();
    touch->isTrigger = true;
    touch->size = {TOUCH_WIDTH, TOUCH_HEIGHT};
    // The box is centred half its height above the origin: 2.8 / 2 = 1.4, so it reaches from the
    // feet at 0 up to 2.8.
    touch->offset = {0, TOUCH_HEIGHT / 2};

    platform::Object* shown = root->CreateChild("display");
    shown->transform().localScale = {FIGURE_SCALE, FIGURE_SCALE, 1};
    auto* figure = shown->AddComponent<platform::SkeletonAnimation>();
    figure->skeletonName = figureName;
    figure->initialAnimation = "idle";
    shown->AddComponent<platform::SkeletonRenderer>()->sortingOrder = FIGURE_ORDER;
    // After the figure: the animation component finds it on its object.
    if (type == CastleCharacterType::MAIN)
        shown->AddComponent<HeroSpine>();
    else
        shown->AddComponent<SpineBase>();

    platform::Object* puff = root->CreateChild("smoke");
    auto* particles = puff->AddComponent<platform::ParticleSystem>();
    platform::ParticleSetup::Apply(*particles, "effects/smoke");
    // Set after Apply, so these two values hold whatever the effect's setup wrote. The puff must
    // not play on its own: Land starts it.
    particles->playOnAwake = false;
    particles->sortingOrder = SMOKE_ORDER;

    auto* character = root->AddComponent<CastleCharacter>();
    character->characterType = type;
    root->AddComponent<CastleCharacterMove>();
    // Only the hero's figure carries the HeroSpine that this component dresses.
    if (type == CastleCharacterType::MAIN) root->AddComponent<CastleMainSkin>();
    return root;
}

}  // namespace

void Register() {
    // The three names are registered together, so finding the first one stands for the whole set.
    if (platform::Templates::Has(MAIN)) return;
    platform::Templates::RegisterBuilder(
        MAIN, [] { return Build(MAIN, CastleCharacterType::MAIN, "hero"); });
    platform::Templates::RegisterBuilder(
        GIRL, [] { return Build(GIRL, CastleCharacterType::GIRL, "castle_girl"); });
    platform::Templates::RegisterBuilder(
        BOY, [] { return Build(BOY, CastleCharacterType::BOY, "castle_boy"); });
}

CastleCharacter* Get(const char* name) {
    Register();
    platform::Object* t = platform::Templates::Get(name);
    return t ? t->GetComponent<CastleCharacter>() : nullptr;
}

}  // namespace CastleCharacterTemplates
