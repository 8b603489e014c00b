/*
 * Runs the home screen: wires its buttons to frames and scenes, and decides when the entrance may
 * play. OnShow resets the pieces and asks for the entrance through PlayEntranceWhenSeen, which
 * leaves entranceWaiting set while another frame is on top or the loader's cover is on; Update
 * then keeps retrying. The manager's hide and push callbacks replay the entrance or put the pieces
 * back. Init registers those callbacks, and both Init and OnDestroy drop old ones through
 * StopListening.
 */
#include "meta/home/HomeFrame.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/Draws.h"
#include "level/GamePlayManager.h"
#include "meta/settings/SoundManager.h"
#include "services/ads/GameAds.h"
#include "services/startup/GameManager.h"
#include "services/startup/GameScene.h"
#include "services/startup/SceneLoader.h"
#include "ui/frames/FrameManager.h"
#include "ui/kit/ButtonWiring.h"

namespace {

constexpr float MUSIC_VOLUME = 0.5f;
constexpr float MUSIC_FADE_SECONDS = 0.5f;

// Falls back to 0, the first level, when there is no DataManager.
int SavedLevel() {
    DataManager* data = SceneLookup::Find<DataManager>();
    return data ? data->PlayerData().Level : 0;
}

void Load(int sceneIndex) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->LoadSceneAsyn(sceneIndex);
}

}  // namespace

void HomeFrame::Start() {
    using ScreenKit::OnClick;
    OnClick(this, btn_Start, &HomeFrame::StartGame);
    OnClick(this, btn_Castle, &HomeFrame::OpenCastle);
    OnClick(this, btn_Quest, &HomeFrame::ShowQuestPanel);
    OnClick(this, btn_LevelBonus, &HomeFrame::PlayLevelBonus);
    const std::pair<platform::ChildRef<platform::Button>*, std::string_view> opens[] = {
        {&btn_Setting, SETTING_FRAME},   {&btn_DailyReward, DAILY_FRAME},
        {&btn_Skin, SKIN_FRAME},         {&btn_Spin, SPIN_FRAME},
        {&btn_Library, LIBRARY_FRAME},   {&btn_LuckyPrize, LUCKY_PRIZE_FRAME},
        {&btn_Levels, LEVEL_LIST_FRAME},
    };
    platform::Ref<HomeFrame> self(this);
    // Capturing the name as a view is enough, since the frame names are string literals that
    // outlive the buttons.
    for (auto [button, frame] : opens)
        OnClick(this, *button, [self, frame] {
            if (self) self->Open(frame);
        });
}

void HomeFrame::Init(FrameManager* manager) {
    // Drops earlier registrations first, so a repeated Init does not leave each callback
    // registered twice.
    StopListening();
    FrameBase::Init(manager);
    if (!manager) return;
    platform::Ref<HomeFrame> self(this);
    hideListener = manager->CallbackHide.AddListener([self] {
        if (self) self->ListenHideOtherFrame();
    });
    pushListener = manager->CallbackPush.AddListener([self] {
        if (self) self->ListenShowOtherFrame();
    });
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    SoundManager::PlayMusic(DrawName(music), MUSIC_VOLUME, true, MUSIC_FADE_SECONDS);
    const int level = SavedLevel();
    // Levels count from 0 inside the game and show from 1.
    if (platform::Text* label = txt_Level.Get(this))
        label->SetText(fmt::format("Level {}", level + 1));
    if (HomeFrameCastle* castles = castleM.Get(this)) castles->Show(level);
    OfferDaily();
    if (GameAds* ads = SceneLookup::Find<GameAds>()) ads->ShowBanner(true);
    // The entrance, from the start: once the screen can be seen (the daily reward pushed
    // above, or the scene loader's cover still on, hold it).
    if (HomeEffectManager* effects = effectM.Get(this)) effects->Hide();
    PlayEntranceWhenSeen();
}

void HomeFrame::OfferDaily() {
    GameManager* game = SceneLookup::Find<GameManager>();
    if (!game || game->ShowDaily) return;
    // Set before the push and kept even if Open finds no manager, so showing the home screen again
    // does not repeat the offer while the flag stands.
    game->ShowDaily = true;
    Open(DAILY_FRAME);
}

void HomeFrame::StartGame() {
    // Set before the load begins; as a static member it does not depend on an object of either
    // scene.
    GamePlayManager::levelPending = SavedLevel();
    Load(GameScene::ByIndex::Game);
}

void HomeFrame::OpenCastle() {
    Load(GameScene::ByIndex::Castle);
}

void HomeFrame::ShowQuestPanel() {
    Open(QUEST_FRAME);
}

void HomeFrame::PlayLevelBonus() {
    Open(LEVEL_BONUS_FRAME);
}

void HomeFrame::Open(std::string_view templateName) {
    if (FrameManager* manager = uiManager.Get()) manager->PushByName(templateName);
}

bool HomeFrame::OnTop() const {
    FrameManager* manager = uiManager.Get();
    // With no manager the screen does not count as on top, so a requested entrance stays waiting.
    return manager && manager->TopFrame() == this;
}

bool HomeFrame::Covered() {
    SceneLoader* loader = SceneLookup::Find(sceneLoader);
    platform::Object* cover = loader ? loader->Cover() : nullptr;
    // A missing loader or cover counts as uncovered, so the entrance is not held back for good.
    return cover && cover->activeInHierarchy();
}

void HomeFrame::PlayEntranceWhenSeen() {
    // Set ahead of the checks so that the early return leaves the request standing for Update.
    entranceWaiting = true;
    if (!OnTop() || Covered()) return;
    entranceWaiting = false;
    if (HomeEffectManager* effects = effectM.Get(this)) effects->Show();
}

void HomeFrame::Update() {
    if (entranceWaiting) PlayEntranceWhenSeen();
}

void HomeFrame::ListenHideOtherFrame() {
    if (OnTop()) PlayEntranceWhenSeen();
}

void HomeFrame::ListenShowOtherFrame() {
    // If this frame is still the top one after the push, its pieces are left alone.
    if (OnTop()) return;
    // A waiting entrance is not cancelled here; it plays once this frame is on top and uncovered
    // again.
    if (HomeEffectManager* effects = effectM.Get(this)) effects->Hide();
}

void HomeFrame::StopListening() {
    FrameManager* manager = uiManager.Get();
    if (manager && hideListener) manager->CallbackHide.RemoveListener(hideListener);
    if (manager && pushListener) manager->CallbackPush.RemoveListener(pushListener);
    // With the ids back at 0, a second call, such as OnDestroy after Init(nullptr), removes
    // nothing.
    hideListener = pushListener = 0;
}

void HomeFrame::OnDestroy() {
    StopListening();
}
