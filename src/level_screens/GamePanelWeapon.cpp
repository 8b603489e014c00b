/*
 * Offers one randomly drawn weapon for a rewarded video and hands it to the hero. Refresh, run at
 * start and on level loads heard while enabled, decides whether the block shows and draws the
 * weapon. A press leads through the video to OnAdResult, which hides the block, and on to
 * FlyToHero, which gives the weapon when its icon arrives. GetCharData makes its own draw from the
 * same list and leaves the offered weapon alone.
 */
#include "level_screens/GamePanelWeapon.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/GamePlayManager.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "meta/collection/CollectionController.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprites.h"
#include "platform/screen/RectTransform.h"
#include "platform/time/Random.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using platform::Object;
using platform::RectTransform;
using platform::Vector2;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// Gives an empty sprite when the kind has no template or the template names no icon.
platform::Sprite IconOf(CharID kind) {
    CharBase* templ = PieceFactory::TemplateOf(kind);
    return templ && !templ->Icon().empty() ? platform::Sprites::Load(templ->Icon())
                                           : platform::Sprite();
}

}  // namespace

std::vector<CharID> GamePanelWeapon::DefaultWeapons() {
    using enum CharID;
    return {W_Kiem1, W_Kiem2, W_Dao1, W_Dao2, W_Riu1, W_Riu2, W_Bua1, W_Bua2};
}

// The component sits on the outer object and only the inner Block is switched off. Were it on
// Block, hiding would disable the component, and OnDisable would drop the LoadLevel listener that
// brings the offer back.
Object* GamePanelWeapon::BuildBlock(Object* parent) {
    Object* root = parent->CreateChild("Weapon");
    RectTransform::Of(root)->SetSizeDelta({Palette::HUD_BUTTON, Palette::HUD_BUTTON});
    Object* block = root->CreateChild("Block");
    RectTransform::Of(block)->Stretch();
    platform::Button* button = ScreenKit::AddPictureButton(
        block, "Button", "sprites/ui/button_round_green", "sprites/icons/W_Kiem1",
        {Palette::HUD_BUTTON, Palette::HUD_BUTTON}, {0.5f, 0.5f}, {}, nullptr);
    ScreenKit::AddAdBadge(button->gameObject());
    root->AddComponent<GamePanelWeapon>();
    return root;
}

CharData GamePanelWeapon::GetCharData() const {
    if (lstWeapon.empty()) return CharData(DefaultWeapons().front(), OFFER_POWER);
    // The upper bound is taken as exclusive: with the eight default kinds the index runs from 0 to
    // 7.
    int index = platform::Random::Range(0, static_cast<int>(lstWeapon.size()));
    return CharData(lstWeapon[index], OFFER_POWER);
}

CharData GamePanelWeapon::GetCharDataOf(const GamePanelWeapon* bar) {
    if (bar) return bar->GetCharData();
    // Built once, on the first call without a bar; only its default weapon list is used.
    static const GamePanelWeapon fallback;
    return fallback.GetCharData();
}

bool GamePanelWeapon::Offered() const {
    platform::Transform* block = obj.Get(this);
    return block && block->gameObject()->activeSelf();
}

void GamePanelWeapon::Awake() {
    platform::Ref<GamePanelWeapon> self(this);
    ScreenKit::OnClick(this, btnWeapon, &GamePanelWeapon::OnWeaponButton);
}

void GamePanelWeapon::Start() {
    Refresh();
}

void GamePanelWeapon::OnEnable() {
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &GamePanelWeapon::OnLoadLevel);
}

void GamePanelWeapon::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &GamePanelWeapon::OnLoadLevel);
}

void GamePanelWeapon::OnLoadLevel(const EventKey::LoadLevel& /*e*/) {
    Refresh();
}

void GamePanelWeapon::Refresh() {
    PlayerData* player = LevelServices::Player();
    // Saved level 3 keeps the block hidden and 4 shows it; without player data it stays hidden.
    bool shown = player && player->Level > SHOWN_AFTER_LEVEL;
    if (platform::Transform* block = obj.Get(this)) block->gameObject()->SetActive(shown);
    if (lstWeapon.empty()) return;
    weapon = lstWeapon[platform::Random::Range(0, static_cast<int>(lstWeapon.size()))];
    if (platform::Image* image = icon.Get(this)) image->overrideSprite = IconOf(weapon);
}

void GamePanelWeapon::OnWeaponButton() {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    HeroMain* hero = manager ? manager->Hero() : nullptr;
    // Tested before the video starts, so the player is not asked to watch one while the hero is
    // busy or absent.
    if (!hero || hero->STTHero() != HeroMain::Status::IDLE) {
        LevelServices::Notify("Hero is attacking");
        return;
    }
    platform::Ref<GamePanelWeapon> self(this);
    LevelServices::ShowRewarded(
        [self](bool paid) {
            if (self) self->OnAdResult(paid);
        },
        GameEvent::Create("rewarded_video").Add("placement", "ButtonWeapon"), "ButtonWeapon");
}

void GamePanelWeapon::OnAdResult(bool paid) {
    if (!paid) {
        LevelServices::Notify("Ads are not ready");
        return;
    }
    // Hidden before the flight, so one offer cannot be taken twice. An unpaid video leaves the
    // block up for another try.
    if (platform::Transform* block = obj.Get(this)) block->gameObject()->SetActive(false);
    FlyToHero();
}

void GamePanelWeapon::FlyToHero() {
    GamePlayManager* manager = SceneLookup::Find<GamePlayManager>();
    platform::Ref<HeroMain> hero(manager ? manager->Hero() : nullptr);
    // Copied now, because a level load during the flight makes Refresh draw another weapon.
    CharID kind = weapon;
    // The hero takes the weapon with his level's starting power, not his running number.
    auto arrive = [hero, kind] {
        HeroMain* h = hero.Get();
        // If the hero is gone on arrival, or the kind has no Weapon template, nothing is given.
        if (auto* w = dynamic_cast<Weapon*>(PieceFactory::TemplateOf(kind)); h && w)
            h->GetWeapon(w, h->Power());
    };
    // The icon flies from this block to the hero's screen point; without a way to fly it he
    // takes the weapon at once.
    CollectionController* flights = SceneLookup::Find<CollectionController>();
    platform::Camera* camera = platform::Camera::main();
    if (!flights || !camera || !hero) {
        arrive();
        return;
    }
    // The flight runs in screen coordinates: the block's are at hand, while the hero's world
    // position goes through the camera. The outer object serves as the start, since Block is
    // already hidden.
    Vector2 from = RectTransform::Of(gameObject())->ScreenPosition();
    platform::Vector3 to = camera->WorldToScreen(hero->transform().GetPosition());
    flights->StartCollection(IconOf(kind), {from.x, from.y, 0}, {to.x, to.y, 0}, arrive, 1);
}
