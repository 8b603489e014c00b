/*
 * Enters the piece classes of the board in the class registry, one call per class, so that
 * templates can refer to them by name.
 */
#include "level/PieceClasses.h"

#include "data/CharClassRegistry.h"
#include "level/Bomb.h"
#include "level/CharCodition.h"
#include "level/CharItem.h"
#include "level/CharWin.h"
#include "level/ChestBonus.h"
#include "level/ChestCS.h"
#include "level/EmeralCollect.h"
#include "level/EnemyNormal.h"
#include "level/Harmful.h"
#include "level/HeroMain.h"
#include "level/Turtle.h"
#include "level/Weapon.h"
#include "level/WeaponAds.h"

// A new piece class needs its include and its line here, or the template loader will not find it
// under its name.
void RegisterPieceClasses() {
    CharClassRegistry::Register<EnemyNormal>();
    CharClassRegistry::Register<Weapon>();
    CharClassRegistry::Register<WeaponAds>();
    CharClassRegistry::Register<Harmful>();
    CharClassRegistry::Register<Bomb>();
    CharClassRegistry::Register<Turtle>();
    CharClassRegistry::Register<CharItem>();
    CharClassRegistry::Register<ChestBonus>();
    CharClassRegistry::Register<EmeralCollect>();
    CharClassRegistry::Register<CharWin>();
    CharClassRegistry::Register<ChestCS>();
    CharClassRegistry::Register<CharCodition>();
    CharClassRegistry::Register<HeroMain>();
}
