/*
 * Runs a level from loading to its result. PlayGame loads the data, RenderMap builds the towers or
 * the castle, and SetUpViewLevel pans over them before the tutorial. During play AffterClearFloor
 * hands over to AffterClearTower once the hero's tower has no pieces left, and that slides on to
 * the next tower, starts the boss finale or wins the level. Replay, NextLevel and SkipLevel go
 * back to PlayGame on the same object, so whatever a run leaves behind must be reset there or in
 * RenderMap.
 */
#include "level/GamePlayManager.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/BackgroundSkin.h"
#include "level/CameraInGame.h"
#include "level/CastleCS.h"
#include "level/CharWin.h"
#include "level/ChestBonus.h"
#include "level/Draws.h"
#include "level/EnemyNormal.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayFinal.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/NumberInView.h"
#include "level/PieceFactory.h"
#include "level/TowerCS.h"
#include "level_screens/GamePanel.h"
#include "level_screens/LosePanel.h"
#include "level_screens/StartWeaponPanel.h"
#include "level_screens/VictoryPanel.h"
#include "meta/settings/RatePanel.h"
#include "meta/settings/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/system/Device.h"
#include "platform/system/Log.h"
#include "platform/system/Prefs.h"
#include "platform/time/Time.h"
#include "services/startup/GameManager.h"

using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

// Static, so it outlives a single controller and the level can be chosen before the next one
// starts. Levels count from 0.
int GamePlayManager::levelPending = 0;

namespace {
float Now() {
    return platform::Time::realtimeSinceStartup();
}
constexpr float ENEMY_DIE_SECONDS = 1;
constexpr int REVIEW_FLOORS = 6;
}  // namespace

// Copies the scene-set references and tuning only. The hero, the towers and the boss belong to a
// run, and a copy makes its own in PlayGame.
GamePlayManager::GamePlayManager(const GamePlayManager& other)
    : Cloneable(other),
      backgroundSkin(other.backgroundSkin),
      gamePlayFinal(other.gamePlayFinal),
      towerPref(other.towerPref),
      prefCastle(other.prefCastle),
      camInGame(other.camInGame),
      musicPlay(other.musicPlay),
      bossScale(other.bossScale) {}

void GamePlayManager::Start() {
    PlayGame();
    // Listening starts after PlayGame has chosen the skin, since the handler applies that skin
    // again.
    EventDispatcher::AddListener<EventKey::CameraSizeChanged>(
        this, &GamePlayManager::OnCameraSizeChanged);
}

void GamePlayManager::OnDestroy() {
    Singleton::OnDestroy();
    EventDispatcher::RemoveListener<EventKey::CameraSizeChanged>(
        this, &GamePlayManager::OnCameraSizeChanged);
}

void GamePlayManager::OnCameraSizeChanged(const EventKey::CameraSizeChanged& /*e*/) {
    if (BackgroundSkin* background = backgroundSkin.Get()) background->ChangeSkin(skin);
}

void GamePlayManager::Update() {
    if (platform::Input::GetMouseButtonDown(0)) LogPointer();
}

void GamePlayManager::LogPointer() const {
    platform::Camera* cam = platform::Camera::main();
    if (!cam) return;
    platform::Vector2 p = platform::Input::mousePosition();
    platform::Vector3 screen(p.x, p.y, 0);
    auto text = [](platform::Vector3 v) {
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
    };
    platform::Log::Debug("WorldToScreenPoint " + text(cam->WorldToScreen(screen)));
    platform::Log::Debug("WorldToViewportPoint " + text(cam->WorldToViewportPoint(screen)));
    platform::Log::Debug("ScreenToViewportPoint " + text(cam->ScreenToViewportPoint(screen)));
    platform::Log::Debug("ScreenToWorldPoint " + text(cam->ScreenToWorld(screen)));
    platform::Log::Debug("mousePosition " + text(screen));
}

void GamePlayManager::SetHero(HeroMain* newHero) {
    // Handing in the current hero again keeps him; a different one, or null, destroys the old
    // figure.
    if (HeroMain* old = hero.Get(); old && old != newHero)
        platform::Object::Destroy(old->gameObject());
    hero = newHero;
}

// ---- a level run ----

GamePlayManager::HeroLook GamePlayManager::WornLook() const {
    HeroLook look;
    PlayerData* player = LevelServices::Player();
    if (player) look = {player->SkinID, player->ArmorID};
    DataManager* data = SceneLookup::Find<DataManager>();
    const ItemData* trial =
        data && skinTry != ::ItemID::NONE ? data->GetItemDataByID(skinTry) : nullptr;
    // A trial replaces only the part it fits: a skin on trial keeps the saved armour. With no
    // trial the pointer is null, both casts give null and the saved look stays.
    if (dynamic_cast<const SkinItemData*>(trial)) look.skin = skinTry;
    if (dynamic_cast<const ArmorItemData*>(trial)) look.armor = skinTry;
    return look;
}

void GamePlayManager::PlayGame() {
    // Fixed for the whole run: a win is credited to levelLoaded, even if levelPending has changed
    // by then.
    levelLoaded = levelPending;
    lastReviewTarget = {};
    if (CameraInGame* camera = camInGame.Get()) camera->SetupDefault();
    if (!musicPlay.empty()) SoundManager::PlayMusic(DrawName(musicPlay), 0.5f, true, 0.5f);
    LevelServices::PushFrame<GamePanel>();
    // Counting from 0, this picks levels 2, 5, 8 and so on, which are every third level for the
    // player; levels 0 and 1 are left out.
    if (levelLoaded > 1 && (levelLoaded + 1) % 3 == 0) LevelServices::PushFrame<StartWeaponPanel>();
    // Emptied first, so that a level that fails to load gives an empty map and not the previous
    // level's towers.
    levelData = ::LevelData();
    if (DataManager* data = SceneLookup::Find<DataManager>())
        if (auto loaded = data->GetLevelDataByLevel(levelLoaded)) levelData = *loaded;
    LevelServices::LogEvent(
        GameEvent::Create("level_start").Add("level", fmt::format("{}", levelLoaded + 1)));
    // Each skin lasts five levels and the four repeat: levels 0 to 4 use skin 0, level 17 uses 17
    // / 5 = 3, and level 20 is back at 0.
    skin = (levelLoaded / 5) % 4;
    if (BackgroundSkin* background = backgroundSkin.Get()) background->ChangeSkin(skin);
    GetQuestLevelData(levelData);
    // A trial lasts one level run: taken before the hero is made, so he is made in it.
    skinTry = ::ItemID::NONE;
    // The exchange also clears the waiting trial, so a replay does not get it a second time.
    if (GameManager* start = SceneLookup::Find<GameManager>())
        skinTry = std::exchange(start->IDSkinTry, ::ItemID::NONE);
    // Has to follow GetQuestLevelData, which sets the IdCharWinKind sent along.
    EventDispatcher::Dispatch(EventKey::LoadLevel(levelLoaded, IdCharWinKind));
    RenderMap();
    LevelServices::ClearTutorial();
    // The review may end much later, so the callback keeps the number of the level it was started
    // for.
    int level = levelLoaded;
    platform::Ref<GamePlayManager> self(this);
    SetUpViewLevel([self, level]() {
        if (self) self->CheckTutorial(level);
    });
    timeStartLevel = Now();
    if (LevelServices::AnalyticsInitialized() &&
        LevelServices::CountryConfigNow().turnOnAdsStartGame)
        LevelServices::ShowInterstitial("StartGame", nullptr);
    PlayerData* player = LevelServices::Player();
    // Asks for a rating on levels 2, 7, 12 and so on, until the player has rated, and only with a
    // network.
    if (levelLoaded > 0 && levelLoaded % 5 == 2 && player && !player->RateApp &&
        platform::Device::IsNetworkReachable())
        LevelServices::PushFrame<RatePanel>();
    // Restarts the ad clock of AffterClearFloor, so time spent in an earlier run does not count.
    timePlayerAction = Now();
}

// Finds the goal piece that the game panel and the LoadLevel event announce: the first CharWin or
// ChestBonus in tower, floor and piece order. A level without one keeps E_NORMAL.
void GamePlayManager::GetQuestLevelData(const ::LevelData& data) {
    IdCharWinKind = ::CharID::E_NORMAL;
    bool found = false;
    for (const TowerData& tower : data.lstTowerData) {
        for (const FloorData& floor : tower.lstFloorData) {
            for (const CharData& piece : floor.lstCharData) {
                // Asks the template for its type, because PlayGame calls this before RenderMap has
                // made any pieces.
                CharBase* templ = PieceFactory::TemplateOf(piece.charID);
                if (dynamic_cast<CharWin*>(templ) || dynamic_cast<ChestBonus*>(templ)) {
                    IdCharWinKind = piece.charID;
                    found = true;
                    break;
                }
            }
            // A break leaves only one loop, so the flag carries the stop through the two outer
            // ones.
            if (found) break;
        }
        if (found) break;
    }
    if (GamePanel* panel = SceneLookup::Find<GamePanel>())
        panel->AffterLoadLevel(levelPending, IdCharWinKind);
}

TowerCS* GamePlayManager::CreateTower(const std::string& name, platform::Vector3 position) {
    TowerCS* tower = towerPref ? platform::Instantiate(towerPref.Get(), &transform()) : nullptr;
    if (!tower) {
        platform::Log::Error("[GamePlayManager] the level scene has no tower template");
        return nullptr;
    }
    tower->gameObject()->name = name;
    tower->transform().localPosition = position;
    // Towers are listed in the order they are made, from left to right. SetUpBossBonus and
    // AffterClearTower take the back of the list as the last tower, so this order must hold.
    lstTower.emplace_back(tower);
    return tower;
}

void GamePlayManager::RenderMap() {
    for (const auto& tower : lstTower)
        if (tower) platform::Object::Destroy(tower->gameObject());
    lstTower.clear();
    towerHero = nullptr;
    if (EnemyNormal* boss = bossBonus.Get()) platform::Object::Destroy(boss->gameObject());
    bossBonus = nullptr;
    // The old finale is dropped before a new boss and hero are made; its steps ask this object for
    // both and would otherwise act on the new ones.
    if (GamePlayFinal* finale = gamePlayFinal.Get()) finale->ClearAllTower();
    // A castle level has neither the row of towers nor a boss.
    if (levelData.StyleLevel() == StyleLevel::CASTLE) {
        SetUpCastle();
        return;
    }
    SetUpTowerHero();
    SetUpLstTowerEnemy();
    SetUpBossBonus();
}

void GamePlayManager::SetUpTowerHero() {
    TowerCS* tower = CreateTower("Tower_0", {-0.5f * WITH_SCENE, TOWER_TRANS_Y, 0});
    // Set before Show, so TowerHero() already answers with this tower while its floors are being
    // built.
    towerHero = tower;
    if (tower) tower->Show(skin, {levelData.floorHero});
}

void GamePlayManager::SetUpLstTowerEnemy() {
    for (size_t i = 1; i <= levelData.lstTowerData.size(); ++i) {
        // Tower 1 stands at 0.5 scene widths and tower 2 at 1.5. With the hero's tower at -0.5 the
        // spacing is even, and the first pair is centred on x = 0.
        float x = (static_cast<float>(i) - 1 + 0.5f) * WITH_SCENE;
        TowerCS* tower = CreateTower(fmt::format("Tower_{}", i), {x, TOWER_TRANS_Y, 0});
        if (!tower) continue;
        tower->Show(skin, levelData.lstTowerData[i - 1].lstFloorData);
        platform::Ref<GamePlayManager> self(this);
        // Every floor taken from an enemy tower makes the hero's tower one floor higher.
        tower->SetCallBackRemoveFloor([self]() {
            if (self && self->towerHero) self->towerHero->Add(nullptr);
        });
    }
}

void GamePlayManager::SetUpBossBonus() {
    if (EnemyNormal* boss = bossBonus.Get()) platform::Object::Destroy(boss->gameObject());
    bossBonus = nullptr;
    // BossBonus() is dereferenced just below, so a level without a boss must leave here.
    if (!levelData.HasBoss()) return;
    const CharData& bossData = *levelData.BossBonus();
    CharBase* piece = PieceFactory::Create(bossData.charID, &transform());
    auto* boss = dynamic_cast<EnemyNormal*>(piece);
    if (!boss) {
        // A piece of the wrong kind has already been created under this object, and would stay in
        // the level if it were not destroyed.
        if (piece) platform::Object::Destroy(piece->gameObject());
        platform::Log::Error("[GamePlayManager] the boss kind does not name an enemy template");
        return;
    }
    bossBonus = boss;
    // With no towers, or a last one that is gone, the boss is placed from the local origin
    // instead.
    platform::Vector3 last = lstTower.empty() || !lstTower.back()
                                 ? platform::Vector3()
                                 : lstTower.back()->transform().localPosition;
    boss->transform().localPosition = last + platform::Vector3(WITH_SCENE + 5, 0, 0);
    boss->transform().localScale = platform::Vector3(bossScale, bossScale, 1);
    // The giant's number is drawn at half his scale: large, but not over half the sky.
    if (platform::TextRenderer* label = boss->TxtPower())
        label->transform().localScale = platform::Vector3(0.5f, 0.5f, 1);
    // The camera follows the giant closely in the finale: his number never runs off an edge.
    if (!boss->GetComponent<NumberInView>()) boss->gameObject()->AddComponent<NumberInView>();
    // The boss stands on no floor, hence the null. He is in no floor's piece list either, so
    // AffterClearFloor does not count him.
    boss->Show(bossData.power, nullptr);
}

void GamePlayManager::SetUpCastle() {
    CastleCS* castle = prefCastle ? platform::Instantiate(prefCastle.Get(), &transform()) : nullptr;
    if (!castle) {
        platform::Log::Error(fmt::format(
            "[GamePlayManager] level {} is a castle level and the scene has no castle template",
            levelLoaded));
        return;
    }
    castle->gameObject()->name = "Castle";
    castle->transform().localPosition = {0, TOWER_TRANS_Y, 0};
    castle->Show(levelData);
    // Listed like a tower, so RenderMap destroys it with the rest and AffterClearTower can
    // recognise it as the last one.
    lstTower.emplace_back(castle);
}

// Chooses the opening camera trip. Several towers or a boss give a sideways review, a single tall
// tower gives one upwards, and anything else, a castle included, runs the callback at once.
void GamePlayManager::SetUpViewLevel(std::function<void()> callback) {
    if (levelData.StyleLevel() == StyleLevel::CASTLE) {
        if (callback) callback();
        return;
    }
    int n = static_cast<int>(levelData.lstTowerData.size());
    bool boss = bossBonus.Get() != nullptr;
    if (n >= 2 || boss) {
        // Three towers without a boss give two scene widths. One tower with a boss gives 0 plus
        // WITH_SCENE plus WITH_SCENE_BOSS.
        float x =
            WITH_SCENE * static_cast<float>(n - 1) + (boss ? WITH_SCENE + WITH_SCENE_BOSS : 0);
        ReviewTo({x, 0, -10}, std::move(callback));
        return;
    }
    // A single tower needs at least six floors to be reviewed; with five the level starts
    // directly.
    int floors = n == 1 ? static_cast<int>(levelData.lstTowerData[0].lstFloorData.size()) : 0;
    if (floors < REVIEW_FLOORS) {
        if (callback) callback();
        return;
    }
    ReviewTo({0, WITH_SCENE, -10}, std::move(callback));
}

float GamePlayManager::ReviewXShowingLastTower(platform::Vector3 target) const {
    CameraInGame* camera = camInGame.Get();
    platform::Camera* view = camera ? camera->cam.Get() : nullptr;
    // The target stays as it is without a camera or towers, when a boss is the far end of the
    // trip, or when the review goes upwards.
    if (!view || lstTower.empty() || bossBonus.Get() || target.y != 0) return target.x;
    TowerCS* last = lstTower.back().Get();
    if (!last) return target.x;
    // A piece's number reaches past its tower's side: the far end of the review keeps the
    // last tower whole on screen, numbers and all.
    float right = -std::numeric_limits<float>::infinity();
    std::vector<platform::SpriteRenderer*> sprites;
    last->gameObject()->GetComponentsInChildren(sprites);
    for (platform::SpriteRenderer* r : sprites)
        if (r->enabled()) right = std::max(right, r->Bounds().xMax());
    std::vector<platform::TextRenderer*> numbers;
    last->gameObject()->GetComponentsInChildren(numbers);
    for (platform::TextRenderer* r : numbers)
        if (r->enabled()) right = std::max(right, r->Bounds().xMax());
    // Half the view's width in world units. With a right edge at 20 and a half width of 5, the
    // camera must stand at 15 plus the margin or further right.
    float halfWidth = view->orthographicSize * view->aspect();
    return std::max(target.x, right + REVIEW_EDGE_MARGIN - halfWidth);
}

void GamePlayManager::ReviewTo(platform::Vector3 target, std::function<void()> callback) {
    SoundManager::Vibrate();
    EventDispatcher::Dispatch(EventKey::EventReviewLevel(true));
    if (HeroMain* h = hero.Get()) h->SetUpStatus(HeroMain::Status::HELLO);
    // A wide screen's camera rests right of the origin (it keeps the hero's tower at the left
    // edge): the review never pans back behind its resting place.
    if (CameraInGame* camera = camInGame.Get())
        target.x = std::max(target.x, camera->root_Position.x);
    target.x = std::max(target.x, ReviewXShowingLastTower(target));
    lastReviewTarget = target;
    platform::Ref<GamePlayManager> self(this);
    // Undoes what the review set up: the hero goes back to IDLE, listeners hear that it is over,
    // and only then does the caller go on. Without a camera it runs at once, so the level does not
    // stay in review.
    auto back = [self, callback = std::move(callback)]() {
        if (!self) return;
        if (HeroMain* h = self->hero.Get()) h->SetUpStatus(HeroMain::Status::IDLE);
        EventDispatcher::Dispatch(EventKey::EventReviewLevel(false));
        if (callback) callback();
    };
    if (CameraInGame* camera = camInGame.Get())
        camera->CameraMoveBack(target, std::move(back));
    else
        back();
}

void GamePlayManager::CheckTutorial(int level) {
    // The weapon lesson also needs its saved flag to be 0; the first two are shown each time their
    // level is loaded.
    if (level == 0)
        LevelServices::ShowTutorial(TutorialID::LEVEL0);
    else if (level == 1)
        LevelServices::ShowTutorial(TutorialID::LEVEL1);
    else if (level == 4 && platform::Prefs::GetInt("TutorialUseWeapon", 0) == 0)
        LevelServices::ShowTutorial(TutorialID::USEWEAPON);
}

// ---- floors and towers cleared ----

void GamePlayManager::AffterClearFloor() {
    HeroMain* h = hero.Get();
    FloorBase* floor = h ? h->Floor.Get() : nullptr;
    TowerCS* tower = floor ? floor->Tower.Get() : nullptr;
    // Stays true when the hero has no floor or tower, and the call then goes on to
    // AffterClearTower.
    bool cleared = true;
    if (tower) {
        for (const auto& f : tower->LstFloor()) {
            auto* floorE = dynamic_cast<FloorEnemy*>(f.Get());
            if (!floorE) continue;
            size_t live = 0;
            bool onlyHero = true;
            for (const auto& piece : floorE->lstCharBase) {
                if (!piece) continue;
                ++live;
                if (piece.Get() != h) onlyHero = false;
            }
            // The hero may be listed among a floor's pieces, and alone he does not block it. The
            // hero with one enemy makes two live pieces, so the tower is not cleared; destroyed
            // entries were skipped above.
            if (live > 1 || (live == 1 && !onlyHero)) cleared = false;
        }
    }
    if (cleared) {
        AffterClearTower();
        return;
    }
    // Sent here only while the tower still has pieces. AffterClearTower sends the event itself, on
    // a further tower only after the camera has arrived.
    EventDispatcher::Dispatch(EventKey::EventClearFloor{});
    float T = LevelServices::CountryConfigNow().timeCapping;
    float now = Now();
    if (now - timePlayerAction > T) {
        platform::Log::Debug("[GameAds] So long Active");
        // The clock restarts even when the ad is then skipped. With T = 60, a floor cleared after
        // 61 seconds but 30 seconds after the last interstitial shows nothing, and the next try
        // comes over 60 seconds later.
        timePlayerAction = now;
        if (now - LevelServices::LastTimeShowInter() < T)
            platform::Log::Debug("[AppOpenAd] Too Close Inter");
        else if (now - LevelServices::LastTimeShowReward() < T)
            platform::Log::Debug("[AppOpenAd] Too Close Reward");
        else
            LevelServices::ShowInterstitial("InGame", nullptr);
    }
}

void GamePlayManager::AffterClearTower() {
    HeroMain* h = hero.Get();
    if (!h) return;
    FloorBase* floor = h->Floor.Get();
    // A hero who stands on no floor leaves the tower known so far in place.
    towerHero = floor ? floor->Tower.Get() : towerHero.Get();
    bool lastTower = !lstTower.empty() && lstTower.back().Get() == towerHero.Get();
    if (lastTower) {
        EventDispatcher::Dispatch(EventKey::EventClearFloor{});
        if (bossBonus) {
            h->SetUpStatus(HeroMain::Status::HELLO);
            GamePlayFinal* finale = gamePlayFinal.Get();
            if (!finale) {
                platform::Log::Warning(
                    "[GamePlayManager] no finale in the scene; the boss counts as beaten");
                h->SetUpWin();
                SetUpWin();
                return;
            }
            platform::Ref<GamePlayManager> self(this);
            finale->Show([self]() {
                if (!self) return;
                if (HeroMain* hero = self->hero.Get()) hero->SetUpWin();
                self->SetUpWin();
            });
            return;
        }
        // If the last piece he dealt with was an enemy, the win waits one second in WaitEnemyDie;
        // after any other piece it comes at once.
        bool enemyLast = dynamic_cast<EnemyNormal*>(h->LastCharBase()) != nullptr;
        h->SetUpWin();
        if (enemyLast)
            StartRoutine(WaitEnemyDie());
        else
            SetUpWin();
        return;
    }
    // More towers to the right: the camera slides on to the next one first.
    h->SetUpStatus(HeroMain::Status::HELLO);
    platform::Ref<HeroMain> heroRef(h);
    auto arrived = [heroRef]() {
        if (HeroMain* hero = heroRef.Get()) hero->SetUpStatus(HeroMain::Status::IDLE);
        EventDispatcher::Dispatch(EventKey::EventClearFloor{});
    };
    CameraInGame* camera = camInGame.Get();
    // The slide is made only when the hero's tower lies to the right of the camera's centre.
    // Otherwise the hero is released and the event sent straight away.
    if (camera && towerHero &&
        towerHero->transform().GetPosition().x > camera->transform().GetPosition().x)
        camera->CameraMoveMore(WITH_SCENE, 1, std::move(arrived));
    else
        arrived();
}

platform::Routine GamePlayManager::WaitEnemyDie() {
    co_await platform::WaitSeconds{ENEMY_DIE_SECONDS};
    SetUpWin();
}

void GamePlayManager::SetUpWin() {
    // The pass must be recorded before the save below, or the save would miss it.
    if (PlayerData* player = LevelServices::Player()) player->PassLevel(levelLoaded);
    // A won level is saved at once: a crash or a kill later must not cost it.
    LevelServices::SaveProgress();
    LevelServices::PushFrame<VictoryPanel>();
    EventDispatcher::Dispatch(EventKey::EventResultGame(true));
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LEVEL, 1, ::CharID::NONE));
    // The cast drops the fraction: 75.9 seconds are reported as 75.
    int seconds = static_cast<int>(Now() - timeStartLevel);
    LevelServices::LogEvent(
        GameEvent::Create("level_win").Add("level", levelPending).Add("time", seconds));
    LevelServices::PostLevel(levelPending, 0, true);
    if (LevelServices::AnalyticsInitialized() && LevelServices::CountryConfigNow().turnOnAdsEndGame)
        LevelServices::ShowInterstitial("EndGame", nullptr);
    platform::Log::Info(fmt::format("[GamePlayManager] level {} won", levelLoaded));
}

// Neither passes the level nor changes levelPending, so a Replay afterwards builds the same level
// again.
void GamePlayManager::SetUpLoser() {
    LevelServices::PushFrame<LosePanel>();
    EventDispatcher::Dispatch(EventKey::EventResultGame(false));
    int seconds = static_cast<int>(Now() - timeStartLevel);
    LevelServices::LogEvent(
        GameEvent::Create("level_lose").Add("level", levelPending).Add("time", seconds));
    LevelServices::PostLevel(levelPending, 0, false);
    platform::Log::Info(fmt::format("[GamePlayManager] level {} lost", levelLoaded));
}

void GamePlayManager::Replay() {
    PlayGame();
}

void GamePlayManager::NextLevel() {
    // PassLevel has recorded the win in the player's data, and the level to load is read from
    // there. Without a player levelPending stays, and the same level is played again.
    if (PlayerData* player = LevelServices::Player()) levelPending = player->Level;
    PlayGame();
}

void GamePlayManager::SkipLevel() {
    // Has to come before NextLevel, which reads the player's level. The skip sends no win event
    // and shows no victory panel.
    if (PlayerData* player = LevelServices::Player()) player->PassLevel(levelLoaded);
    LevelServices::SaveProgress();
    NextLevel();
}
