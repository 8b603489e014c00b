#pragma once
// A headless level scene for tests: the real piece templates from assets/Characters, a data
// manager, the level controller with the tower template, and levels written by the test in
// place of an authored level file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DataManager.h"
#include "level/CameraInGame.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroGestures.h"
#include "level/HeroMain.h"
#include "level/LevelTemplates.h"
#include "level/PieceClasses.h"
#include "level/TowerCS.h"
#include "platform/core/Harness.h"
#include "platform/render/Camera.h"
#include "platform/system/Log.h"
#include "support/AssetOverrides.h"

class LevelScene {
public:
    explicit LevelScene(uint32_t seed = 7) : harness(seed) {
        RegisterPieceClasses();
        harness.scene().Create("DataManager")->AddComponent<DataManager>();
        harness.RunFrames(1);
    }

    // The level file of `level` reads `json` from now on (the file must exist on disk).
    void Override(int level, std::string json) { assets.SetLevel(level, std::move(json)); }

    // Gives the level its camera, placed as the level scene places it; without one the
    // review and the slides finish at once.
    CameraInGame* AddCamera() {
        platform::Object* o = harness.scene().Create("Main Camera");
        o->tag = "MainCamera";
        o->transform().localPosition = {0, 0, -10};
        auto* c = o->AddComponent<platform::Camera>();
        c->orthographicSize = 10;
        camera = o->AddComponent<CameraInGame>();
        camera->cam = c;
        camera->sizeTargetWith = 2 * 2.8125f;
        return camera;
    }

    // Builds the level controller and plays `level`.
    GamePlayManager* Play(int level) {
        GamePlayManager::levelPending = level;
        platform::Object* o = harness.scene().Create("GamePlayManager");
        manager = o->AddComponent<GamePlayManager>();
        manager->towerPref = LevelTemplates::Tower();
        manager->musicPlay.clear();
        manager->camInGame = camera;
        harness.RunFrames(2);
        return manager;
    }

    HeroMain* Hero() const { return manager ? manager->Hero() : nullptr; }
    TowerCS* Tower(int index) const { return manager->LstTowerEnemy()[index].Get(); }
    FloorEnemy* Floor(int tower, int index) const {
        return dynamic_cast<FloorEnemy*>(Tower(tower)->GetFloorByIndex(index));
    }
    // Drops the hero on a floor and plays until he waits for the player again, wins or dies.
    // With a camera the drop is played as the player plays it: a press on the hero, a drag
    // over the floor and the release there.
    bool DropOn(FloorEnemy* floor, double maxSeconds = 20) {
        if (camera) {
            if (!PlayGesture([floor]() { return HeroGestures::Get().DragTo(floor); }, maxSeconds))
                return false;
        } else {
            Hero()->AffterTourch(floor);
        }
        harness.RunFor(0.7);  // the drop and the floor's half-second settling
        return Settle(maxSeconds);
    }
    // The flick that sends the hero on to the next piece of his floor (needs a camera).
    bool Flick(double maxSeconds = 20) {
        return PlayGesture([]() { return HeroGestures::Get().Flick(); }, maxSeconds) &&
               Settle(maxSeconds);
    }
    // Waits until the hero listens to the pointer, then plays a gesture to its end.
    template <class Start>
    bool PlayGesture(Start start, double maxSeconds) {
        bool ready = harness.RunUntil(
            [this]() { return Hero() && Hero()->STTHero() == HeroMain::Status::IDLE; }, maxSeconds);
        return ready && start() &&
               harness.RunUntil([]() { return !HeroGestures::Get().Busy(); }, 2);
    }
    bool Settle(double maxSeconds = 20) {
        harness.RunFrames(2);
        return harness.RunUntil(
            [this]() {
                HeroMain* h = Hero();
                if (!h) return true;
                auto s = h->STTHero();
                bool towersIdle = true;
                for (const auto& t : manager->LstTowerEnemy())
                    if (t && t->STT() != TowerCS::Status::IDLE) towersIdle = false;
                return towersIdle && (s == HeroMain::Status::IDLE || s == HeroMain::Status::WIN ||
                                      s == HeroMain::Status::DIE);
            },
            maxSeconds);
    }

    platform::Harness harness;
    GamePlayManager* manager = nullptr;
    CameraInGame* camera = nullptr;
    AssetOverrides assets;  // after the harness: level files read the test's texts
};

// A level of one hero floor and the given enemy towers, written as level JSON; each tower is
// a list of floors top first, each floor a list of {kind, number} pieces.
inline std::string LevelJson(int heroPower, const std::string& towers,
                             const std::string& boss = "") {
    std::string json =
        "{\"styleLevel\":0,\"floorHero\":{\"lstCharData\":[{\"charID\":1,\"power\":" +
        std::to_string(heroPower) + "}]},\"lstTowerData\":[" + towers + "]";
    if (!boss.empty()) json += ",\"bossBonus\":" + boss;
    return json + "}";
}
inline std::string Piece(CharID id, int power) {
    return "{\"charID\":" + std::to_string(static_cast<int>(id)) +
           ",\"power\":" + std::to_string(power) + "}";
}
// {"<key>":[item,item,...]}
inline std::string ListOf(const char* key, std::initializer_list<std::string> items) {
    std::string s = std::string("{\"") + key + "\":[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) s += ",";
        s += item;
        first = false;
    }
    return s + "]}";
}
inline std::string FloorOf(std::initializer_list<std::string> pieces) {
    return ListOf("lstCharData", pieces);
}
inline std::string TowerOf(std::initializer_list<std::string> floors) {
    return ListOf("lstFloorData", floors);
}
