// A player's way through the settings, with the pointer: open them, switch the music off,
// close them with the back key, quit. The preferences then hold the settings with the music off,
// and the next launch keeps the music silent even where the game asks for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/singleton/SceneLookup.h"
#include "meta/home/HomeFrame.h"
#include "meta/settings/SettingFrame.h"
#include "meta/settings/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Button.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/sdk/HouseAdPlayer.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/DataDirectory.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/system/TemporaryDataDirectory.h"
#include "scenes/Scenes.h"
#include "services/startup/GameScene.h"
#include "ui/frames/FrameManager.h"

namespace app {
namespace {

void Tap(platform::Harness& h, platform::Component* frame, const std::string& path) {
    platform::Transform* part = frame->transform().Find(path);
    ASSERT_NE(part, nullptr) << path;
    platform::Canvas::ForceUpdateCanvases();
    platform::Vector2 at = platform::RectTransform::Of(part->gameObject())->ScreenRect().center();
    platform::InputDriver::Get().Press(at);
    h.RunFrames(2);
    platform::InputDriver::Get().Release(at);
    h.RunFrames(10);
}

void BackKey(platform::Harness& h) {
    platform::InputDriver::Get().Key(platform::KeyCode::Escape);
    h.RunFrames(3);
}

// The path below `frame` of its close button (the one the back key presses), or "".
std::string FindClose(FrameBase* frame) {
    std::vector<platform::Button*> buttons;
    frame->gameObject()->GetComponentsInChildren<platform::Button>(buttons);
    for (platform::Button* button : buttons) {
        if (button->gameObject()->name != FrameBase::CLOSE_BUTTON_NAME) continue;
        std::string path;
        for (platform::Transform* t = &button->transform(); t && t != &frame->transform();
             t = t->parent())
            path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
        return path;
    }
    return "";
}

FrameBase* TopFrame() {
    FrameManager* frames = SceneLookup::Find<FrameManager>();
    return frames ? frames->TopFrame() : nullptr;
}

// From the launch to the settings as a player goes: the launch's full-screen ad closed with
// its X once it is there, the day's reward closed with its close button, then the home
// screen's settings button.
SettingFrame* OpenSettings(platform::Harness& h) {
    h.LoadScene(GameScene::ByIndex::Logo);
    if (!h.RunUntil([] { return TopFrame() != nullptr; }, 5)) return nullptr;
    h.RunUntil(
        [] {
            platform::HouseAdPlayer::Current().PressClose();
            return !platform::HouseAdPlayer::Current().IsShowing();
        },
        10);
    h.RunFor(0.5);
    for (FrameBase* top = TopFrame(); top && !dynamic_cast<HomeFrame*>(top); top = TopFrame()) {
        Tap(h, top, FindClose(top));
        h.RunFor(0.5);
    }
    HomeFrame* home = dynamic_cast<HomeFrame*>(TopFrame());
    if (!home) return nullptr;
    Tap(h, home, "Settings");
    h.RunFor(0.5);
    return dynamic_cast<SettingFrame*>(TopFrame());
}

TEST(SettingsWalk, MusicSwitchedOffStaysOffAfterTheNextLaunch) {
    platform::TemporaryDataDirectory data;
    platform::LogCapture log;
    {
        platform::Harness h;
        platform::Screen::SetSize(540, 960);
        RegisterGameScenes(h.engine());
        SettingFrame* frame = OpenSettings(h);
        ASSERT_NE(frame, nullptr);
        SoundManager* sound = SceneLookup::Find<SoundManager>();
        platform::AudioSource* music = sound->musicAudioSource.Get(sound);
        EXPECT_TRUE(music->isPlaying()) << "the home screen plays its music";
        Tap(h, frame, "Panel/Music");
        h.RunFor(1.5);
        EXPECT_FALSE(music->isPlaying());
        // Closed with the back key, as a phone player does.
        BackKey(h);
        EXPECT_FALSE(frame->gameObject()->activeSelf());
        h.engine().Quit();
        h.RunFrames(1);
    }

    auto prefs = platform::Json::Parse(
        platform::AtomicFile::Read(platform::DataDirectory::PathOf(platform::Prefs::FILE_NAME))
            .value_or(""),
        "prefs");
    ASSERT_TRUE(prefs && prefs->contains("SETTING"));
    EXPECT_EQ(
        (*prefs)["SETTING"].get<std::string>(),
        R"({"MusicEnabled":false,"SoundEnabled":true,"VibrateEnabled":true,"MusicVolume":1.0,"SoundVolume":1.0})");

    // The second launch reads the file again; the home screen asks for its music, the level
    // for its own, and neither plays.
    platform::Prefs::Reload();
    platform::Harness h;
    platform::Screen::SetSize(540, 960);
    RegisterGameScenes(h.engine());
    h.LoadScene(GameScene::ByIndex::Logo);
    ASSERT_TRUE(h.RunUntil([] { return SceneLookup::Find<HomeFrame>() != nullptr; }, 5));
    h.RunFor(3);
    SoundManager* sound = SceneLookup::Find<SoundManager>();
    ASSERT_NE(sound, nullptr);
    platform::AudioSource* music = sound->musicAudioSource.Get(sound);
    EXPECT_EQ(music->clip, h.engine().GetService<platform::Audio>().LoadClip("music/home"));
    EXPECT_FALSE(music->isPlaying());
    for (const auto& voice : h.engine().GetService<platform::Audio>().nullDevice()->Voices())
        EXPECT_FALSE(voice.loop) << "a looping voice plays";
}

}  // namespace
}  // namespace app
