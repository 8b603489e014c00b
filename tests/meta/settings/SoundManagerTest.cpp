// The sound manager: the stored switches and volumes, the one music fade, and the switches
// holding back sounds, music and vibration.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SoundFixture.h"
#include "platform/audio/Vibration.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"

namespace {

using platform::Prefs;

const std::string KEY(SoundManager::SETTING_SAVE);

TEST(SoundManagerSettings, AreReadOnFirstUseAndFallBackToTheDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // nullopt: no key at all
        SettingSave read;                   // what the getters then give (volumes clamped)
        int errors;                         // "[SoundManager]" error lines
    };
    const SettingSave defaults;
    const Case cases[] = {
        {"first start", std::nullopt, defaults, 0},
        {"empty", "", defaults, 0},
        {"not JSON", "{MusicEnabled:false", defaults, 1},
        {"spaces only", "   ", defaults, 1},
        {"a JSON list", "[false,false]", defaults, 1},
        {"a JSON number", "0", defaults, 1},
        {"stored",
         R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":false,"MusicVolume":0.25,"SoundVolume":0.75})",
         {false, true, false, 0.25f, 0.75f},
         0},
        {"some fields", R"({"SoundEnabled":false})", {true, false, true, 1, 1}, 0},
        // A field of the wrong type keeps its default; the others still count.
        {"a wrong field",
         R"({"MusicEnabled":"off","VibrateEnabled":false})",
         {true, true, false, 1, 1},
         0},
        {"volumes out of range",
         R"({"MusicVolume":7,"SoundVolume":-2})",
         {true, true, true, 1, 0},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFixture f;
        platform::LogCapture log;
        if (c.stored) Prefs::SetString(KEY, *c.stored);
        SoundManager* m = f.AddManager();
        f.harness.RunFrames(2);
        EXPECT_EQ(m->SettingS().MusicEnabled, c.read.MusicEnabled);
        EXPECT_EQ(m->SettingS().SoundEnabled, c.read.SoundEnabled);
        EXPECT_EQ(m->SettingS().VibrateEnabled, c.read.VibrateEnabled);
        EXPECT_FLOAT_EQ(m->MusicVolume(), c.read.MusicVolume);
        EXPECT_FLOAT_EQ(m->VolumeSound(), c.read.SoundVolume);
        // The channels start at the stored volumes.
        EXPECT_FLOAT_EQ(f.music(m).volume(), c.read.MusicVolume);
        EXPECT_FLOAT_EQ(m->soundAudioSource.Get(m)->volume(), c.read.SoundVolume);
        int errors = 0;
        for (const platform::LogLine& line : log.lines())
            errors +=
                line.level == platform::LogLevel::Error && line.text.starts_with("[SoundManager]");
        EXPECT_EQ(errors, c.errors);
        // Reading never writes: the stored text stays as it was until the game saves.
        EXPECT_EQ(Prefs::HasKey(KEY), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(Prefs::GetString(KEY), *c.stored);
        }
    }
}

TEST(SoundManagerSettings, AreWrittenInTheirOrderOnlyWhenTheGameQuitsPausesOrLosesFocus) {
    struct Case {
        const char* name;
        void (*send)(platform::Engine&);
    };
    const Case cases[] = {
        {"quit", [](platform::Engine& e) { e.SendApplicationQuit(); }},
        {"pause", [](platform::Engine& e) { e.SendApplicationPause(true); }},
        {"focus lost", [](platform::Engine& e) { e.SendApplicationFocus(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundFixture f;
        SoundManager* m = f.AddManager();
        f.harness.RunFrames(2);
        m->SetMusicEnabled(false);
        m->SetVibrateEnabled(false);
        m->SetVolumeSound(0.5f);
        m->SetMusicVolume(1.5f);  // clamped
        // Coming back to the game (focus back, resumed) writes nothing.
        f.harness.engine().SendApplicationFocus(true);
        f.harness.engine().SendApplicationPause(false);
        f.harness.RunFor(1);
        EXPECT_FALSE(Prefs::HasKey(KEY));
        c.send(f.harness.engine());
        EXPECT_EQ(
            Prefs::GetString(KEY),
            R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":false,"MusicVolume":1.0,"SoundVolume":0.5})");
    }
}

TEST(SoundManagerMusic, ASecondChangeCutsTheRunningFadeShort) {
    SoundFixture f;
    SoundManager* m = f.AddManager();
    f.harness.RunFrames(1);
    m->PlayMusic(f.Clip(SoundFixture::HOME_MUSIC), 0.5f, true, 0.5f);
    // Out over 0.5 s (from silence here), then in over 1 s to half the music volume.
    f.harness.RunFor(0.3);
    EXPECT_FALSE(f.music(m).isPlaying());
    f.harness.RunFor(1.4);
    ASSERT_TRUE(f.music(m).isPlaying());
    EXPECT_FLOAT_EQ(f.MusicHeard(m), 0.5f);

    // Off starts a 1 s fade to a stop; on at once replaces it, so the stop never comes.
    m->SetMusicEnabled(false);
    f.harness.RunFor(0.2);
    EXPECT_LT(f.MusicHeard(m), 0.5f);
    m->SetMusicEnabled(true);
    f.harness.RunFor(3);
    EXPECT_TRUE(f.music(m).isPlaying());
    EXPECT_FLOAT_EQ(f.MusicHeard(m), 0.5f);
    EXPECT_EQ(f.music(m).clip, f.Clip(SoundFixture::HOME_MUSIC));

    // A stop's completion runs once its fade has ended, and not for a fade cut short.
    int stopped = 0;
    m->StopMusic(1, [&] { ++stopped; });
    f.harness.RunFor(0.5);
    m->StopMusic(1, [&] { stopped += 10; });
    f.harness.RunFor(1.5);
    EXPECT_EQ(stopped, 10);
    EXPECT_FALSE(f.music(m).isPlaying());
}

TEST(SoundManagerMusic, WithMusicOffATrackOnlyWaitsUntilMusicIsSwitchedOn) {
    SoundFixture f;
    Prefs::SetString(KEY, R"({"MusicEnabled":false})");
    SoundManager* m = f.AddManager();
    f.harness.RunFrames(1);
    SoundManager::PlayMusic(SoundFixture::LEVEL_MUSIC);
    f.harness.RunFor(2);
    EXPECT_FALSE(f.music(m).isPlaying());
    EXPECT_EQ(f.music(m).clip, f.Clip(SoundFixture::LEVEL_MUSIC));

    m->SetMusicEnabled(true);
    f.harness.RunFor(2);
    EXPECT_TRUE(f.music(m).isPlaying());
    EXPECT_TRUE(f.music(m).loop);
    const platform::VoiceId voice = f.music(m).voice();
    // On while already on restarts nothing.
    m->SetMusicEnabled(true);
    f.harness.RunFor(2);
    EXPECT_EQ(f.music(m).voice(), voice);
    EXPECT_FLOAT_EQ(f.MusicHeard(m), 0.5f);
}

TEST(SoundManagerMusic, TheMusicVolumeScalesTheTrackAndReachesTheChannelAtOnce) {
    SoundFixture f;
    Prefs::SetString(KEY, R"({"MusicVolume":0.5})");
    SoundManager* m = f.AddManager();
    f.harness.RunFrames(1);
    SoundManager::PlayMusic(SoundFixture::HOME_MUSIC);
    f.harness.RunFor(2);
    EXPECT_FLOAT_EQ(f.MusicHeard(m), 0.25f);
    m->SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(f.MusicHeard(m), 0.8f);
}

TEST(SoundManagerSwitches, HoldBackEffectsAndVibration) {
    struct Case {
        const char* stored;
        int voices;      // effect voices after one PlaySound
        int vibrations;  // device vibrations after one Vibrate
    };
    const Case cases[] = {
        {R"({})", 1, 1},
        {R"({"SoundEnabled":false})", 0, 1},
        {R"({"VibrateEnabled":false})", 1, 0},
        // Music off stops neither.
        {R"({"MusicEnabled":false})", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SoundFixture f;
        Prefs::SetString(KEY, c.stored);
        f.AddManager();
        f.harness.RunFrames(1);
        platform::Vibration::ResetCounters();
        SoundManager::PlaySound("sounds/button");
        SoundManager::Vibrate();
        EXPECT_EQ(f.VoicesPlaying(), c.voices);
        EXPECT_EQ(platform::Vibration::requestCount(), c.vibrations);
    }
}

TEST(SoundManagerSwitches, EffectsPlayAtTheSoundVolume) {
    SoundFixture f;
    Prefs::SetString(KEY, R"({"SoundVolume":0.5})");
    f.AddManager();
    f.harness.RunFrames(1);
    SoundManager::PlaySound("sounds/button", 0.5f);
    auto voices = f.audio().nullDevice()->Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
}

TEST(SoundManagerMusic, AStopWithoutAMusicChannelStillCallsBack) {
    SoundFixture f;
    auto* bare = f.harness.scene().Create("Bare")->AddComponent<SoundManager>();
    f.harness.RunFrames(1);
    bool called = false;
    bare->StopMusic(0.5f, [&] { called = true; });
    EXPECT_TRUE(called);
    bare->PlayMusic(f.Clip(SoundFixture::HOME_MUSIC), 0.5f, true, 0.5f);  // ignored, no crash
    f.harness.RunFor(1);
    EXPECT_EQ(f.VoicesPlaying(), 0);
}

}  // namespace
