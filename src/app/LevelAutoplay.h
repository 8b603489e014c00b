#pragma once
// LevelAutoplay: the level solver plays the level scene through the pointer. At the start of
// each level run it solves the level as built, then plays the winning line one move at a time
// as a player would: a drag of the hero onto the move's floor, or a flick when the move is on
// the floor he stands on. After each move it waits for the scene to come to rest and checks it
// against the solver's own account of that move. Once the level ends it reports the result and
// leaves the level through its screens with the pointer, as a player does (see
// LevelAutoplayScreens.cpp): the victory screen's bonus or decline, the defeat screen's replay
// or skip, the HUD's skip for a level it could not play; the game then starts the next level
// itself. A frame a level opens with (the start-weapon offer, the rating prompt) is answered
// before the level is solved (LevelAutoplayStartFrames.cpp). Every coin and key the player receives
// is reported with where it came from. Nothing it does can freeze a run: a move the scene does not
// answer, a level that never ends or a screen that leads nowhere is reported with the reason. A
// level's result is reported once the save made at its end has landed.

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SceneBoard.h"
#include "data/CharID.h"
#include "data/ItemID.h"
#include "foundation/events/EventKey.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

class FloorBase;
class GamePlayManager;
class HeroMain;
class FrameBase;
class FrameManager;
class GamePanel;
class LosePanel;
class RatePanel;
class StartWeaponPanel;
class VictoryPanel;
namespace platform {
class Button;
}

namespace app {

struct LevelOutcome {
    int level = 0;
    bool won = false;
    bool skipped = false;  // passed by a skip (after a video), not won
    int moves = 0;         // moves of the solver's line played
    std::string why;       // for a level not won: the move and what went wrong
    std::string Describe() const;
};

// Coins or keys that reached the player record while a level or its screens were played.
struct Receipt {
    int level = 0;
    ItemID item = ItemID::NONE;
    int amount = 0;
    std::string from;  // "the victory screen (bonus x3)", "a chest", ...
    std::string Describe() const;
};

class LevelAutoplay : public platform::Service {
public:
    struct Options {
        // After a level, play the next authored one (the bonus level and the last have none).
        bool nextLevels = true;
        // Play each move as soon as the hero is free again, the way a quick player does: not
        // waiting for the board's animations (keys flying, locks opening, floors going).
        bool quickPace = false;
        // Draws the autoplay's own choices (declining a bonus); the game's random source is
        // left alone, so the levels play the same whatever it chooses.
        uint32_t seed = 0;
        std::function<void(const LevelOutcome&)> onOutcome;
        std::function<void(const Receipt&)> onReceipt;
        // A line worth reading in the report: a video not watched, a press tried again.
        std::function<void(const std::string&)> onNote;
        // All levels played: the session can end.
        std::function<void()> onFinished;
    };

    // Seconds the scene must stay at rest before a move counts as played out: longer than the
    // half second a landed hero waits before he deals with the floor.
    static constexpr double SETTLE_SECONDS = 0.75;
    // Seconds the scene may stay at rest after that and still come to what the rules say: a
    // key flies to its lock and the lock opens while the hero already waits.
    static constexpr double GRACE_SECONDS = 5;
    // Game seconds a move, the level's start, or its result may take before it is given up.
    static constexpr double MOVE_TIMEOUT = 60;
    // Game seconds between a level's end and the first look at its screens.
    static constexpr double BETWEEN_SECONDS = 1;
    // Seconds a screen stands open before it is pressed, as a player takes to read it, and
    // the spread (milliseconds, drawn from the seed) a player may take longer.
    static constexpr double READ_SECONDS = 0.75;
    static constexpr uint32_t READ_SPREAD_MS = 2500;
    // Seconds a press has to be answered (a video, the screen closing) before it counts as
    // having changed nothing.
    static constexpr double ANSWER_SECONDS = 1;
    // Videos asked for on one screen before the autoplay takes another way out.
    static constexpr int MAX_VIDEO_TRIES = 3;
    // One win in this many declines the bonus, where declining is offered.
    static constexpr uint32_t DECLINE_ONE_IN = 4;
    // One start-weapon offer in this many is taken (after a video); the others are declined.
    static constexpr uint32_t TAKE_OFFER_ONE_IN = 3;
    // Losses of one level in a row replayed before it is skipped.
    static constexpr int REPLAYS_BEFORE_SKIP = 1;

    explicit LevelAutoplay(platform::Engine& engine);
    ~LevelAutoplay() override;
    static LevelAutoplay& Get() { return platform::Engine::Current().GetService<LevelAutoplay>(); }

    // Plays the level the level scene runs now or next, and then (by the options) the next.
    void Start(Options options);
    bool Running() const { return phase_ != Phase::Off && phase_ != Phase::Finished; }
    bool Finished() const { return phase_ == Phase::Finished; }
    const std::vector<LevelOutcome>& Outcomes() const { return outcomes_; }
    const std::vector<Receipt>& Receipts() const { return receipts_; }

private:
    enum class Phase { Off, WaitLevel, Ready, Moving, WaitResult, Between, Screens, Finished };
    // The autoplay's last press on a screen, waiting for its answer.
    enum class Press { None, Bonus, NoThanks, Replay, Skip, HudSkip, Offer, NoOffer, RateLater };

    void Step();
    void OnResult(const Tarvo::Base::Events::EventKey::EventResultGame& e);
    void OnLoadLevel(const Tarvo::Base::Events::EventKey::LoadLevel& e);
    void OnItemChange(const Tarvo::Base::Events::EventKey::IteamChange& e);
    bool Plan(GamePlayManager* manager);
    bool AtRest(GamePlayManager* manager) const;
    // The hero waits for the player and nothing covers the board; towers may still move.
    bool HeroFree(GamePlayManager* manager) const;
    // Whether the current move has played out and the next one may go.
    bool MovePlayedOut(GamePlayManager* manager);
    void SendMove();
    // Whether the scene stands as the rules say after the current move; when it does not and
    // `problems` is given, what differs is written there (checked each frame while the scene
    // settles, so nothing is formatted without it).
    bool SceneMatches(std::string* problems) const;
    void MoveDone();
    void EndLevel(bool won, std::string why);
    void ReportWhenSaved();
    void Finish();

    // The frames a level opens with (LevelAutoplayStartFrames.cpp): true while one is open,
    // or a weapon taken from the offer is still on its way to the hero.
    bool AnswerStartFrames(GamePlayManager* manager);
    void OnStartOffer(StartWeaponPanel* offer);
    void OnRatePrompt(RatePanel* rate);

    // The screens after a level (LevelAutoplayScreens.cpp).
    void BeginScreens();
    void StepScreens(GamePlayManager* manager);
    void OnVictoryScreen(VictoryPanel* victory);
    void FollowBonusField();
    void OnDefeatScreen(LosePanel* lose);
    void OnUnfinishedLevel(GamePanel* hud);
    // Whether the screen in front has stood open long enough to be read.
    bool ScreenRead();
    // A press that was not answered in time changed nothing: said in the report, counted.
    void PressUnanswered();
    // Presses the button with the pointer, at its middle; false when it is not there to press.
    bool PressButton(platform::Button* button, Press press);
    // The next level has started from a screen: the run goes on with it, or ends.
    void LeaveScreens(int nextLevel);
    void StopScreens(const std::string& why);
    void Note(const std::string& line);
    std::string MoveName(int index) const;
    double Now() const;
    GamePlayManager* Manager();

    Options options_;
    Phase phase_ = Phase::Off;
    std::vector<LevelOutcome> outcomes_;
    std::vector<Receipt> receipts_;
    std::optional<LevelOutcome> unreported_;  // the level ended; its save has not landed yet
    std::optional<bool> result_;              // the level's result, once raised
    platform::Ref<GamePlayManager> manager_;

    // The level run being played.
    platform::Ref<HeroMain> hero_;
    int level_ = 0;
    std::vector<int> line_;
    std::vector<bool> flick_;  // the move is on the floor the hero stands on
    struct Expect {
        long long power = 0;
        std::vector<int> piecesLeft;
        bool ends = false;
    };
    std::vector<Expect> expect_;
    std::optional<SceneBoard> scene_;  // the board over the scene
    int move_ = 0;
    bool turnSeen_ = false;  // the hero has dealt with something since the move was sent
    double rest_ = 0;        // how long the scene has been at rest, game seconds (unscaled)
    double since_ = 0;       // when the current phase began, game seconds (unscaled)

    // The screens after the level.
    std::mt19937 draws_;
    std::optional<bool> sceneResult_;  // how the scene ended the level, when it did
    std::optional<int> nextLoaded_;    // a level was started from the screens
    Press press_ = Press::None;
    double pressedAt_ = 0;
    double screenSeenAt_ = -1;  // when the screen in front was first seen open
    double readFor_ = 0;        // how long it is read before the press
    int videoTries_ = 0;        // videos asked for on the screen in front
    bool decline_ = false;      // this win declines the bonus
    int passedBefore_ = 0;      // the saved level when the screens began
    int lossLevel_ = -1;        // the level lost last, and how often in a row
    int lossesInARow_ = 0;
    // The payment a screen press is owed, to tell it from the level's own when it lands.
    struct Claim {
        ItemID item = ItemID::NONE;
        int amount = 0;
        std::string from;
    };
    std::optional<Claim> claim_;
    // The frames a level opens with.
    struct OwedWeapon {
        CharID kind = CharID::NONE;
        int power = 0;
        std::string name;
    };
    std::optional<OwedWeapon> offered_;     // the offer pressed, its video not yet answered
    std::optional<OwedWeapon> weaponOwed_;  // taken, flying to the hero
    bool takeOffer_ = false;                // this offer is taken
    platform::Ref<FrameBase> startFrame_;   // the frame being answered
    platform::Ref<FrameManager> framesCache_;
    platform::Ref<VictoryPanel> victoryCache_;
    platform::Ref<LosePanel> loseCache_;
    platform::Ref<GamePanel> hudCache_;
};

}  // namespace app
