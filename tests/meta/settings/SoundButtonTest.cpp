// Every button the screen kit makes clicks through the sound manager, so the sound switch
// silences it too.

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "meta/settings/SoundButton.h"
#include "platform/screen/Button.h"
#include "platform/system/Prefs.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

namespace {

// Builds a caption button and a picture button under each state of the sound switch, presses both
// and counts the busy voices on the null audio device.
TEST(SoundButton, EveryKitButtonClicksUnlessSoundIsOff) {
    SoundButton::GiveEveryButton();
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        SoundFixture f;
        // Stored before the manager is added, because it reads its settings on first use; "{}"
        // leaves sound at its default, on.
        platform::Prefs::SetString(SoundManager::SETTING_SAVE,
                                   soundOn ? "{}" : R"({"SoundEnabled":false})");
        f.AddManager();
        platform::Object* canvas = ScreenKit::AddCanvas(f.harness.scene(), "Canvas", 0);
        int pressed = 0;
        platform::Button* caption =
            ScreenKit::AddButton(canvas, "Play", "Play", {300, 100}, 0,
                                 platform::Color::FromHex(Palette::GREEN), [&] { ++pressed; });
        platform::Button* picture = ScreenKit::AddPictureButton(
            canvas, "Home", "sprites/ui/button_round_blue", "sprites/ui/icon_home", {100, 100},
            {0, 0}, {100, 100}, nullptr);
        f.harness.RunFrames(1);
        for (platform::Button* button : {caption, picture}) {
            ASSERT_NE(button->GetComponent<SoundButton>(), nullptr);
            button->Press();
        }
        // Two presses count as 1, since the picture button has no handler; it must still click.
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(f.VoicesPlaying(), soundOn ? 2 : 0);
    }
    // The decorator outlasts each pass's fixture, so it is cleared here to keep it off buttons
    // made by later tests.
    ScreenKit::SetButtonDecorator({});
}

}  // namespace
