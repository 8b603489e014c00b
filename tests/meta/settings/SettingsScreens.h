#pragma once
// The settings screen and the rating prompt in a headless scene of their own, as the home
// scene holds them: the sound and data managers, the frame manager, the floating notice. The
// pointer taps their parts where they are on screen.

#include <string>

#include "SoundFixture.h"
#include "data/DataManager.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SettingFrame.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Screen.h"
#include "platform/screen/Canvas.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"
#include "ui/widgets/TextNotify.h"

class SettingsScreens : public SoundFixture {
public:
    // The data manager reads the piece templates without their classes here: quiet.
    platform::LogCapture log;
    SoundManager* sound = nullptr;
    FrameManager* frames = nullptr;

    // `stored`: the "SETTING" text the game starts with, if any.
    explicit SettingsScreens(const char* stored = nullptr) {
        if (stored) platform::Prefs::SetString(SoundManager::SETTING_SAVE, stored);
        platform::Screen::SetSize(540, 960);
        SettingFrame::Register();
        platform::Scene& scene = harness.scene();
        scene.Create("DataManager")->AddComponent<DataManager>();
        sound = AddManager();
        platform::Object* canvas = ScreenKit::AddCanvas(scene, "Canvas", 0);
        frames = canvas->AddComponent<FrameManager>();
        frames->AddFrameTemplate(SettingFrame::TEMPLATE_NAME);
        frames->AddFrameTemplate(RatePanel::TEMPLATE_NAME);
        platform::RectTransform* notice =
            platform::RectTransform::Of(canvas->CreateChild("Notice"));
        notice->gameObject()->AddComponent<TextNotify>();
        ScreenKit::AddLabel(notice->gameObject(), "Notify", "", Palette::LINE_FONT, 0);
        harness.RunFrames(2);
    }

    template <class F>
    F* Open() {
        F* frame = frames->Push<F>();
        harness.RunFor(0.5);  // past the pop-in
        return frame;
    }

    // Taps the middle of the element at `path` below `frame`.
    void Tap(platform::Component* frame, const std::string& path) {
        platform::Transform* part = frame->transform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        platform::Canvas::ForceUpdateCanvases();
        platform::Vector2 at =
            platform::RectTransform::Of(part->gameObject())->ScreenRect().center();
        platform::InputDriver::Get().Press(at);
        platform::InputDriver::Get().Release(at);
        harness.RunFrames(3);
    }

    bool Shown(platform::Component* frame, const std::string& path) {
        platform::Transform* part = frame->transform().Find(path);
        return part && part->gameObject()->activeInHierarchy();
    }
};
