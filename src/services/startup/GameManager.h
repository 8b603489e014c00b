#pragma once
// The game's start-up manager, made in the start-up scene and kept for the whole run. When it
// wakes it counts the play day and applies the frame-rate, touch and tween settings; then its
// launch routine creates the persistent managers from `managers`, one per frame, as its own
// children (so they survive every scene change too), and raises LoadFinal when all are made.
// It saves the player's data when the application loses focus, is paused or quits, but only
// once the launch has completed.

#include <vector>

#include "data/ItemID.h"
#include "foundation/singleton/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Object;
}

class GameManager
    : public platform::Cloneable<GameManager, Tarvo::InGame::Singleton::Singleton<GameManager>> {
public:
    enum class States { None = 0, Loaded = 1, Started = 2, Quiting = 3 };

    static constexpr const char* LAST_DAY_KEY = "lastday";
    static constexpr const char* DAYS_PLAYING_KEY = "days_playing";
    static constexpr const char* SHOP_TUTORIAL_KEY = "ShowShopTutorial";

    int targetFrameRate = 60;
    bool multiTouchEnabled = false;
    int tweenersCapacity = 500;
    int sequencesCapacity = 50;
    // Manager templates, created at launch in this order.
    std::vector<platform::Ref<platform::Object>> managers;
    // Set by the home screen the first time it offers the daily reward in this run.
    bool ShowDaily = false;
    // A skin (or armor) the hero tries on in the next level, over what he wears: the level
    // takes it when it starts and puts NONE back. NONE when no trial is pending.
    ItemID IDSkinTry = ItemID::NONE;

    States State() const { return state; }

    // Saves when the launch has completed, then asks the platform to end the application.
    void Quit();
    void DeleteKey();
    // Counts a new play day unless today was already counted.
    void CheckDay();
    void Days_Playing();

    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

protected:
    void OnAwake() override;

private:
    platform::Routine Launch();
    void SaveWhenStarted();

    States state = States::None;
};
