/*
 * Translates between the scene and the level solver in both directions. Bind lays out the board
 * and makes a solver over it, and until it succeeds Ask has nothing to search. Ask reads the
 * position afresh on each call and turns the solver's floor back into one of the scene's.
 */
#include "LevelHint.h"

#include "level/GamePlayManager.h"
#include "level/HeroMain.h"

namespace app {

bool LevelHint::Bind(GamePlayManager& manager, std::string& error) {
    // The solver searches the board inside `scene`, so it goes before that scene is replaced.
    // After a failed build both stay empty, and Ask answers "no level laid out".
    solver.reset();
    scene = SceneBoard::Build(manager, error);
    if (!scene) return false;
    solver = std::make_unique<levelcheck::Solver>(scene->Board());
    return true;
}

LevelHintAnswer LevelHint::Ask(GamePlayManager& manager) {
    LevelHintAnswer answer;
    HeroMain* hero = manager.Hero();
    if (!scene || !solver) {
        answer.why = "no level laid out";
        return answer;
    }
    if (!hero || hero->STTHero() != HeroMain::Status::IDLE) {
        answer.why = "the hero is busy";
        return answer;
    }
    const std::optional<levelcheck::Position> position = scene->PositionNow(manager, answer.why);
    if (!position) return answer;
    const levelcheck::Hint hint = solver->NextMove(*position);
    switch (hint.verdict) {
        case levelcheck::Hint::Verdict::Move:
            answer.verdict = LevelHintAnswer::Verdict::Move;
            answer.floor = scene->Floor(hint.floor);
            answer.flick = answer.floor == hero->Floor.Get();
            answer.where = scene->FloorName(hint.floor);
            answer.movesLeft = hint.movesLeft;
            // Takes back the Move set above, so that a Move verdict comes with a floor to point
            // at.
            if (!answer.floor) {
                answer.verdict = LevelHintAnswer::Verdict::NotReady;
                answer.why = "the hinted floor is gone from the scene";
            }
            break;
        case levelcheck::Hint::Verdict::NoWayToWin:
            answer.verdict = LevelHintAnswer::Verdict::NoWayToWin;
            break;
        case levelcheck::Hint::Verdict::TooLarge:
            answer.why = "the level is too large to search";
            break;
        case levelcheck::Hint::Verdict::BadPosition:
            answer.why = "the scene does not fit the level";
            break;
    }
    return answer;
}

}  // namespace app
