#pragma once
// LevelAutoplay: the level solver plays the level scene through the pointer. At the start of
// each level run it solves the level as built, then plays the winning line one move at a time
// as a player would: a drag of the hero onto the move's floor, or a flick when the move is on
// the floor he stands on. After each move it waits for the scene to come to rest and checks it
// against the solver's own account of that move; once the level ends it reports the result and
// goes on with the next level. Nothing it does can freeze a run: a move the scene does not
// answer, or a level that never ends, is reported as lost with the move and the reason. A
// level's result is reported once the save made at its end has landed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SceneBoard.h"
#include "foundation/events/EventKey.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

class FloorBase;
class GamePlayManager;
class HeroMain;

namespace app {

struct LevelOutcome {
    int level = 0;
    bool won = false;
    int moves = 0;    // moves of the solver's line played
    std::string why;  // for a level not won: the move and what went wrong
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
        std::function<void(const LevelOutcome&)> onOutcome;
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
    // Game seconds between a level's end and the next level.
    static constexpr double BETWEEN_SECONDS = 1;

    explicit LevelAutoplay(platform::Engine& engine);
    ~LevelAutoplay() override;
    static LevelAutoplay& Get() { return platform::Engine::Current().GetService<LevelAutoplay>(); }

    // Plays the level the level scene runs now or next, and then (by the options) the next.
    void Start(Options options);
    bool Running() const { return phase_ != Phase::Off && phase_ != Phase::Finished; }
    bool Finished() const { return phase_ == Phase::Finished; }
    const std::vector<LevelOutcome>& Outcomes() const { return outcomes_; }

private:
    enum class Phase { Off, WaitLevel, Ready, Moving, WaitResult, Between, Finished };

    void Step();
    void OnResult(const Tarvo::Base::Events::EventKey::EventResultGame& e);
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
    void NextLevel(GamePlayManager* manager);
    std::string MoveName(int index) const;
    double Now() const;
    GamePlayManager* Manager();

    Options options_;
    Phase phase_ = Phase::Off;
    std::vector<LevelOutcome> outcomes_;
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
};

}  // namespace app
