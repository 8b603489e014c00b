/*
 * Plays a level as a chain of phases that Step advances from the engine's LateUpdate. Plan solves
 * the board and fills line_, flick_ and expect_, which move_ indexes together; SendMove plays one
 * entry, MovePlayedOut waits for the scene to settle, and SceneMatches compares it with the
 * solver's account before MoveDone goes on. The result listener just stores what it hears, and
 * Step acts on it in its next pass. A win, a loss and a failure of the autoplay itself all go
 * through EndLevel, which holds the outcome until the save has landed.
 */
#include "LevelAutoplay.h"

#include <fmt/format.h>

#include "Solver.h"
#include "data/DataManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/singleton/SceneLookup.h"
#include "level/FloorEnemy.h"
#include "level/GamePlayManager.h"
#include "level/HeroGestures.h"
#include "level/HeroMain.h"
#include "level/LevelServices.h"
#include "level/TowerCS.h"
#include "platform/system/Log.h"
#include "platform/time/Time.h"

namespace app {

using platform::Log;
using Tarvo::Base::Events::EventDispatcher;
using Tarvo::Base::Events::EventKey;

namespace {

// There is no default case, so a compiler that warns about enums can point at a status added
// later; a value outside the list gives "?".
const char* StatusName(HeroMain::Status s) {
    switch (s) {
        case HeroMain::Status::HELLO:
            return "HELLO";
        case HeroMain::Status::IDLE:
            return "IDLE";
        case HeroMain::Status::ACTION:
            return "ACTION";
        case HeroMain::Status::WIN:
            return "WIN";
        case HeroMain::Status::DIE:
            return "DIE";
        case HeroMain::Status::SELECT:
            return "SELECT";
    }
    return "?";
}

}  // namespace

// The won flag is tested first and the skipped flag second, so `why` is printed just for a plain
// loss.
std::string LevelOutcome::Describe() const {
    if (won) return fmt::format("level {}: won", level);
    if (skipped) return fmt::format("level {}: skipped after a video", level);
    return fmt::format("level {}: lost ({})", level, why);
}

// Coins and keys take an "s" unless the amount is 1, while other items keep their own name
// unchanged: 3 keys from a chest in level 4 read "level 4: +3 keys from a chest".
std::string Receipt::Describe() const {
    const char* what = item == ItemID::COIN ? "coin" : item == ItemID::KEY ? "key" : nullptr;
    std::string name = what ? std::string(what) + (amount == 1 ? "" : "s") : ItemIDName(item);
    return fmt::format("level {}: +{} {} from {}", level, amount, name, from);
}

LevelAutoplay::LevelAutoplay(platform::Engine& engine) {
    // Registered from the start, but Step returns at once while the phase is Off, so nothing is
    // played until Start.
    engine.AddStep(platform::Phase::LateUpdate, [this] { Step(); });
    EventDispatcher::AddListener<EventKey::EventResultGame>(this, &LevelAutoplay::OnResult);
    EventDispatcher::AddListener<EventKey::LoadLevel>(this, &LevelAutoplay::OnLoadLevel);
    EventDispatcher::AddListener<EventKey::IteamChange>(this, &LevelAutoplay::OnItemChange);
}

// Removes the same three listeners the constructor added; one left behind would be called on a
// destroyed object.
LevelAutoplay::~LevelAutoplay() {
    EventDispatcher::RemoveListener<EventKey::EventResultGame>(this, &LevelAutoplay::OnResult);
    EventDispatcher::RemoveListener<EventKey::LoadLevel>(this, &LevelAutoplay::OnLoadLevel);
    EventDispatcher::RemoveListener<EventKey::IteamChange>(this, &LevelAutoplay::OnItemChange);
}

// Clears what an earlier run left, so it can be called again; the level itself is looked for from
// the next Step on.
void LevelAutoplay::Start(Options options) {
    options_ = std::move(options);
    outcomes_.clear();
    receipts_.clear();
    unreported_.reset();
    result_.reset();
    sceneResult_.reset();
    nextLoaded_.reset();
    claim_.reset();
    // The seed is read from options_ because the argument has already been moved from.
    draws_.seed(options_.seed);
    lossLevel_ = -1;
    lossesInARow_ = 0;
    hero_ = nullptr;
    offered_.reset();
    weaponOwed_.reset();
    startFrame_ = nullptr;
    phase_ = Phase::WaitLevel;
    since_ = Now();
}

// The level scene's manager, looked up again only once the one held has gone.
GamePlayManager* LevelAutoplay::Manager() {
    GamePlayManager* manager = manager_.Get();
    // A manager that is being destroyed or is inactive counts as gone even though the reference
    // still resolves, so a scene on its way out is not played. The new lookup may find nothing,
    // and callers must allow for null.
    if (!manager || manager->IsDestroying() || manager->gameObject()->IsDestroying() ||
        !manager->gameObject()->activeInHierarchy()) {
        manager = SceneLookup::Find<GamePlayManager>();
        manager_ = manager;
    }
    return manager;
}

// Unscaled time, so a change of the game's time scale neither stretches nor shortens the timeouts
// measured from since_.
double LevelAutoplay::Now() const {
    return platform::Time::unscaledTimeAsDouble();
}

void LevelAutoplay::OnResult(const EventKey::EventResultGame& e) {
    // A result raised outside these phases is dropped, so a late one cannot be taken for the next
    // level's.
    if (phase_ == Phase::Ready || phase_ == Phase::Moving || phase_ == Phase::WaitResult)
        result_ = e.Result;
}

bool LevelAutoplay::HeroFree(GamePlayManager* manager) const {
    HeroMain* hero = manager->Hero();
    if (!hero || hero->STTHero() != HeroMain::Status::IDLE) return false;
    // A player waits for a full-screen ad to go before touching the board.
    return !HeroGestures::Get().Busy() && !LevelServices::FullscreenAdShowing();
}

// Stricter than HeroFree: the enemy towers must be idle too. Empty entries in the tower list are
// skipped.
bool LevelAutoplay::AtRest(GamePlayManager* manager) const {
    if (!HeroFree(manager)) return false;
    for (const auto& tower : manager->LstTowerEnemy())
        if (tower && tower->STT() != TowerCS::Status::IDLE) return false;
    return true;
}

// Must run once per frame while a move is out, because it both notes the hero's turn and adds up
// the rest time.
bool LevelAutoplay::MovePlayedOut(GamePlayManager* manager) {
    const auto status = hero_->STTHero();
    if (status == HeroMain::Status::ACTION || status == HeroMain::Status::HELLO) turnSeen_ = true;
    // Rest has to be unbroken: one busy frame sets it back to 0. At 60 frames a second, 0.75 s
    // takes about 45 quiet frames in a row.
    rest_ = AtRest(manager) ? rest_ + platform::Time::unscaledDeltaTime() : 0;
    // A landed hero stands idle for half a second before he deals with his floor, so only
    // once he has dealt with it is he free; a move that gives him nothing to deal with
    // counts as played out after the settling time.
    return rest_ >= SETTLE_SECONDS || (options_.quickPace && turnSeen_ && HeroFree(manager));
}

// The index counts from 0 and the text from 1, so index 2 of a five-move line reads "move 3 of 5".
// An empty line gives callers that clamp to the last move an index of -1, hence "no move".
std::string LevelAutoplay::MoveName(int index) const {
    if (index < 0 || index >= static_cast<int>(line_.size())) return "no move";
    return fmt::format("move {} of {}, {} {}", index + 1, line_.size(),
                       flick_[index] ? "flick on" : "drag to", scene_->FloorName(line_[index]));
}

void LevelAutoplay::Step() {
    if (phase_ == Phase::Off || phase_ == Phase::Finished) return;
    GamePlayManager* manager = Manager();
    const bool playing =
        phase_ == Phase::Ready || phase_ == Phase::Moving || phase_ == Phase::WaitResult;
    // Looked at before the check for a vanished scene, so a result that arrived just before the
    // scene went still counts. Once every move is done move_ equals the line's length, so it is
    // clamped to name the last move.
    if (playing && result_) {
        HeroMain* hero = hero_.Get();
        EndLevel(*result_, *result_ ? ""
                                    : fmt::format("the level was lost at {}; hero power {}",
                                                  MoveName(std::min<int>(move_, line_.size() - 1)),
                                                  hero ? hero->Cur_Power : 0));
        return;
    }
    // Past this point the playing phases may use the manager and the hero without testing them;
    // WaitLevel and the later phases may still see a null manager.
    if (playing && (!manager || !hero_)) {
        EndLevel(false, "the level scene went away");
        return;
    }
    const double waited = Now() - since_;
    switch (phase_) {
        case Phase::WaitLevel:
            // Start frames come before planning, since a weapon on its way to the hero would
            // change the power the solver has to count with.
            if (AnswerStartFrames(manager)) {
                if (waited > MOVE_TIMEOUT) {
                    // Plan has not run for this level yet, so level_ would still name an earlier
                    // one in the report.
                    level_ = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
                    EndLevel(false, "the frame the level opened with led nowhere");
                }
            } else if (manager && manager->Hero() && AtRest(manager)) {
                // When Plan fails it has already ended the level and set the phase, which must not
                // be overwritten here.
                if (Plan(manager)) {
                    phase_ = Phase::Ready;
                    rest_ = 0;
                    since_ = Now();
                }
            } else if (waited > MOVE_TIMEOUT) {
                level_ = manager ? manager->LevelLoaded() : GamePlayManager::levelPending;
                EndLevel(false, "the level never became ready for its first move");
            }
            break;
        case Phase::Ready:
            rest_ = AtRest(manager) ? rest_ + platform::Time::unscaledDeltaTime() : 0;
            // After a finished move rest_ carries over, so this passes on the next frame if
            // nothing stirs; the first move of a level starts from 0 and waits the full settling
            // time.
            if (rest_ >= SETTLE_SECONDS || (options_.quickPace && HeroFree(manager))) {
                SendMove();
            } else if (waited > MOVE_TIMEOUT) {
                EndLevel(false, fmt::format("the hero never stood ready for {} (status {})",
                                            MoveName(move_), StatusName(hero_->STTHero())));
            }
            break;
        case Phase::Moving: {
            auto status = hero_->STTHero();
            // The fight is decided, so the board is no longer compared and the result event has
            // the last word.
            if (status == HeroMain::Status::WIN || status == HeroMain::Status::DIE) {
                phase_ = Phase::WaitResult;
                since_ = Now();
                break;
            }
            if (MovePlayedOut(manager)) {
                if (SceneMatches(nullptr)) {
                    // A mismatch is not yet a failure, as a key may still be in flight. It becomes
                    // one after 0.75 + 5 = 5.75 s of unbroken rest, and only then is the text of
                    // the differences built.
                    MoveDone();
                } else if (rest_ >= SETTLE_SECONDS + GRACE_SECONDS) {
                    std::string problems;
                    SceneMatches(&problems);
                    EndLevel(false, fmt::format("after {}: {}", MoveName(move_), problems));
                }
            } else if (waited > MOVE_TIMEOUT) {
                EndLevel(false, fmt::format("{} never came to rest (hero status {})",
                                            MoveName(move_), StatusName(status)));
            }
            break;
        }
        case Phase::WaitResult:
            if (waited > MOVE_TIMEOUT)
                EndLevel(false, fmt::format("no result after {} (hero status {})",
                                            MoveName(std::min<int>(move_, line_.size() - 1)),
                                            StatusName(hero_->STTHero())));
            break;
        case Phase::Between:
            // Tried again every frame; the run does not move on while an outcome is unreported, so
            // onOutcome comes before onFinished.
            ReportWhenSaved();
            // A moment for the result to show before its screen is looked at.
            if (!unreported_ && waited >= BETWEEN_SECONDS) {
                if (options_.nextLevels && manager)
                    BeginScreens();
                else
                    Finish();
            }
            break;
        case Phase::Screens:
            StepScreens(manager);
            break;
        case Phase::Off:
        case Phase::Finished:
            break;
    }
}

bool LevelAutoplay::Plan(GamePlayManager* manager) {
    // The hero, level and move count are set before anything can fail, so that EndLevel reports
    // the right level with 0 moves.
    hero_ = manager->Hero();
    level_ = manager->LevelLoaded();
    move_ = 0;
    result_.reset();
    line_.clear();
    flick_.clear();
    expect_.clear();
    scene_.reset();

    std::string error;
    scene_ = SceneBoard::Build(*manager, error);
    if (!scene_) {
        EndLevel(false, error);
        return false;
    }
    const levelcheck::Board& board = scene_->Board();
    levelcheck::Solver solver(board);
    const levelcheck::SolveResult solved = solver.Solve();
    if (!solved.winnable) {
        EndLevel(false, solved.tooLarge ? "the level is too large for the solver"
                                        : "the solver finds no way to win it");
        return false;
    }
    line_ = solved.line;
    // Every move leaves the hero on its floor; a move on the floor he stands on is a flick.
    for (size_t i = 0, at = board.heroFloor; i < line_.size(); at = line_[i++])
        flick_.push_back(static_cast<size_t>(line_[i]) == at);
    for (const levelcheck::LineStep& s : solver.Walk(line_))
        expect_.push_back({s.power, s.piecesLeft, s.won || s.lost});
    Log::Debug(fmt::format("[Autoplay] level {}: {} moves", level_, line_.size()));
    return true;
}

void LevelAutoplay::SendMove() {
    // Also covers an empty line, which reaches Ready with nothing to send.
    if (move_ >= static_cast<int>(line_.size())) {
        phase_ = Phase::WaitResult;
        since_ = Now();
        return;
    }
    HeroMain* hero = hero_.Get();
    FloorBase* floor = scene_->Floor(line_[move_]);
    bool sent = false;
    if (!floor) {
        EndLevel(false, fmt::format("{}: that floor is gone from the scene", MoveName(move_)));
        return;
    }
    // The gesture is chosen by where the hero stands in the scene now, not by flick_. A different
    // floor that is not a FloorEnemy leaves `sent` false and ends the level.
    if (floor == hero->Floor.Get()) {
        sent = HeroGestures::Get().Flick();
    } else if (auto* target = dynamic_cast<FloorEnemy*>(floor)) {
        sent = HeroGestures::Get().DragTo(target);
    }
    if (!sent) {
        EndLevel(false, fmt::format("{}: the gesture could not be played", MoveName(move_)));
        return;
    }
    phase_ = Phase::Moving;
    // The scene was at rest until this moment; without the reset that old rest would make the move
    // count as played out at once.
    rest_ = 0;
    turnSeen_ = false;
    since_ = Now();
}

bool LevelAutoplay::SceneMatches(std::string* problems) const {
    if (move_ >= static_cast<int>(expect_.size())) {
        if (problems) *problems = "the rules have no account of it";
        return false;
    }
    const Expect& e = expect_[move_];
    HeroMain* hero = hero_.Get();
    bool matches = true;
    if (hero->Cur_Power != e.power) {
        // Without a place for the text, the first difference settles the answer.
        if (!problems) return false;
        matches = false;
        *problems += fmt::format("hero power {} where the rules give {}", hero->Cur_Power, e.power);
    }
    const int floors = static_cast<int>(scene_->Board().floors.size());
    for (int f = 0; f < floors && f < static_cast<int>(e.piecesLeft.size()); ++f) {
        const int left = scene_->PiecesOn(f);
        if (left == e.piecesLeft[f]) continue;
        if (!problems) return false;
        if (!matches) *problems += "; ";
        matches = false;
        *problems += fmt::format("{} holds {} pieces where the rules leave {}",
                                 scene_->FloorName(f), left, e.piecesLeft[f]);
    }
    return matches;
}

// The move has played out and the scene stands as the rules say.
void LevelAutoplay::MoveDone() {
    // Read before move_ advances, since it belongs to the move just played. A move that wins or
    // loses goes to WaitResult even if the line has more entries.
    const bool ends = move_ < static_cast<int>(expect_.size()) && expect_[move_].ends;
    ++move_;
    since_ = Now();
    // Still at rest: the next move goes at once.
    phase_ = move_ >= static_cast<int>(line_.size()) || ends ? Phase::WaitResult : Phase::Ready;
}

void LevelAutoplay::EndLevel(bool won, std::string why) {
    unreported_ = LevelOutcome{level_, won, false, move_, std::move(why)};
    // Empty when the autoplay gave up by itself, which sets that case apart from a level the scene
    // ended.
    sceneResult_ = result_;
    // A gesture still running would otherwise carry on into the screens after the level.
    if (HeroGestures::Get().Busy()) HeroGestures::Get().Cancel();
    phase_ = Phase::Between;
    since_ = Now();
    ReportWhenSaved();
}

// A level is reported once the save made at its end has landed, so a level reported won is
// one the save file holds, even if the process is killed the next moment. The save has the
// moment before the next level to land on its own; after that it is waited for (a headless
// run's game clock runs far ahead of a slow disk).
void LevelAutoplay::ReportWhenSaved() {
    if (!unreported_) return;
    DataManager* data = SceneLookup::Find<DataManager>();
    if (data && data->SavePending()) {
        // since_ is the moment the level ended, so a pending save gets one game second before
        // FinishBackgroundSaves is called.
        if (Now() - since_ < BETWEEN_SECONDS) return;
        data->FinishBackgroundSaves();
    }
    // Taken out and cleared before the callback runs, so a level is reported once even if this is
    // reached again.
    LevelOutcome outcome = std::move(*unreported_);
    unreported_.reset();
    Log::Debug("[Autoplay] " + outcome.Describe());
    outcomes_.push_back(outcome);
    if (options_.onOutcome) options_.onOutcome(outcome);
}

void LevelAutoplay::Finish() {
    // Set before the callback, so Finished() already holds inside it and Step does nothing more.
    phase_ = Phase::Finished;
    Log::Info(fmt::format("[Autoplay] {} levels played", outcomes_.size()));
    if (options_.onFinished) options_.onFinished();
}

}  // namespace app
