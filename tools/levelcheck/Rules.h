#pragma once
// The hero's rules as the level checker applies them: what each piece kind does to the hero's
// number, when a fight is won, and when the hero walks on by himself. They mirror the game's
// own turn resolution (HeroMain) so a test can compare the checker's verdict with real play;
// keep the two in step (the multiplying trap is the game's own function).

#include <cstdint>

#include "data/CharID.h"

namespace levelcheck {

// What a piece kind does when the hero faces it. In the game the class of the kind's template
// decides; this table is the checker's copy of the authored classes.
enum class PieceClass {
    Enemy,         // fight: the hero must be strictly stronger, then takes the enemy's number
    Weapon,        // adds its number
    AdWeapon,      // offered for a video; never counted on: taken as refused, no change
    AddTrap,       // adds its (signed) number
    MultiplyTrap,  // multiplies by |number| / 10 (the file stores ten times the factor)
    Item,          // opens the first matching lock on its own tower, else is carried
    BonusChest,    // the chest run: every bonus chest of the floor opens at once
    Goal,          // reaching it wins the level at once
    Condition,     // a lock; its floor cannot be chosen while it stands
    Hero,          // marks where the hero starts
};

class Rules {
public:
    Rules() = delete;

    static PieceClass ClassOf(CharID kind);
    // The item kind that opens a lock kind (KEY for CHAIN); NONE for anything else.
    static CharID OpenedBy(CharID lock);
    // A floor holding a piece of this kind cannot be chosen as a drop target.
    static bool Locks(CharID kind) { return kind == CharID::CHAIN; }

    // Strictly greater wins; a tie or a stronger enemy loses.
    static bool HeroBeats(int64_t heroPower, int32_t enemyPower) { return heroPower > enemyPower; }
    // The hero's number after adding `p`; 0 or less means the level is lost.
    static int64_t AddPower(int64_t heroPower, int32_t p);
    // The hero's number after a multiplying trap of stored `number` (ten times the factor; the
    // sign only changes the presentation), exactly as the game computes it. Never loses by
    // itself, even when it gives 0.
    static int64_t Mutible(int64_t heroPower, int32_t number);

    // After a piece, the hero goes on by himself when the next face is a lock, a bonus chest
    // or a goal; on levels 0 and 1 he goes on past anything; from level 2 on he stops.
    static bool GoesOnByItself(int level, PieceClass nextFace);
};

}  // namespace levelcheck
