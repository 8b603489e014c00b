// The content fits together: every figure, animation, skin, picture and sound that a piece
// template or an item names exists, so no piece stands on the board without its art.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/ItemCatalogue.h"
#include "platform/core/Harness.h"
#include "platform/skeleton/SkeletonLibrary.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// Parses the piece templates and loads the item catalogue, then looks up the names they hold in
// the hero's skeleton, in a piece's own figure or among the assets. PieceTemplates gathers the
// parsed files, Names and Strings pull texts out of a JSON value, and HasEvent searches an
// animation; the two tests make the lookups. A failed EXPECT lets the run go on and list further
// broken names, while ASSERT guards the pointers that later lines dereference. Both tests create a
// Harness before they load anything.
struct Template {
    std::string file;
    JsonValue json;
};

std::vector<Template> PieceTemplates() {
    std::vector<Template> out;
    for (const Asset& a : Assets::LoadAll("Characters")) {
        // The length is tested first because size() - 5 is unsigned: for a four-letter name it
        // would wrap to a huge position and substr would throw.
        if (a.file.size() < 5 || a.file.substr(a.file.size() - 5) != ".json") continue;
        auto json = Json::Parse(a.text, a.file);
        // A file that does not parse is left out, which lowers the count the test compares with
        // 58.
        if (json) out.push_back({a.file, *json});
    }
    return out;
}

// Every text under the value, with the key it stands under.
void Strings(const JsonValue& v, const std::string& key,
             std::vector<std::pair<std::string, std::string>>& out) {
    if (v.is_string()) out.emplace_back(key, v.get<std::string>());
    // Array elements keep the key of their array, so {"a": ["x", "y"]} gives (a, x) and (a, y).
    if (v.is_array())
        for (const auto& e : v)
            Strings(e, key, out);
    if (v.is_object())
        for (auto it = v.begin(); it != v.end(); ++it)
            Strings(it.value(), it.key(), out);
}

// Takes a single name or a list of names. Unlike Strings it does not descend further, and a value
// of another kind gives an empty list, so the caller then checks nothing.
std::vector<std::string> Names(const JsonValue& v) {
    std::vector<std::string> out;
    if (v.is_string()) out.push_back(v.get<std::string>());
    if (v.is_array())
        for (const auto& e : v)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// One match is enough: an animation with only hit_mid passes for the set hit_top, hit_mid,
// hit_bot.
bool HasEvent(const Animation& a, const std::set<std::string>& names) {
    for (const auto& e : a.events)
        if (names.count(e.name)) return true;
    return false;
}

// Keys whose values name animations of the piece's own figure.
const char* const kOwnAnimations[] = {"animeAttack", "win", "beforWin", "animUnLock",
                                      "nameAnimATK"};
// Keys whose values name animations of the hero's figure (a weapon's moves).
const char* const kHeroAnimations[] = {"lstNameATK", "lstNameIdle", "lstNameATKCombo"};

}  // namespace

TEST(Content, EveryPieceTemplateNamesArtThatExists) {
    Harness h;
    // Capturing starts before the templates are read, so that errors logged while loading them
    // also reach the check at the end.
    LogCapture log;
    std::vector<Template> templates = PieceTemplates();
    // Without a lower bound, an empty folder would leave the loop nothing to check and the test
    // would pass.
    ASSERT_GE(templates.size(), 58u) << "one template per piece kind";
    auto hero = SkeletonLibrary::Get().Load("hero");
    ASSERT_TRUE(hero);

    for (const Template& t : templates) {
        SCOPED_TRACE(t.file);
        const JsonValue& j = t.json;
        // Stays null for a template without a figure; the checks on its own animations and attack
        // events are then skipped.
        std::shared_ptr<const SkeletonData> figure;
        if (j.contains("figure")) {
            figure = SkeletonLibrary::Get().Load(j["figure"].get<std::string>());
            ASSERT_TRUE(figure) << "figure " << j["figure"];
        }
        // A missing key passes, since templates need not have every key; only a name that is given
        // has to exist.
        auto check = [&](const JsonValue& where, const char* key, const SkeletonData& fig) {
            if (!where.contains(key)) return;
            for (const std::string& name : Names(where[key]))
                EXPECT_NE(fig.FindAnimation(name), nullptr)
                    << key << ": no animation '" << name << "'";
        };
        for (const char* key : kOwnAnimations) {
            if (!figure) continue;
            check(j, key, *figure);
            // The same keys may also stand inside the nested attack object, so both places are
            // checked.
            if (j.contains("attack")) check(j["attack"], key, *figure);
        }
        // These are looked up in the hero even when the template has a figure of its own.
        for (const char* key : kHeroAnimations)
            check(j, key, *hero);
        if (j.contains("nameWeapon")) {
            EXPECT_NE(hero->FindSkin(j["nameWeapon"].get<std::string>()), nullptr)
                << "the hero has no skin " << j["nameWeapon"];
        }

        // An enemy's attack lands a blow and a final blow: its figure's attack has both events.
        if (figure && j.value("class", "") == "EnemyNormal") {
            // The name falls back to "attack" both when there is no attack object and when that
            // object lacks animeAttack.
            std::string attack =
                j.contains("attack") ? j["attack"].value("animeAttack", "attack") : "attack";
            const Animation* a = figure->FindAnimation(attack);
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(HasEvent(*a, {"hit_top", "hit_mid", "hit_bot"}))
                << attack << " has no hit event";
            EXPECT_TRUE(HasEvent(*a, {"end_top", "end_mid", "end_bot"}))
                << attack << " has no final blow";
        }

        // Pictures and sounds by path.
        std::vector<std::pair<std::string, std::string>> texts;
        Strings(j, "", texts);
        for (const auto& [key, value] : texts) {
            // rfind with position 0 can match only at the start, so this tests for a prefix
            // without searching the whole text.
            if (value.rfind("sprites/", 0) == 0 || value.rfind("sounds/", 0) == 0) {
                EXPECT_TRUE(Assets::Exists(value) || Assets::Load(value).has_value())
                    << key << ": " << value << " is missing";
            }
        }
    }
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(Content, EveryItemNamesArtThatExists) {
    Harness h;
    ItemCatalogue items;
    items.Load();
    auto hero = SkeletonLibrary::Get().Load("hero");
    ASSERT_TRUE(hero);
    // The exact count also keeps the armor loop from passing on an empty list.
    ASSERT_EQ(items.LstItemArmor().size(), 5u);
    for (const auto& armor : items.LstItemArmor())
        EXPECT_NE(hero->FindSkin(armor.NameArmor()), nullptr)
            << "the hero has no armor skin " << armor.NameArmor();
    // Either lookup is enough, the same rule as for the paths in piece templates.
    auto iconExists = [](const ItemData& item) {
        return Assets::Exists(item.icon) || Assets::Load(item.icon).has_value();
    };
    for (const auto& item : items.LstItemConsumable())
        EXPECT_TRUE(iconExists(item)) << item.icon;
    for (const auto& item : items.LstItemNoConsumable())
        EXPECT_TRUE(iconExists(item)) << item.icon;
    for (const auto& item : items.LstItemSkin())
        EXPECT_TRUE(iconExists(item)) << item.icon;
    for (const auto& item : items.LstItemArmor())
        EXPECT_TRUE(iconExists(item)) << item.icon;
}
