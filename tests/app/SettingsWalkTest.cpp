// A player's way through the settings, with the pointer: open them, switch the music off,
// close them, quit. The preferences then hold the settings with the music off, and the next
// launch keeps the music silent even where the game asks for it.

#include <gtest/gtest.h>

#include <string>

#include "ScreenOpener.h"
#include "foundation/singleton/SceneLookup.h"
#include "meta/settings/SettingFrame.h"
#include "meta/settings/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Harness.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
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

SettingFrame* OpenSettings(platform::Harness& h) {
    ScreenOpener::Create(h.engine(), "settings");
    h.LoadScene(GameScene::ByIndex::Logo);
    SettingFrame* frame = nullptr;
    h.RunUntil(
        [&] {
            FrameManager* frames = SceneLookup::Find<FrameManager>();
            frame = frames ? dynamic_cast<SettingFrame*>(frames->TopFrame()) : nullptr;
            return frame != nullptr;
        },
        5);
    h.RunFor(0.5);
    return frame;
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
        Tap(h, frame, "Panel/Music");
        Tap(h, frame, "Panel/Close");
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

    // The second launch reads the file again and goes into a level, whose music it asks for.
    platform::Prefs::Reload();
    platform::Harness h;
    platform::Screen::SetSize(540, 960);
    RegisterGameScenes(h.engine(), GameStart{0});
    h.LoadScene(GameScene::ByIndex::Logo);
    ASSERT_TRUE(h.RunUntil(
        [&] { return h.engine().ActiveScene().buildIndex() == GameScene::ByIndex::Game; }, 5));
    h.RunFor(3);
    SoundManager* sound = SceneLookup::Find<SoundManager>();
    ASSERT_NE(sound, nullptr);
    platform::AudioSource* music = sound->musicAudioSource.Get(sound);
    EXPECT_NE(music->clip, nullptr);  // asked for and kept for when music is switched on
    EXPECT_FALSE(music->isPlaying());
    for (const auto& voice : h.engine().GetService<platform::Audio>().nullDevice()->Voices())
        EXPECT_FALSE(voice.loop) << "a looping voice plays";
}

}  // namespace
}  // namespace app
