/*
 * Runs the hero's turn on a floor as a chain of callbacks. AffterTourch settles him there,
 * HandleFloor takes the faced piece, and ActionDetail picks the action by the piece's type. When
 * the action calls back, the piece is removed and AfferHandleChar goes on to the next one, stops,
 * or reports the floor clear. status ties the steps together: ACTION while a piece is dealt with,
 * IDLE after it, and DIE, set by AddPower, breaks the chain. Callbacks hold Refs and test them,
 * since the hero or a piece may be gone when they run.
 */
#include "level/HeroMain.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/events/EventKey.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/CharCodition.h"
#include "level/CharWin.h"
#include "level/ChestBonus.h"
#include "level/Companion.h"
#include "level/EnemyNormal.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/Harmful.h"
#include "level/HeroAttack.h"
#include "level/HeroHand.h"
#include "level/HeroMove.h"
#include "level/HeroRagdoll.h"
#include "level/HeroSound.h"
#include "level/HeroSpine.h"
#include "level/HeroTourch.h"
#include "level/LevelServices.h"
#include "level/NumberInView.h"
#include "level/PieceFactory.h"
#include "level/TrapPower.h"
#include "level/Weapon.h"
#include "meta/settings/SoundManager.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/tween/Tweens.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {
// May be null when the scene has no manager, so each caller tests the result.
GamePlayManager* Manager() {
    return SceneLookup::Find<GamePlayManager>();
}
}  // namespace

// ---- start ----

void HeroMain::Show(int power_, FloorBase* floor) {
    CharBase::Show(power_, floor);
    // Cur_Power is the real number and shownPower the one on the label; they start equal, so there
    // is nothing to count. Both must be set before Dress, which writes shownPower on the label.
    Cur_Power = power_;
    shownPower = power_;
    Dress();
}

// Starts from the saved player data and lets the manager, if there is one, replace it with the
// look of this run. An armor that is not found or has no name leaves lstSkin as it was.
void HeroMain::Dress() {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    // The level's look: what the player wears, or the trial skin of this run.
    GamePlayManager::HeroLook look{data->PlayerData().SkinID, data->PlayerData().ArmorID};
    if (GamePlayManager* manager = Manager()) look = manager->WornLook();
    ApplySkinColor(look.skin);
    for (const ArmorItemData& armor : data->LstItemArmor())
        if (armor.ItemID() == look.armor && !armor.NameArmor().empty())
            lstSkin = {armor.NameArmor()};
    if (HeroSpine* s = Hr_Spine()) s->SetSkin(lstSkin);
}

void HeroMain::ApplySkinColor(::ItemID skinID) {
    DataManager* data = SceneLookup::Find<DataManager>();
    if (!data) return;
    for (const SkinItemData& skinItem : data->LstItemSkin()) {
        if (skinItem.ItemID() != skinID) continue;
        skinColor = skinItem.Color();
        if (HeroSpine* s = Hr_Spine()) s->SetSkinByColor(skinColor);
        // Uses shownPower and not Cur_Power, so a skin change in the middle of a count recolours
        // the number without making it jump.
        SetLabel(fmt::format("{}", shownPower), skinColor);
        return;
    }
}

void HeroMain::OnSkinChange(const EventKey::EventSkinChange& e) {
    ApplySkinColor(e.IDAfter);
}

void HeroMain::OnEnable() {
    EventDispatcher::AddListener<EventKey::EventSkinChange>(this, &HeroMain::OnSkinChange);
}

// Drops everything he carries and makes him idle, but leaves the power alone, which Show sets. The
// weapon is cleared before PlayIdle because the idle pose depends on the weapon in hand.
void HeroMain::SetUpDefault() {
    tween.Kill();
    lstItem.clear();
    status = Status::IDLE;
    Weapon = ::CharID::NONE;
    Weapon_II = ::CharID::NONE;
    LstWeaponBag.clear();
    PlayIdle();
}

void HeroMain::PlayIdle() {
    if (HeroSpine* s = Hr_Spine())
        s->DOAnimIdle(0, true);
    else
        SetAnim(0, animIdle, true);
}

// Null when there is no spine or it is not a HeroSpine. The actions then skip the pose and run
// their next step directly, so a hero without one can still play through a floor.
HeroSpine* HeroMain::Hr_Spine() const {
    return dynamic_cast<HeroSpine*>(Spine());
}
HeroSound* HeroMain::Hr_Sound() const {
    return GetComponent<HeroSound>();
}
HeroAttack* HeroMain::Hr_Attack() const {
    return GetComponent<HeroAttack>();
}
HeroRagdoll* HeroMain::Hr_Ragdoll() const {
    return GetComponent<HeroRagdoll>();
}

SpineBase* HeroMain::AddSpine(platform::Object* shown) {
    return shown->AddComponent<HeroSpine>();
}

// Most companions sit on the hero's own object, but HeroSpine belongs on the display object, so
// BuildDisplay has to come before it.
void HeroMain::ReadMore(const platform::JsonValue& json, std::string_view source) {
    ReadVector3(json, "spaceTarget", spaceTarget);
    ReadVector3(json, "spaceTargetE", spaceTargetE);
    platform::Object* self = gameObject();
    AddCompanion<HeroTourch>(self, json, "HeroTourch", source);
    AddCompanion<HeroMove>(self, json, "HeroMove", source);
    AddCompanion<HeroHand>(self, json, "HeroHand", source);
    auto* attack = AddCompanion<HeroAttack>(self, json, "HeroAttack", source);
    // forceUp is taken from the companion's own block, and only if that block is an object;
    // otherwise the value already in HeroAttack is kept.
    if (auto it = json.find("HeroAttack"); it != json.end() && it->is_object())
        ReadVector3(*it, "forceUp", attack->forceUp);
    AddCompanion<HeroSound>(self, json, "HeroSound", source);
    AddCompanion<HeroRagdoll>(self, json, "HeroRagdoll", source);
    self->AddComponent<NumberInView>();
    // The figure and its animation set, so their names can be read now.
    BuildDisplay();
    platform::Object* shown = display.Get(this);
    if (shown) AddCompanion<HeroSpine>(shown, json, "HeroSpine", source);
    // The skeleton ragdoll is added only for a hero with a figure, as it has no skeleton to work
    // on otherwise.
    if (shown && !figure.empty()) shown->AddComponent<platform::SkeletonRagdoll>();
}

bool HeroMain::IsHeroHolder() const {
    HeroTourch* touch = GetComponent<HeroTourch>();
    return touch && touch->IsBeingHold();
}

// ---- input to resolution ----

void HeroMain::AffterTourch(FloorEnemy* floorEnemy) {
    platform::Ref<HeroMain> self(this);
    FloorBase* current = Floor.Get();
    // For a new floor, the old one hears that he leaves before Floor is changed, and the pieces
    // are dealt with only when HeroComeIn calls back.
    if (floorEnemy && floorEnemy != current) {
        if (current) current->HeroComeOut();
        Floor = floorEnemy;
        floorEnemy->HeroComeIn(
            this,
            [self]() {
                if (self) self->HandleFloor();
            },
            true);
        return;
    }
    if (!current) return;
    // Dropped on the floor he already stands on, he is put in place and then deals with its
    // pieces. Dropped on no floor, he is only put back, and no action follows.
    if (floorEnemy) {
        current->SetUpHeroPosition(this, [self]() {
            if (self) self->HandleFloor();
        });
        return;
    }
    current->SetUpHeroPosition(this, nullptr);
}

void HeroMain::HandleFloor() {
    auto* floorE = dynamic_cast<FloorEnemy*>(Floor.Get());
    // A floor of another type has no pieces to deal with here, so the turn ends at once.
    if (!floorE) return;
    platform::Ref<HeroMain> self(this);
    platform::Ref<FloorEnemy> floorRef(floorE);
    HandleCharFace(floorE, [self, floorRef]() {
        if (self && floorRef) self->AfferHandleChar(floorRef.Get());
    });
}

// Deals with the one piece he faces. With none, the callback runs at once and status is untouched,
// so AfferHandleChar still gets to report an empty floor as clear.
void HeroMain::HandleCharFace(FloorEnemy* floorE, std::function<void()> callback) {
    CharBase* face = floorE ? floorE->CharFace() : nullptr;
    if (!face) {
        if (callback) callback();
        return;
    }
    status = Status::ACTION;
    lastCharBase = face;
    // The piece may be destroyed while it is dealt with: keep what the end needs.
    ::CharID faceId = face->CharID();
    platform::Ref<HeroMain> self(this);
    platform::Ref<FloorEnemy> floorRef(floorE);
    CharBase* faceRaw = face;
    ActionDetail(face, [self, floorRef, faceRaw, faceId, callback]() {
        // Goes on only if the action is still running. When a trap takes his power to 0, AddPower
        // has already set DIE, so the removal, the quest event and the next piece are all skipped.
        if (!self || self->status != Status::ACTION) return;
        if (FloorEnemy* f = floorRef.Get()) f->RemoveChase(faceRaw);
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::QUESTCHAR, 1, faceId));
        if (callback) callback();
    });
}

// Runs after each piece and passes itself on as the callback of the next, which makes the chain
// loop. IDLE closes the ACTION of the piece just done; HandleCharFace sets ACTION again if another
// follows.
void HeroMain::AfferHandleChar(FloorEnemy* floorE) {
    status = Status::IDLE;
    PlayIdle();
    CharBase* face = floorE->CharFace();
    // A faced piece that is already being destroyed counts as gone, so the floor is reported clear
    // without waiting for it to disappear.
    if (!face || face->IsDestroying()) {
        if (GamePlayManager* manager = Manager()) manager->AffterClearFloor();
        return;
    }
    GamePlayManager* manager = Manager();
    // CharCodition, ChestBonus and CharWin pieces follow on by themselves at any level. Other
    // pieces do so only up to level 1, and not at all without a manager.
    bool goesOn = dynamic_cast<CharCodition*>(face) || dynamic_cast<ChestBonus*>(face) ||
                  dynamic_cast<CharWin*>(face) || (manager && manager->LevelLoaded() <= 1);
    // From level 2 on the player moves the hero on after each piece.
    if (!goesOn) return;
    platform::Ref<HeroMain> self(this);
    platform::Ref<FloorEnemy> floorRef(floorE);
    HandleCharFace(floorE, [self, floorRef]() {
        if (self && floorRef) self->AfferHandleChar(floorRef.Get());
    });
}

void HeroMain::ActionDetail(CharBase* charG, std::function<void()> callBack) {
    if (!charG) return;
    // The first matching type wins, so CharItem, tested last, catches only what no earlier branch
    // took. callBack is how an action tells HandleCharFace that the piece is done.
    // Action_Condition gets none: a goal leads to the win and not to another piece.
    if (auto* enemy = dynamic_cast<EnemyNormal*>(charG))
        Action_Attack(enemy, std::move(callBack), 1.0f, false);
    else if (auto* weapon = dynamic_cast<::Weapon*>(charG))
        Action_Weapon(weapon, std::move(callBack));
    else if (auto* trap = dynamic_cast<Harmful*>(charG))
        Action_Harmful(trap, std::move(callBack));
    else if (auto* goal = dynamic_cast<CharWin*>(charG))
        Action_Condition(goal);
    else if (auto* chest = dynamic_cast<ChestBonus*>(charG))
        ChestRun(chest, std::move(callBack));
    else if (auto* item = dynamic_cast<CharItem*>(charG))
        Action_Item(item, std::move(callBack));
    // A lock facing the hero is not acted on.
}

// ---- pick-ups, traps, items, goals ----

void HeroMain::Action_Weapon(::Weapon* weapon, std::function<void()> callback) {
    platform::Ref<HeroMain> self(this);
    platform::Ref<::Weapon> weaponRef(weapon);
    // spaceTarget makes him stop beside the piece and not on it: by default at an x 0.5 lower than
    // the weapon's.
    MoveTarget(weapon->transform().localPosition + spaceTarget, [self, weaponRef, callback]() {
        ::Weapon* w = weaponRef.Get();
        if (!self || !w) return;
        // Taking the weapon destroys the piece: keep what the hero needs of it.
        int gain = w->Power();
        ::CharID kind = w->CharID();
        std::string attachment = w->NameWeapon();
        w->Equipment([self, gain, kind, attachment, callback](bool result) {
            if (!self) return;
            // A refused weapon still ends the action through the callback, but gives no power and
            // leaves the hand and the bag as they were.
            if (!result) {
                LevelServices::Notify("Cant get weapon !!");
                if (callback) callback();
                return;
            }
            if (HeroSound* sound = self->Hr_Sound()) sound->PlaySoundGetItem();
            self->AddPower(gain);
            self->Weapon = kind;
            self->GetWeaponInBag(kind);
            HeroSpine* spine = self->Hr_Spine();
            if (!spine) {
                if (callback) callback();
                return;
            }
            if (!attachment.empty()) spine->AddSkin(attachment);
            // The callback is handed to the pose, so the next piece has to wait for the pose to
            // call it.
            spine->DOAnimGetItemWeapon(0, false, callback);
        });
    });
}

// Gives a weapon on the spot, with no walk and no pick-up pose. The power comes from the caller
// and not from the weapon, and the piece is only read, not removed.
void HeroMain::GetWeapon(::Weapon* weapon, int power_) {
    if (!weapon) return;
    if (HeroSound* sound = Hr_Sound()) sound->PlaySoundGetItem();
    SoundManager::PlaySound(weapon->GetWPSound(), 1);
    AddPower(power_);
    Weapon = weapon->CharID();
    GetWeaponInBag(Weapon);
    if (HeroSpine* spine = Hr_Spine(); spine && !weapon->NameWeapon().empty())
        spine->AddSkin(weapon->NameWeapon());
    PlayIdle();
}

void HeroMain::GetWeaponInBag(::CharID weaponID) {
    // A kind already held keeps its place, so the bag is in order of pick-up. With six kinds held,
    // a seventh pushes out the oldest and the other five move up.
    if (std::find(LstWeaponBag.begin(), LstWeaponBag.end(), weaponID) != LstWeaponBag.end()) return;
    LstWeaponBag.push_back(weaponID);
    while (LstWeaponBag.size() > BAG_SIZE)
        LstWeaponBag.pop_front();
}

void HeroMain::Action_Harmful(Harmful* trap, std::function<void()> callback) {
    platform::Ref<HeroMain> self(this);
    platform::Ref<Harmful> trapRef(trap);
    MoveTarget(trap->transform().localPosition + spaceTarget, [self, trapRef, callback]() {
        Harmful* t = trapRef.Get();
        if (!self || !t) return;
        // Both values are copied now because apply may run later, from the hurt pose, when the
        // trap may no longer exist.
        int number = t->Power();
        bool mutible = t->IsMutible();
        auto apply = [self, number, mutible, callback]() {
            if (!self) return;
            if (mutible)
                self->Mutible(number);
            else
                self->AddPower(number);
            if (callback) callback();
        };
        // Only a negative number hurts: sound, vibration and event come at once, while the power
        // changes when the pose calls apply. Zero or more is applied straight away.
        if (number < 0) {
            if (HeroSound* sound = self->Hr_Sound()) sound->PlaySoundGetDamage();
            SoundManager::Vibrate();
            EventDispatcher::Dispatch(EventKey::EventGetDame{});
            if (HeroSpine* spine = self->Hr_Spine())
                spine->DOAnimGetDama(0, false, apply);
            else
                apply();
        } else {
            apply();
        }
        // Tested again because apply may already have run the callback, which takes the trap off
        // the floor.
        if (trapRef) trapRef->Harm();
    });
}

void HeroMain::Action_Item(CharItem* item, std::function<void()> callback) {
    platform::Ref<HeroMain> self(this);
    platform::Ref<CharItem> itemRef(item);
    MoveTarget(item->transform().localPosition + spaceTarget, [self, itemRef, callback]() {
        if (!self) return;
        auto gotIt = [self, itemRef, callback]() {
            if (!self) return;
            if (HeroSound* sound = self->Hr_Sound()) sound->PlaySoundGetItem();
            // GetItem takes over the callback, so the item decides when the turn goes on. If the
            // item has gone during the pose, the callback is run here so that the turn does not
            // hang.
            if (CharItem* i = itemRef.Get())
                i->GetItem(self.Get(), callback);
            else if (callback)
                callback();
        };
        if (HeroSpine* spine = self->Hr_Spine())
            spine->DOAnimGetItem(0, false, gotIt);
        else
            gotIt();
    });
}

void HeroMain::Action_Condition(CharWin* goal) {
    platform::Ref<HeroMain> self(this);
    platform::Ref<CharWin> goalRef(goal);
    MoveTarget(goal->transform().localPosition + spaceTarget, [self, goalRef]() {
        CharWin* g = goalRef.Get();
        if (!self || !g) return;
        auto unlocked = [self, goalRef]() {
            if (!self) return;
            // The hero's own win state comes first; the level is won only when the goal's GetWin
            // calls back.
            self->SetUpWin();
            if (CharWin* g = goalRef.Get())
                g->GetWin(self.Get(), []() {
                    if (GamePlayManager* manager = Manager()) manager->SetUpWin();
                });
        };
        int unlock = g->CharID() == ::CharID::PRINCESS ? 2 : 1;
        if (HeroSpine* spine = self->Hr_Spine())
            spine->DOAnimUnLock(unlock, 0, false, unlocked);
        else
            unlocked();
    });
}

void HeroMain::ChestRun(ChestBonus* face, std::function<void()> callback) {
    lstChestBonus.clear();
    auto* floorE = dynamic_cast<FloorEnemy*>(face->Floor.Get());
    if (!floorE) {
        if (callback) callback();
        return;
    }
    ChestBonus* target = nullptr;
    bool first = true;
    // He faces the last piece of the list, so going backwards meets the faced chest first and
    // leaves target at the chest nearest the front. With chests at 0, 2 and 3 he faces 3 and
    // slides to 0. Other pieces and empty entries are passed over. The faced chest must be in this
    // list, or target would stay null.
    for (auto it = floorE->lstCharBase.rbegin(); it != floorE->lstCharBase.rend(); ++it) {
        auto* chest = dynamic_cast<ChestBonus*>(it->Get());
        if (!chest) continue;
        target = chest;
        if (first) {
            first = false;  // the face chest counts once, when it is done
            continue;
        }
        lstChestBonus.emplace_back(chest);
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::QUESTCHAR, 1, chest->CharID()));
    }
    platform::Ref<HeroMain> self(this);
    platform::Ref<FloorEnemy> floorRef(floorE);
    Suft(target->transform().localPosition, [self, floorRef, callback]() {
        if (!self) return;
        for (const auto& chestRef : self->lstChestBonus) {
            ChestBonus* chest = chestRef.Get();
            // A chest may have gone while he was sliding.
            if (!chest) continue;
            ::CharID kind = chest->CharID();
            // GetItem gets no callback, since the turn must go on once, after the whole loop, and
            // not once for each chest.
            if (!chest->Open()) chest->GetItem(self.Get(), nullptr);
            if (FloorEnemy* f = floorRef.Get()) f->RemoveChase(chest);
            EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::QUESTCHAR, 1, kind));
        }
        if (callback) callback();
    });
}

// ---- power ----

void HeroMain::AddPower(int p) {
    if (p > 0)
        if (HeroSound* sound = Hr_Sound()) sound->PlaySoundAddPower();
    Cur_Power += p;
    // Power is held at 0 or above: 5 with -8 gives -3, which becomes 0 and a loss. DIE is set
    // before the callers go on, so the check in HandleCharFace ends the turn.
    bool lost = Cur_Power <= 0;
    if (lost) {
        status = Status::DIE;
        Cur_Power = 0;
    }
    // Started before the loss is handled, so the label counts down to 0 for a lost hero too.
    CountLabel();
    if (!lost) return;
    ShowDefeat();
    if (GamePlayManager* manager = Manager()) manager->SetUpLoser();
}

void HeroMain::Mutible(int number) {
    if (Cur_Power == 0) return;
    // A stored number of 15 stands for a factor of 1.5.
    Cur_Power = static_cast<int>(TrapPower::Multiplied(Cur_Power, number));
    CountLabel();
}

void HeroMain::CountLabel() {
    // The old count has to stop first, or two tweens would write to the same label. The new one
    // starts from shownPower: a count from 10 to 20 that is cut off at 14 by a change to 25 goes
    // on from 14 to 25.
    labelTween.Kill();
    // With no label there is nothing to animate, but shownPower still has to follow, as
    // ApplySkinColor and later counts rely on it.
    if (!TxtPower()) {
        shownPower = Cur_Power;
        return;
    }
    platform::Ref<HeroMain> self(this);
    auto show = [self](float v) {
        if (!self) return;
        // Most frames of the count show the number of the frame before.
        int shown = static_cast<int>(std::lround(v));
        if (shown == self->shownPower) return;
        self->shownPower = shown;
        self->SetLabel(fmt::format("{}", shown), self->skinColor);
    };
    labelTween =
        platform::Tweens::Float(this, static_cast<float>(shownPower), static_cast<float>(Cur_Power),
                                countSeconds, std::move(show));
}

void HeroMain::OnDisable() {
    // Undoes OnEnable, so that a disabled hero hears no skin changes and enabling him again does
    // not add a second listener.
    EventDispatcher::RemoveListener<EventKey::EventSkinChange>(this, &HeroMain::OnSkinChange);
    tween.Kill();
    // A count cut off here leaves shownPower at the last number shown, and the next CountLabel
    // goes on from there.
    labelTween.Kill();
}
