#pragma once
// HeroMain: the hero piece and the game's rule set. He holds the running power number, the
// weapon in hand, the weapon bag and the items he carries, and a status that gates input.
// Dropped onto a floor he deals with its pieces one at a time, always the one he faces (the
// floor's last piece): fights enemies (strictly greater wins, ties lose), picks up weapons,
// suffers traps, collects items and chests, and reaches goals. When his floor is empty the
// level controller decides what comes next; his power falling to 0 loses the level.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/ItemID.h"
#include "foundation/events/EventKey.h"
#include "level/CharBase.h"
#include "ui/common/RunningTween.h"

class FloorEnemy;
class EnemyNormal;
class Weapon;
class Harmful;
class CharItem;
class CharWin;
class ChestBonus;
class HeroSpine;
class HeroSound;
class HeroAttack;
class HeroRagdoll;

class HeroMain : public PieceClass<HeroMain, CharBase> {
public:
    enum class Status : int32_t { HELLO = 0, IDLE = 1, ACTION = 2, WIN = 3, DIE = 4, SELECT = 5 };
    static constexpr size_t BAG_SIZE = 6;

    // ---- authored ----
    float speed = 6;  // world units per second, walking and surfing
    platform::Vector3 spaceTarget{-0.5f, 0, 0};
    platform::Vector3 spaceTargetE{-1.2f, 0, 0};
    float countSeconds = 0.5f;  // the label counts to a new number over this long
    float loseDelay = 3;        // unscaled seconds from a lost fight to the loss
    // The figure's animations and sounds are the companions' (HeroSpine on the display,
    // HeroSound).

    // ---- run time ----
    std::vector<::CharID> lstItem;
    int Cur_Power = 0;
    ::CharID Weapon = ::CharID::NONE;
    ::CharID Weapon_II = ::CharID::NONE;
    std::deque<::CharID> LstWeaponBag;
    std::vector<platform::Ref<ChestBonus>> lstChestBonus;
    std::vector<std::string> lstSkin;  // skins worn on the figure (the armor); weapons go over

    HeroMain() { showPower = true; }

    Status STTHero() const { return status; }
    const std::vector<::CharID>& LstItem() const { return lstItem; }
    CharBase* LastCharBase() const { return lastCharBase.Get(); }
    bool IsHeroHolder() const;
    HeroSpine* Hr_Spine() const;
    HeroSound* Hr_Sound() const;
    HeroAttack* Hr_Attack() const;
    HeroRagdoll* Hr_Ragdoll() const;
    // The idle pose: the weapon's idle with one in hand.
    void PlayIdle();

    void Show(int power, FloorBase* floor) override;
    void SetUpDefault() override;

    void AffterTourch(FloorEnemy* floorEnemy);
    void HandleFloor();
    void HandleCharFace(FloorEnemy* floorE, std::function<void()> callback);
    void ActionDetail(CharBase* charG, std::function<void()> callBack);
    void Action_Attack(EnemyNormal* charCompare, std::function<void()> callback,
                       float mutibleTarget, bool needCombo);

    void AddPower(int power);
    // A multiplying trap of stored `number` (ten times its factor).
    void Mutible(int number);
    void GetWeapon(::Weapon* weapon, int power);
    void GetWeaponInBag(::CharID weaponID);

    void MoveTarget(platform::Vector3 target, std::function<void()> callback);
    void Suft(platform::Vector3 target, std::function<void()> callback);
    void DropTarget(platform::Vector3 pointTarget, std::function<void()> callback);

    void GetDame(std::function<void()> callback);
    void GetDameTop(std::function<void()> callback);
    void GetDameMid(std::function<void()> callback);
    void GetDameBot(std::function<void()> callback);
    void AddForce(platform::Vector3 forceUp, std::function<void()> callback);

    void SetUpWin();
    void SetUpLoser();
    void SetUpIdle();
    void SetUpDrop();
    void SetUpDropEnd(std::function<void()> callback);
    void SetUpSelect();
    void SetUpStatus(Status s) { status = s; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        CharBase::Fields(v);
        v("speed", speed);
        v("countSeconds", countSeconds);
        v("loseDelay", loseDelay);
    }

protected:
    void ReadMore(const platform::JsonValue& json, std::string_view source) override;
    SpineBase* AddSpine(platform::Object* shown) override;

private:
    void AfferHandleChar(FloorEnemy* floorE);
    void AttackEnemy(EnemyNormal* enemy, std::function<void()> callback, bool needCombo);
    void Action_Weapon(::Weapon* weapon, std::function<void()> callback);
    void Action_Harmful(Harmful* trap, std::function<void()> callback);
    void Action_Item(CharItem* item, std::function<void()> callback);
    void Action_Condition(CharWin* goal);
    void ChestRun(ChestBonus* face, std::function<void()> callback);
    // A walk (running) or a slide to `target`, at `speed`.
    void MoveWith(bool surf, platform::Vector3 target, std::function<void()> callback);
    // A hurt pose: sound, vibration, EventGetDame, the pose, then idle and `callback`.
    void Hit(float (HeroSpine::*pose)(int, bool, std::function<void()>),
             std::function<void()> callback);
    void CountLabel();
    void ShowDefeat();
    // Colour of the worn skin on the figure and the number, and the worn armor's attachment.
    void Dress();
    void ApplySkinColor(::ItemID skinID);
    void OnSkinChange(const Tarvo::Base::Events::EventKey::EventSkinChange& e);

    Status status = Status::IDLE;
    platform::Ref<CharBase> lastCharBase;
    Vesko::Engine::UI::RunningTween tween;
    Vesko::Engine::UI::RunningTween labelTween;
    Vesko::Engine::UI::RunningTween loseCall;
    int shownPower = 0;
    platform::Color skinColor = platform::Color::White();
};
