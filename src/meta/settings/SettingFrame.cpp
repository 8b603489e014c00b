/*
 * Builds the settings screen and links its three switches to the sound manager. A press on a row
 * flips its SliderAuto, whose callback goes through SetSwitch to the matching SoundManager setter;
 * in the other direction OnShow reads the current settings and displays them without reporting
 * back. The rows are built by one helper, and their names must match the paths of the frame's
 * references. ShowRate hands over to the rating prompt once this screen has closed.
 */
#include "meta/settings/SettingFrame.h"

#include <string>

#include "level_screens/ResultPanelLook.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Sprites.h"
#include "platform/screen/Image.h"
#include "platform/screen/RectTransform.h"
#include "platform/system/Device.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ButtonWiring.h"
#include "ui/kit/Palette.h"
#include "ui/kit/ScreenKit.h"

using namespace platform;

namespace {

constexpr Vector2 ROW_SIZE{820, 170};
constexpr Vector2 SWITCH_SIZE{250, 116};
constexpr float KNOB_SIZE = 100;
// With the knob's radius of 50 it reaches 62 + 50 = 112 from the middle, inside the track's half
// width of 125.
constexpr float KNOB_X = 62;  // the knob's distance from the switch's middle

// The setter comes as a member pointer, so one function serves all three switches. The manager is
// looked up at each press; without one, the switch still moves but no setting changes.
void SetSwitch(void (SoundManager::*set)(bool), bool on) {
    if (SoundManager* sound = SoundManager::Instance()) (sound->*set)(on);
}

// One of the switch's two looks: its track and the word on the side the knob leaves free.
void AddTrack(Object* track, const char* name, const char* picture, const char* word, float x) {
    Image* face = ResultPanelLook::Picture(track, name, Sprites::Load(picture), SWITCH_SIZE);
    // Lets the picture stretch to the whole switch size instead of keeping its own proportions.
    face->preserveAspect = false;
    Text* label =
        ScreenKit::AddLabel(face->gameObject(), "Word", word, Palette::BODY_FONT * 0.8f, 0);
    RectTransform::Of(label->gameObject())->SetAnchoredPosition({x, 0});
    RectTransform::Of(label->gameObject())->SetSizeDelta({140, 60});
}

// A row of the screen: the switch's picture (on or off), its name and the switch; a press
// anywhere on the row flips it.
void AddSwitchRow(Object* panel, const char* name, const char* caption, const char* icon, float y) {
    // The row's name is the last part of the path by which the frame finds its slider, for example
    // "Panel/Music".
    RectTransform* row = ResultPanelLook::Element(panel, name, ROW_SIZE, {0, y});
    Object* o = row->gameObject();
    auto* hit = o->AddComponent<Image>();  // clear, it only takes the press
    hit->color = Color::Clear();
    ScreenKit::MakeButton(o);

    // A disc behind the light pictures, so they stand out from the paper.
    ResultPanelLook::Picture(o, "Disc", Sprites::Load("sprites/ui/button_round_blue"), {150, 150},
                             {-330, 0});
    Object* status = ResultPanelLook::Element(o, "Status", {110, 110}, {-330, 0})->gameObject();
    auto* statusGroup = status->AddComponent<DisplayObjects>();
    // The order matters: "on" becomes element 0 and "off" element 1, the numbers
    // SliderAuto::Display passes to the group.
    for (const char* state : {"on", "off"}) {
        // For the icon "music" this gives "sprites/ui/icon_music_on" and
        // "sprites/ui/icon_music_off".
        const std::string picture = std::string("sprites/ui/icon_") + icon + "_" + state;
        // The second letter tells the two states apart: 'n' in "on", 'f' in "off".
        const char* child = state[1] == 'n' ? "On" : "Off";
        ResultPanelLook::Picture(status, child, Sprites::Load(picture), {110, 110});
        statusGroup->lstObj.push_back(ChildRef<Object>{child});
    }

    Text* label = ScreenKit::AddLabel(o, "Caption", caption, Palette::LINE_FONT, 0,
                                      Color::FromHex(Palette::INK));
    label->outlineWidth = 0;
    label->alignment = TextAlign::MiddleLeft;
    RectTransform::Of(label->gameObject())->SetSizeDelta({360, 100});
    RectTransform::Of(label->gameObject())->SetAnchoredPosition({-60, 0});

    Object* sw = ResultPanelLook::Element(o, "Switch", SWITCH_SIZE, {270, 0})->gameObject();
    Object* track = ResultPanelLook::Element(sw, "Track", SWITCH_SIZE)->gameObject();
    auto* trackGroup = track->AddComponent<DisplayObjects>();
    // The word sits opposite the knob: ON is centred at -52 while the knob stands at 62, and OFF
    // is centred at 52 while it stands at -62.
    AddTrack(track, "On", "sprites/ui/button_wide_green", "ON", -KNOB_X + 10);
    AddTrack(track, "Off", "sprites/ui/button_wide_grey", "OFF", KNOB_X - 10);
    // Same order as the status pictures, since Display sends one index to both groups.
    trackGroup->lstObj = {ChildRef<Object>{"On"}, ChildRef<Object>{"Off"}};
    // A sibling of the track rather than a child of one look, so it stays visible when the looks
    // are swapped. SliderAuto finds it as "Switch/Knob" and gives it its place.
    ResultPanelLook::Picture(sw, "Knob", Sprites::Load("sprites/ui/button_round_yellow"),
                             {KNOB_SIZE, KNOB_SIZE});

    auto* slider = o->AddComponent<SliderAuto>();
    slider->onPosition = {KNOB_X, 0};
    slider->offPosition = {-KNOB_X, 0};
}

}  // namespace

void SettingFrame::Start() {
    // Each slider gets a callback bound to its own setter; a slider that is not found is skipped.
    auto wire = [this](ChildRef<SliderAuto>& ref, void (SoundManager::*set)(bool)) {
        if (SliderAuto* slider = ref.Get(this))
            slider->Init([set](bool on) { SetSwitch(set, on); });
    };
    wire(sli_Music, &SoundManager::SetMusicEnabled);
    wire(sli_Sound, &SoundManager::SetSoundEnabled);
    wire(sli_Vibra, &SoundManager::SetVibrateEnabled);
    ScreenKit::OnClick(this, btn_ShowRate, &SettingFrame::ShowRate);
    Ref<SettingFrame> self(this);
    ScreenKit::OnClick(this, btn_Close, [self] {
        if (self) self->Hide();
    });
}

void SettingFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Read again at every opening, so a setting changed elsewhere shows correctly. Show does not
    // call the callback, so refreshing never writes a setting.
    if (SliderAuto* slider = sli_Music.Get(this)) slider->Show(SoundManager::MusicEnabled());
    if (SliderAuto* slider = sli_Sound.Get(this)) slider->Show(SoundManager::SoundEnabled());
    if (SliderAuto* slider = sli_Vibra.Get(this)) slider->Show(SoundManager::VibrateEnabled());
    if (Text* version = txt_Version.Get(this))
        version->SetText("Version " + std::string(Device::Version()));
}

void SettingFrame::ShowRate() {
    // The manager's Ref is copied out first because the callback runs on Hide's completion; it
    // then needs nothing from this frame and tests the manager before pushing.
    Ref<FrameManager> manager = uiManager;
    Hide([manager] {
        if (FrameManager* m = manager.Get()) m->Push<RatePanel>();
    });
}

void SettingFrame::Register() {
    RatePanel::Register();
    const std::string name(TEMPLATE_NAME);
    if (!Templates::Has(name)) Templates::RegisterBuilder(name, &BuildTemplate);
}

Object* SettingFrame::BuildTemplate() {
    Object* root = Templates::Create(std::string(TEMPLATE_NAME));
    auto* frame = root->AddComponent<SettingFrame>();
    Object* panel = ResultPanelLook::AddPanel(root, "SETTINGS");
    // The rows are 200 apart and 170 high, which leaves a gap of 30 between them.
    AddSwitchRow(panel, "Music", "Music", "music", 330);
    AddSwitchRow(panel, "Sound", "Sound", "sound", 130);
    AddSwitchRow(panel, "Vibration", "Vibration", "vibration", -70);
    // The press is wired in Start, through the path "Panel/Rate".
    ScreenKit::AddButton(panel, "Rate", "Rate us", {520, 160}, -290, Color::FromHex(Palette::BLUE),
                         nullptr);
    // The text is a placeholder until OnShow puts in the device's version.
    Text* version = ScreenKit::AddLabel(panel, "Version", "Version", Palette::BODY_FONT * 0.8f,
                                        -500, Color::FromHex(Palette::STONE_DARK));
    version->outlineWidth = 0;
    Button* close = ScreenKit::AddButton(panel, "Close", "X", {120, 120}, 450,
                                         Color::FromHex(Palette::RED), nullptr);
    RectTransform::Of(close->gameObject())->SetAnchoredPosition({380, 450});
    ResultPanelLook::AddPopIn(frame, root);
    root->SetActive(false);
    return root;
}
