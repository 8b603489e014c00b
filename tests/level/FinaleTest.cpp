// The boss finale through the level scene: the giant hero, the tower bursting at the grow
// animation's break event, the growing sound, the camera's return and the win that follows;
// a finale dropped by a rebuilt level, and a boss the giant cannot beat.

#include <gtest/gtest.h>

#include "FinaleFixture.h"
#include "level/EnemyRagdoll.h"
#include "level/TowerBreck.h"
#include "platform/audio/Audio.h"
#include "platform/core/Templates.h"
#include "platform/time/Time.h"
#include "support/Shots.h"

namespace {

using enum CharID;

// Plays a one-floor boss level up to the moment the finale starts.
struct BossLevel {
    explicit BossLevel(int bossPower) {
        s.Override(
            2, LevelJson(10, TowerOf({FloorOf({Piece(E_Bua, 1)})}), Piece(E_DauTrau, bossPower)));
        PlayLevelScene(s, 2);
        finale = Finale(s);
        boss = s.manager->BossBonus();
    }
    // The drop, the fight and the cleared tower, until the giant starts growing.
    bool StartFinale() {
        if (!finale || !boss ||
            !s.harness.RunUntil([&]() { return s.Hero()->STTHero() == HeroMain::Status::IDLE; },
                                10))
            return false;
        s.Hero()->AffterTourch(s.Floor(1, 0));
        return s.harness.RunUntil([&]() { return !finale->lstowerSp.empty(); }, 15);
    }
    double Now() const { return platform::Time::timeAsDouble(); }

    LevelScene s;
    GamePlayFinal* finale = nullptr;
    platform::Ref<EnemyNormal> boss;
};

TEST(Finale, BossLevelIsWonThroughTheFinale) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        platform::LogCapture log;
        BossLevel level(5);
        auto& audio = platform::Engine::Current().GetService<platform::Audio>();
        audio.SetBusMuted(platform::AudioBus::Sound, !soundOn);
        TowerCS* tower = level.s.Tower(1);
        ASSERT_TRUE(level.StartFinale());
        double start = level.Now();
        platform::Vector3 cameraStart = level.s.camera->transform().GetPosition();
        HeroMain* hero = level.s.Hero();
        GamePlayFinal* finale = level.finale;
        EXPECT_EQ(hero->STTHero(), HeroMain::Status::HELLO);
        EXPECT_EQ(hero->transform().parent(), &level.s.manager->transform());
        // The growing sound plays, muted when sound is off.
        platform::AudioSource* sound = finale->soundScale.Get(finale);
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_EQ(sound->mute(), !soundOn);
        // Decorative towers 11, 16.5 and 22 units beyond the boss.
        ASSERT_EQ(finale->lstowerSp.size(), 3u);
        float bossX = level.boss->transform().GetPosition().x;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(finale->lstowerSp[i]->transform().GetPosition().x, bossX + (i + 2) * 5.5f,
                        1e-3);

        // The break event sits half-way through the grow animation, played at half speed: the
        // tower bursts after 1 s, while the hero is still growing.
        ASSERT_TRUE(
            level.s.harness.RunUntil([&]() { return !tower->gameObject()->activeSelf(); }, 3));
        EXPECT_NEAR(level.Now() - start, 1.0, 0.05);
        EXPECT_NE(finale->TowerBreak(), nullptr);
        EXPECT_FALSE(finale->Following());
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_LT(hero->transform().localScale.x, 5);
        if (soundOn) {
            level.s.harness.RunFor(0.3);
            shots::Shoot("towerkin_level_shots", "finale_tower_burst.png");
        }

        // The animation ends after 2 s: the sound stops and the camera sets off to the boss.
        ASSERT_TRUE(level.s.harness.RunUntil([&]() { return finale->Following(); }, 3));
        EXPECT_NEAR(level.Now() - start, 2.0, 0.05);
        EXPECT_FALSE(sound->isPlaying());
        EXPECT_NEAR(hero->transform().localScale.x, 5, 1e-3);
        if (soundOn) {
            level.s.harness.RunFor(1.2);
            shots::Shoot("towerkin_level_shots", "finale_giant_hero.png");
        }

        // The camera trails the thrown boss's root body sideways, keeping its height.
        int followed = 0;
        ASSERT_TRUE(level.s.harness.RunUntil(
            [&]() {
                auto* ragdoll = level.boss->GetComponent<EnemyRagdoll>();
                platform::Vector3 cam = level.s.camera->transform().GetPosition();
                if (ragdoll && ragdoll->RagdollActive() && !level.boss->disable) {
                    ++followed;
                    EXPECT_NEAR(cam.y, cameraStart.y, 1e-3);
                    EXPECT_NEAR(cam.z, cameraStart.z, 1e-3);
                    EXPECT_LT(cam.x, ragdoll->RootPosition().x + 0.5f);
                    if (followed > 30) {
                        EXPECT_GT(cam.x, bossX);
                    }
                }
                return level.boss->disable;
            },
            30));
        EXPECT_GT(followed, 30);

        // Once the boss is gone the camera comes back to the hero in 1 s, and the level is won
        // one real second later.
        EXPECT_FALSE(log.Contains("[GamePlayManager] level 2 won"));
        level.s.harness.RunFor(1.1);
        EXPECT_NEAR(level.s.camera->transform().GetPosition().x, hero->transform().GetPosition().x,
                    1e-3);
        EXPECT_FALSE(finale->Following());
        level.s.harness.RunFor(0.8);
        EXPECT_FALSE(log.Contains("[GamePlayManager] level 2 won"));
        level.s.harness.RunFor(0.3);
        EXPECT_TRUE(log.Contains("[GamePlayManager] level 2 won"));
        EXPECT_EQ(hero->STTHero(), HeroMain::Status::WIN);
        EXPECT_EQ(hero->Cur_Power, 16);
        EXPECT_EQ(finale->TowerBreak(), nullptr);  // the burst removed itself
    }
}

TEST(Finale, RebuiltLevelIsNotEndedByTheDroppedFinale) {
    // Replayed while the giant grows, and while the camera waits for the boss.
    for (bool afterGrowth : {false, true}) {
        SCOPED_TRACE(afterGrowth ? "waiting for the boss" : "growing");
        platform::LogCapture log;
        BossLevel level(5);
        ASSERT_TRUE(level.StartFinale());
        if (afterGrowth)
            ASSERT_TRUE(level.s.harness.RunUntil([&]() { return level.finale->Following(); }, 3));
        else
            level.s.harness.RunFor(0.5);
        level.s.manager->Replay();
        level.s.harness.RunFor(12);
        EXPECT_FALSE(log.Contains("[GamePlayManager] level 2 won"));
        EXPECT_TRUE(level.finale->lstowerSp.empty());
        EXPECT_FALSE(level.finale->Following());
        HeroMain* hero = level.s.Hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->STTHero(), HeroMain::Status::IDLE);
        EXPECT_FLOAT_EQ(hero->transform().localScale.x, 1);
        EXPECT_TRUE(level.s.Tower(1)->gameObject()->activeSelf());
    }
}

TEST(Finale, BossStrongerThanTheGiantLosesTheLevel) {
    platform::LogCapture log;
    BossLevel level(50);
    ASSERT_TRUE(level.StartFinale());
    ASSERT_TRUE(level.s.harness.RunUntil(
        [&]() { return log.Contains("[GamePlayManager] level 2 lost"); }, 20));
    level.s.harness.RunFor(5);
    EXPECT_FALSE(log.Contains("[GamePlayManager] level 2 won"));
}

TEST(Finale, BurstRemovesItselfAfterItsAnimationOrAfterOneSecond) {
    // The burst figure's animation lasts 1.2 s; the timed variant ends after 1 s.
    struct Case {
        bool timed;
        double aliveAt, goneAt;
    };
    for (Case c : {Case{false, 1.1, 1.3}, Case{true, 0.9, 1.1}}) {
        LevelScene s;
        CastleTemplates::Register();
        TowerBreck* templ = CastleTemplates::Breck();
        ASSERT_NE(templ, nullptr);
        auto* burst = platform::Instantiate(templ, nullptr);
        ASSERT_NE(burst, nullptr);
        burst->breakOnStart = false;
        platform::Ref<TowerBreck> alive(burst);
        if (c.timed)
            burst->BreackTimed();
        else
            burst->Breack();
        s.harness.RunFor(c.aliveAt);
        EXPECT_TRUE(alive) << c.timed;
        s.harness.RunFor(c.goneAt - c.aliveAt);
        EXPECT_FALSE(alive) << c.timed;
    }
}

}  // namespace
