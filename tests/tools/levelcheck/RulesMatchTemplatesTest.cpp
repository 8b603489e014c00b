// The checker keeps its own table of what each piece kind does; the game decides by the class
// of the kind's template in assets/Characters. Every kind is looked up both ways here, so the
// two cannot drift apart.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Rules.h"
#include "data/DataManager.h"
#include "level/CharCodition.h"
#include "level/CharItem.h"
#include "level/CharWin.h"
#include "level/ChestBonus.h"
#include "level/EnemyNormal.h"
#include "level/Harmful.h"
#include "level/HeroMain.h"
#include "level/PieceClasses.h"
#include "level/PieceFactory.h"
#include "level/Weapon.h"
#include "level/WeaponAds.h"
#include "platform/core/Harness.h"

namespace levelcheck {
namespace {

// What the hero's turn does with a template, tested in the order the game tests it.
std::string GameRuleOf(CharBase* piece) {
    if (dynamic_cast<HeroMain*>(piece)) return "Hero";
    if (dynamic_cast<EnemyNormal*>(piece)) return "Enemy";
    if (dynamic_cast<WeaponAds*>(piece)) return "AdWeapon";
    if (dynamic_cast<Weapon*>(piece)) return "Weapon";
    if (auto* trap = dynamic_cast<Harmful*>(piece))
        return trap->IsMutible() ? "MultiplyTrap" : "AddTrap";
    if (dynamic_cast<CharWin*>(piece)) return "Goal";
    if (dynamic_cast<ChestBonus*>(piece)) return "BonusChest";
    if (dynamic_cast<CharItem*>(piece)) return "Item";
    if (dynamic_cast<CharCodition*>(piece)) return "Condition";
    return "nothing the hero acts on";
}

std::string CheckerRuleOf(PieceClass c) {
    switch (c) {
        case PieceClass::Enemy:
            return "Enemy";
        case PieceClass::Weapon:
            return "Weapon";
        case PieceClass::AdWeapon:
            return "AdWeapon";
        case PieceClass::AddTrap:
            return "AddTrap";
        case PieceClass::MultiplyTrap:
            return "MultiplyTrap";
        case PieceClass::Item:
            return "Item";
        case PieceClass::BonusChest:
            return "BonusChest";
        case PieceClass::Goal:
            return "Goal";
        case PieceClass::Condition:
            return "Condition";
        case PieceClass::Hero:
            return "Hero";
    }
    return "?";
}

TEST(RulesMatchTemplates, EveryKindPlaysAsTheCheckerThinks) {
    platform::Harness harness;
    RegisterPieceClasses();
    harness.scene().Create("DataManager")->AddComponent<DataManager>();
    harness.RunFrames(1);
    ASSERT_NE(PieceFactory::TemplateOf(CharID::HERO), nullptr) << "no piece templates loaded";

    for (CharID kind : EnumValues<CharID>::values) {
        const int number = static_cast<int>(kind);
        SCOPED_TRACE(fmt::format("kind {}", number));
        // A kind without a template of its own plays as the fallback template.
        CharBase* piece = PieceFactory::TemplateOf(kind);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(GameRuleOf(piece), CheckerRuleOf(Rules::ClassOf(kind)));
        if (auto* lock = dynamic_cast<CharCodition*>(piece)) {
            EXPECT_EQ(Rules::OpenedBy(kind), lock->IDCodition());
            EXPECT_TRUE(Rules::Locks(kind));
            // What opens it must be an item the hero can carry to it.
            EXPECT_EQ(Rules::ClassOf(lock->IDCodition()), PieceClass::Item);
        } else {
            EXPECT_FALSE(Rules::Locks(kind));
            EXPECT_EQ(Rules::OpenedBy(kind), CharID::NONE);
        }
    }
}

}  // namespace
}  // namespace levelcheck
