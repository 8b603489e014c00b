// Fights as the board shows them: the hero's blow throwing the enemy, which dies 2 s later and
// fades out; the knock-back table with the boss rule; the enemy's blow throwing the hero; the
// hero's idle with and without a weapon. Also the pictures of a blow and of a thrown enemy.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "LevelFixture.h"
#include "level/EnemyNormal.h"
#include "level/EnemyRagdoll.h"
#include "level/HeroAttack.h"
#include "level/HeroRagdoll.h"
#include "level/HeroSpine.h"
#include "level/LevelSceneBuilder.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Ragdoll.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonRagdoll.h"
#include "platform/time/Time.h"
#include "support/Shots.h"

namespace {

using enum CharID;

// A level scene with the physics ground at the towers' feet, as the level scene has it.
struct FightScene : LevelScene {
    FightScene() { platform::Physics2D::SetGroundHeight(GamePlayManager::TOWER_TRANS_Y); }
    ~FightScene() { platform::Physics2D::SetGroundHeight(0); }
    std::string TrackZero(CharBase* piece) {
        return piece->Spine()->Figure()->state().GetCurrent(0).animationName();
    }
};

TEST(CombatFight, BeatenEnemyIsThrownAndDiesTwoSecondsLater) {
    FightScene s;
    s.AddCamera();
    platform::LogCapture log;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Riu, 40), Piece(E_Bua, 3)})})));
    s.Play(2);
    FloorEnemy* floor = s.Floor(1, 0);
    auto* enemy = dynamic_cast<EnemyNormal*>(floor->CharFace());
    ASSERT_NE(enemy, nullptr);
    EnemyRagdoll* ragdoll = enemy->Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_NE(ragdoll->SkeletonRagdoll(), nullptr);

    s.Hero()->Hr_Attack()->lstAttackNormal = {"attack_1"};  // its final blow throws upward
    s.Hero()->AffterTourch(floor);
    // The blow's hit events make the enemy flinch before the final one throws it.
    ASSERT_TRUE(s.harness.RunUntil([&]() { return s.TrackZero(enemy).starts_with("hit_"); }, 5));
    EXPECT_FALSE(ragdoll->RagdollActive());
    ASSERT_TRUE(s.harness.RunUntil([&]() { return ragdoll->RagdollActive(); }, 5)) << [&] {
        std::string all;
        for (const auto& l : log.lines())
            all += l.text + "\n";
        return all;
    }();
    double thrownAt = platform::Time::time();
    float thrownX = ragdoll->RootPosition().x;
    EXPECT_FALSE(enemy->Alive());
    EXPECT_FALSE(enemy->TxtPower()->gameObject()->activeSelf());
    EXPECT_EQ(log.Count("Enemy Die"), 1);

    s.harness.RunFor(0.4);
    // Thrown up and forward, away from the hero.
    EXPECT_GT(ragdoll->RootPosition().x, thrownX + 1);

    // Its Die comes 2 s after the throw; then it fades out over 2 s and is hidden.
    ASSERT_TRUE(s.harness.RunUntil([&]() { return log.Count("Enemy Die") == 2; }, 5));
    EXPECT_NEAR(platform::Time::time() - thrownAt, 2.0, 0.05);
    EXPECT_FALSE(enemy->Disable());
    ASSERT_TRUE(s.harness.RunUntil([&]() { return enemy->Disable(); }, 5));
    EXPECT_NEAR(platform::Time::time() - thrownAt, 4.0, 0.05);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(s.Hero()->Cur_Power, 13);
}

TEST(CombatFight, PicturesOfABlowAndAThrow) {
    FightScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)}), FloorOf({Piece(E_Riu, 1)})})));
    GamePlayManager::levelPending = 2;
    BuildLevelScene(s.harness.scene());
    s.harness.RunFrames(2);
    s.manager = s.harness.engine().FindFirstObjectOfType<GamePlayManager>();
    ASSERT_TRUE(s.Settle());
    HeroMain* hero = s.Hero();
    // A blow that ends with the throw upward.
    hero->Hr_Attack()->lstAttackNormal = {"attack_1"};
    auto* enemy = dynamic_cast<EnemyNormal*>(s.Floor(1, 0)->CharFace());
    hero->AffterTourch(s.Floor(1, 0));
    ASSERT_TRUE(s.harness.RunUntil([&]() { return s.TrackZero(enemy) == "hit_high"; }, 5));
    s.harness.RunFor(0.1);
    shots::Shoot("towerkin_level_shots", "fight_mid_blow.png");
    ASSERT_TRUE(s.harness.RunUntil([&]() { return enemy->Ragdoll()->RagdollActive(); }, 5));
    s.harness.RunFor(0.15);
    shots::Shoot("towerkin_level_shots", "thrown_enemy.png");
}

TEST(CombatFight, KnockBackTableWithTheBossRule) {
    FightScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)})}), Piece(E_Demon, 5)));
    s.Play(2);
    EnemyNormal* boss = s.manager->BossBonus();
    ASSERT_NE(boss, nullptr);
    auto* ordinary = dynamic_cast<EnemyNormal*>(s.Floor(1, 0)->CharFace());
    HeroAttack* attack = s.Hero()->Hr_Attack();
    ASSERT_NE(attack, nullptr);
    attack->forceUp = {300, 400, -200};
    struct Case {
        Direct direct;
        float s;  // the hero's facing times his size
        bool boss;
        float x, y;
    };
    for (Case c : {Case{Direct::TOP, 1, false, 300, 400}, Case{Direct::MID, 1, false, 600, 0},
                   Case{Direct::BOT, 1, false, 300, -400}, Case{Direct::RIGHT, 1, false, 600, 0},
                   Case{Direct::TOP, -2, false, -600, -800}, Case{Direct::BOT, 2, false, 600, -800},
                   Case{Direct::TOP, 1, true, 300, 0}, Case{Direct::BOT, 5, true, 1500, 0},
                   Case{Direct::MID, 5, true, 3000, 0}}) {
        s.Hero()->transform().localScale.x = c.s;
        std::set<float> depths;
        for (int draw = 0; draw < 60; ++draw) {
            platform::Vector3 f = attack->ForceFor(c.direct, c.boss ? boss : ordinary);
            EXPECT_FLOAT_EQ(f.x, c.x) << static_cast<int>(c.direct) << " s=" << c.s;
            EXPECT_FLOAT_EQ(f.y, c.y) << static_cast<int>(c.direct) << " s=" << c.s;
            depths.insert(f.z);
        }
        // No, half or the whole depth, each a third of the time.
        EXPECT_EQ(depths, (std::set<float>{-200, -100, 0}));
    }
}

TEST(CombatFight, StrongerEnemyThrowsTheHero) {
    FightScene s;
    platform::LogCapture log;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 12)})})));
    s.Play(2);
    HeroMain* hero = s.Hero();
    HeroRagdoll* ragdoll = hero->Hr_Ragdoll();
    ASSERT_NE(ragdoll, nullptr);
    hero->AffterTourch(s.Floor(1, 0));
    // The enemy's final blow ("end_top") throws the hero before its attack ends.
    ASSERT_TRUE(s.harness.RunUntil(
        [&]() { return ragdoll->SkeletonRagdoll() && ragdoll->SkeletonRagdoll()->isActive(); }, 6));
    EXPECT_EQ(hero->STTHero(), HeroMain::Status::DIE);
    EXPECT_FALSE(log.Contains("[GamePlayManager] level 2 lost"));
    // Thrown, he is not also posed as beaten.
    s.harness.RunFor(1);
    EXPECT_NE(s.TrackZero(hero), "lose");
    s.harness.RunFor(4);
    EXPECT_TRUE(log.Contains("[GamePlayManager] level 2 lost"));
    EXPECT_EQ(hero->Cur_Power, 0);
}

// A trap or a weapon destroys itself while the hero's pose plays; its floor must still let it
// go, so the piece behind it faces the hero next (and the floor is not taken as cleared).
TEST(CombatFight, PieceThatDestroysItselfLeavesItsFloor) {
    for (auto [kind, number, after] : {std::tuple{MinusPower, -4, 6}, std::tuple{W_Kiem1, 5, 15}}) {
        FightScene s;
        s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3), Piece(kind, number)})})));
        s.Play(2);
        FloorEnemy* floor = s.Floor(1, 0);
        ASSERT_TRUE(s.DropOn(floor));
        EXPECT_EQ(s.Hero()->Cur_Power, after) << static_cast<int>(kind);
        ASSERT_EQ(floor->lstCharBase.size(), 1u) << static_cast<int>(kind);
        ASSERT_NE(dynamic_cast<EnemyNormal*>(floor->CharFace()), nullptr);
        s.Hero()->HandleFloor();  // the flick
        ASSERT_TRUE(s.Settle());
        EXPECT_EQ(s.Hero()->Cur_Power, after + 3);
    }
}

TEST(CombatFight, FatalTrapShowsTheDefeatPose) {
    FightScene s;
    s.Override(2, LevelJson(4, TowerOf({FloorOf({Piece(E_Bua, 1), Piece(MinusPower, -4)})})));
    s.Play(2);
    ASSERT_TRUE(s.DropOn(s.Floor(1, 0)));
    EXPECT_EQ(s.Hero()->STTHero(), HeroMain::Status::DIE);
    EXPECT_EQ(s.TrackZero(s.Hero()), "lose");
}

TEST(CombatFight, BlowsWithAWeaponUseItsMoves) {
    FightScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)})})));
    s.Play(2);
    HeroMain* hero = s.Hero();
    auto* gun = dynamic_cast<Weapon*>(PieceFactory::TemplateOf(W_GunAr));
    ASSERT_NE(gun, nullptr);
    hero->GetWeapon(gun, 0);
    auto* enemy = dynamic_cast<EnemyNormal*>(s.Floor(1, 0)->CharFace());
    struct Case {
        ::CharID weapon;
        bool combo;
        std::set<std::string> moves;
    };
    for (const Case& c :
         {Case{W_GunAr, false, {"shoot_1", "shoot_2"}}, Case{W_GunAr, true, {"combo_shoot"}},
          Case{NONE, false, {"attack_1", "attack_2", "attack_3"}},
          Case{NONE, true, {"combo_1", "combo_2"}}}) {
        for (int blow = 0; blow < 4; ++blow) {
            hero->Hr_Attack()->AttackEnemy(enemy, c.weapon, nullptr, c.combo);
            EXPECT_EQ(c.moves.count(s.TrackZero(hero)), 1u) << s.TrackZero(hero);
        }
    }
}

TEST(CombatFight, HeroIdlesWithHisWeaponsIdle) {
    FightScene s;
    s.Override(2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 3)})})));
    s.Play(2);
    HeroMain* hero = s.Hero();
    HeroSpine* spine = hero->Hr_Spine();
    ASSERT_NE(spine, nullptr);
    spine->idleAnimNames = {"idle", "hello"};
    std::set<std::string> bare;
    for (int i = 0; i < 30; ++i) {
        spine->DOAnimIdle(0, true);
        bare.insert(s.TrackZero(hero));
    }
    EXPECT_EQ(bare, (std::set<std::string>{"idle", "hello"}));

    auto* gun = dynamic_cast<Weapon*>(PieceFactory::TemplateOf(W_GunAr));
    ASSERT_NE(gun, nullptr);
    hero->GetWeapon(gun, 0);
    EXPECT_EQ(s.TrackZero(hero), "idle_gun");
    spine->DOAnimIdle(0, true);
    EXPECT_EQ(s.TrackZero(hero), "idle_gun");
    // The gun is worn over the armor.
    auto& skeleton = spine->Figure()->skeleton();
    EXPECT_NE(skeleton.FindSlot("weapon_l")->attachment, nullptr);
    EXPECT_NE(skeleton.FindSlot("torso_armor")->attachment, nullptr);
}

}  // namespace
