// The settings screen: its switches show the stored settings, a tap flips one and changes the
// sound manager's switch, and the rate button leads to the rating prompt.

#include <gtest/gtest.h>

#include "SettingsScreens.h"
#include "platform/system/Device.h"
#include "support/Shots.h"

namespace {

struct SwitchRow {
    const char* path;
    bool (*stored)();
};
const SwitchRow ROWS[] = {
    {"Panel/Music", &SoundManager::MusicEnabled},
    {"Panel/Sound", &SoundManager::SoundEnabled},
    {"Panel/Vibration", &SoundManager::VibrateEnabled},
};

// The row's switch as the player sees it: knob side, track and picture, all three agreeing.
void ExpectShows(SettingsScreens& s, SettingFrame* frame, const SwitchRow& row, bool on) {
    SCOPED_TRACE(row.path);
    const std::string path(row.path);
    auto* slider = frame->transform().Find(path)->gameObject()->GetComponent<SliderAuto>();
    EXPECT_EQ(slider->IsOn, on);
    auto* knob =
        platform::RectTransform::Of(frame->transform().Find(path + "/Switch/Knob")->gameObject());
    EXPECT_EQ(knob->anchoredPosition().x, (on ? slider->onPosition : slider->offPosition).x);
    EXPECT_EQ(s.Shown(frame, path + "/Switch/Track/On"), on);
    EXPECT_EQ(s.Shown(frame, path + "/Switch/Track/Off"), !on);
    EXPECT_EQ(s.Shown(frame, path + "/Status/On"), on);
    EXPECT_EQ(s.Shown(frame, path + "/Status/Off"), !on);
}

TEST(SettingFrame, SwitchesShowTheStoredSettingsAndATapFlipsOne) {
    SettingsScreens s(R"({"SoundEnabled":false})");
    auto* frame = s.Open<SettingFrame>();
    ASSERT_NE(frame, nullptr);
    shots::Shoot("towerkin_settings_shots", "settings.png");
    const bool before[] = {true, false, true};
    for (int i = 0; i < 3; ++i)
        ExpectShows(s, frame, ROWS[i], before[i]);
    EXPECT_EQ(frame->txt_Version.Get(frame)->text(),
              "Version " + std::string(platform::Device::Version()));

    for (int i = 0; i < 3; ++i) {
        s.Tap(frame, ROWS[i].path);
        EXPECT_EQ(ROWS[i].stored(), !before[i]) << ROWS[i].path;
        ExpectShows(s, frame, ROWS[i], !before[i]);
    }

    // Shown again, the screen shows what the manager holds, without switching anything.
    s.sound->SetSoundEnabled(false);
    s.Tap(frame, "Panel/Close");
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    frame = s.Open<SettingFrame>();
    ExpectShows(s, frame, ROWS[1], false);
    ExpectShows(s, frame, ROWS[0], false);
    EXPECT_FALSE(SoundManager::SoundEnabled());
}

TEST(SettingFrame, TheRateButtonClosesTheScreenAndOpensTheRatingPrompt) {
    SettingsScreens s;
    auto* frame = s.Open<SettingFrame>();
    s.Tap(frame, "Panel/Rate");
    s.harness.RunFor(0.5);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    FrameBase* top = s.frames->TopFrame();
    ASSERT_NE(top, nullptr);
    EXPECT_NE(dynamic_cast<RatePanel*>(top), nullptr);
}

}  // namespace
