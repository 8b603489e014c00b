/*
 * Gives the piece classes their shared template reading and registers them with the loader. The
 * reading body lives here instead of in a header, so a class built on it needs an explicit
 * instantiation below as well as a Register call.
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
#include "platform/system/Json.h"

template <class D, class B>
void PieceClass<D, B>::ReadTemplate(const platform::JsonValue& json, std::string_view source) {
    // The cast to D makes the reader see the concrete class's fields. They are filled first, so
    // ReadMore and then BuildDisplay can rely on the values read.
    platform::Json::FromJson(json, static_cast<D&>(*this), source);
    this->ReadMore(json, source);
    this->BuildDisplay();
}

// Every registered class, so that its template reading exists once.
template class PieceClass<EnemyNormal, CharBase>;
template class PieceClass<Weapon, CharBase>;
// The second argument must be the base the class itself names: PieceClass<WeaponAds, CharBase>
// would be another type and leave the one in use without a body.
template class PieceClass<WeaponAds, Weapon>;
template class PieceClass<Harmful, CharBase>;
template class PieceClass<Bomb, Harmful>;
template class PieceClass<Turtle, Harmful>;
template class PieceClass<CharItem, CharBase>;
template class PieceClass<ChestBonus, CharItem>;
template class PieceClass<EmeralCollect, CharItem>;
template class PieceClass<CharWin, CharBase>;
template class PieceClass<ChestCS, CharWin>;
template class PieceClass<CharCodition, CharBase>;
template class PieceClass<HeroMain, CharBase>;

// Registers the same thirteen classes as are instantiated above; keep the two lists in step.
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
