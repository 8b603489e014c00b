/*
 * Pays a reward and shows it as a rising, fading label. Active fills in the label, starts its
 * tween and calls Pay, which also works without a label. Pay hands the reward to a collection
 * flight, or settles it at once when no flight can be made. The two then end separately: the tween
 * destroys the label, and the landing adds the item.
 */
#include "level/CoinChest.h"

#include <fmt/format.h>

#include "foundation/singleton/SceneLookup.h"
#include "level/LevelServices.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/tween/Tweens.h"

void CoinChest::Pay(const ItemStack& reward, platform::Vector3 from) {
    // Holds nothing of the scene: a flight still in the air when the level is left lands and
    // pays all the same (the flights outlive scene changes).
    auto landed = [reward] {
        // The player is looked up on landing rather than captured, so the reward goes to the
        // record that is live then; with none, it is dropped and nothing is saved.
        PlayerData* player = LevelServices::Player();
        if (!player) return;
        player->AddItem(reward);
        LevelServices::SaveProgress();
    };
    CollectionController* flights = SceneLookup::Find<CollectionController>();
    platform::Camera* camera = platform::Camera::main();
    // An amount of zero or less skips the flight but still passes through AddItem and a save.
    if (!flights || !camera || reward.Amount() <= 0) {
        landed();
        return;
    }
    platform::Vector3 screen = camera->WorldToScreen(from);
    flights->StartCollection(reward, {screen.x, screen.y, 0}, landed);
}

void CoinChest::Active(ItemStack reward_) {
    reward = reward_;
    platform::SpriteRenderer* icon = sprite.Get(this);
    platform::TextRenderer* label = text.Get(this);
    if (icon)
        icon->sprite = platform::Sprites::Load(reward.ItemID() == ItemID::KEY
                                                   ? "sprites/icons/items/KEY.svg"
                                                   : "sprites/icons/items/COIN.svg");
    if (label) label->SetText(fmt::format("+{}", reward.Amount()));
    // An older fade must not go on writing the same colours and position beside the new one.
    tween.Kill();
    platform::Color spriteColor = icon ? icon->color : platform::Color::White();
    platform::Color textColor = label ? label->color : platform::Color::White();
    platform::Vector3 start = transform().localPosition;
    platform::Ref<CoinChest> self(this);
    // A timeDisable of zero or less becomes one second, which also keeps the division by total
    // below from dividing by zero.
    float total = timeDisable > 0 ? timeDisable : 1;
    tween = platform::Tweens::Float(
                this, 0, total, total,
                [self, spriteColor, textColor, start, total](float v) {
                    if (!self) return;
                    // v is elapsed seconds, not a share of the fade: with total 2 and speed 1, v =
                    // 0.5 gives a = 0.75 and a rise of 0.5 units. The factor scales the starting
                    // alpha, so a half-transparent icon does not jump to opaque.
                    float a = platform::Mathf::Clamp01((total - v) / total);
                    if (auto* i = self->sprite.Get(self.Get()))
                        i->color = {spriteColor.r, spriteColor.g, spriteColor.b, spriteColor.a * a};
                    if (auto* t = self->text.Get(self.Get()))
                        t->color = {textColor.r, textColor.g, textColor.b, textColor.a * a};
                    self->transform().localPosition =
                        start + platform::Vector3(0, v * self->speed, 0);
                })
                .OnComplete([self]() {
                    if (self) platform::Object::Destroy(self->gameObject());
                });
    Pay(reward, transform().GetPosition());
}

void CoinChest::OnDisable() {
    // This stops only the rise and fade. The payment begun by Active captures nothing of the label
    // and is not cancelled here.
    tween.Kill();
}

platform::Object* CoinChest::BuildTemplate() {
    platform::Object* root = platform::Templates::Create(TEMPLATE_NAME);
    root->AddComponent<CoinChest>();
    // The child names must match the "sprite" and "text" lookups in the class, or Active finds no
    // icon or number to fill in.
    platform::Object* icon = root->CreateChild("sprite");
    icon->transform().localPosition = platform::Vector3(-0.5f, 0, 0);
    icon->transform().localScale = platform::Vector3(0.6f, 0.6f, 1);
    icon->AddComponent<platform::SpriteRenderer>()->sortingOrder = 200;
    platform::Object* label = root->CreateChild("text");
    label->transform().localPosition = platform::Vector3(0.4f, 0, 0);
    auto* text = label->AddComponent<platform::TextRenderer>();
    text->fontSize = 0.7f;
    text->outlineWidth = 0.06f;
    text->sortingOrder = 200;
    return root;
}
