// The committed figures and particle set-ups, as the game will load them: every figure file
// under assets/skeletons loads cleanly, has the animations and events its role promises,
// names only pictures that exist and load as SVG, and plays each animation through once
// without a complaint. The hero wears every armor of the item catalogue and every weapon.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/CharID.h"
#include "data/ItemCatalogue.h"
#include "platform/core/Harness.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonLibrary.h"
#include "platform/system/Assets.h"
#include "platform/system/Json.h"
#include "platform/system/Log.h"

namespace {

using platform::Animation;
using platform::Assets;
using platform::JsonValue;
using platform::LogCapture;
using platform::LogLevel;
using platform::Skeleton;
using platform::SkeletonData;

// One parsed figure file. The four strings are the file's base name and three labels read from its
// "skeleton" object; a label the file doesn't give stays empty, and the tests use an empty plan to
// tell hand-made figures apart. The data is null when the file didn't parse.
struct Figure {
    std::string name, plan, role, faces;
    std::shared_ptr<const SkeletonData> data;
};

// Parses the figures folder on the first call and hands out the same list from then on. A file
// that fails to parse stays in the list with null data, so a test has to check data before using
// it and can still name the bad file.
const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures = [] {
        std::vector<Figure> list;
        for (const platform::Asset& asset : Assets::LoadAll("skeletons")) {
            Figure figure;
            // When the name has no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
            // name is kept.
            figure.name = asset.name.substr(asset.name.rfind('/') + 1);
            figure.data = SkeletonData::Parse(asset.text, asset.file);
            // The text is read a second time as plain JSON, because plan, role and faces are taken
            // from the raw file and not from the parsed skeleton data.
            if (auto json = platform::Json::Parse(asset.text, asset.file)) {
                // A file with no "skeleton" member gets an empty object here, so the three lookups
                // below fall back to empty strings.
                const JsonValue& skeleton = json->value("skeleton", JsonValue::object());
                figure.plan = skeleton.value("plan", "");
                figure.role = skeleton.value("role", "");
                figure.faces = skeleton.value("faces", "");
            }
            list.push_back(std::move(figure));
        }
        return list;
    }();
    return figures;
}

// The pointer goes into the static list, so it stays good for the rest of the run. Null means no
// such file; a figure that is found may still have null data.
const Figure* Find(const std::string& name) {
    for (const Figure& figure : Figures())
        if (figure.name == name) return &figure;
    return nullptr;
}

// rfind with position 0 can match only at the very start, so this is a starts-with test: "hit_"
// accepts "hit_top" but not "big_hit_top". A full name such as "break" works as a prefix too.
bool HasEvent(const Animation& animation, const std::string& prefix) {
    return std::any_of(
        animation.events.begin(), animation.events.end(),
        [&](const platform::SkeletonEvent& e) { return e.name.rfind(prefix, 0) == 0; });
}

template <size_t N>
int CountIn(const std::array<CharID, N>& ids, int low, int high) {
    // Both ends of the range count. The tests compare the result with the length of a name list
    // below, so a piece added to the enumeration inside the range fails the test until its name is
    // listed too.
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](CharID id) {
        int value = static_cast<int>(id);
        return value >= low && value <= high;
    }));
}

// Base names of the enemy figure files. The length must equal the number of CharID values from
// E_Bua to E_DauTrau.
const std::vector<std::string> kEnemies = {
    "E_Bua",      "E_Riu",      "E_Kiem", "E_TayK",  "E_NhieuTay", "E_Tho",   "E_BaoTay", "E_DoiMu",
    "E_ThoChibi", "E_DauNguoi", "E_Buom", "E_Alien", "E_Demon",    "E_MatTo", "E_DauTrau"};

// Names of the weapon skins in the hero's figure. The length must equal the number of CharID
// values from W_Kiem1 to W_GunWand, 24 at present.
const std::vector<std::string> kWeapons = {
    "W_Kiem1",   "W_Kiem2",      "W_Dao1",   "W_Dao2",          "W_Dao3",      "W_Thuong",
    "W_Riu1",    "W_Riu2",       "W_Riu3",   "W_Bua1",          "W_Bua2",      "W_Gay",
    "W_Chuy1",   "W_Chuy2",      "W_Riu4",   "W_Riu5",          "W_GunHand",   "W_GunAr",
    "W_GunShot", "W_GunBazooka", "W_GunSmg", "W_GunGatlingGun", "W_GunSniper", "W_GunWand"};

// What each kind of figure promises: animation names, and for some of them events that must
// be keyed in them (by name prefix: "hit_" is any of hit_top, hit_mid, hit_bot).
struct Promise {
    std::vector<std::string> animations;
    // Animation name to event prefixes; for each prefix the animation needs at least one matching
    // event. Each key should also stand in the list above, since a missing animation is reported
    // only from there.
    std::map<std::string, std::vector<std::string>> events;
};

// The role is looked at before the plan, so a plan decides only for figures whose role is none of
// those named here. Null means neither is known, which the caller treats as a failure: a new role
// or plan needs a promise here first.
const Promise* PromiseOf(const Figure& figure) {
    static const Promise hero{
        {"idle",       "run",      "surf",       "jump",     "down",       "drop",
         "drop_end",   "select",   "attack_1",   "attack_2", "attack_3",   "combo_1",
         "combo_2",    "hit_high", "hit_middle", "hit_low",  "hit",        "get_item",
         "get_weapon", "unlock_1", "unlock_2",   "win",      "lose",       "grow",
         "dance",      "idle_gun", "shoot_1",    "shoot_2",  "combo_shoot"},
        {{"attack_1", {"hit_", "end_"}},
         {"attack_2", {"hit_", "end_"}},
         {"attack_3", {"hit_", "end_"}},
         {"combo_1", {"hit_", "end_"}},
         {"combo_2", {"hit_", "end_"}},
         {"shoot_1", {"hit_", "end_"}},
         {"shoot_2", {"hit_", "end_"}},
         {"combo_shoot", {"hit_", "end_"}},
         {"grow", {"break"}}}};
    static const Promise enemy{
        {"idle", "attack", "hit", "hit_high", "hit_middle", "hit_low", "die", "win"},
        {{"attack", {"hit_", "end_"}}}};
    static const Promise person{{"idle", "win", "dance", "select", "drop", "drop_end"}, {}};
    static const Promise chest{{"idle", "open", "win"}, {}};
    static const Promise lock{{"idle", "unlock"}, {}};
    // Unlike the enemies' attack, this one needs no "end_" event, only a hit.
    static const Promise turtle{{"idle", "attack"}, {{"attack", {"hit_"}}}};
    static const Promise tower{{"idle", "break"}, {}};
    static const Promise hand{{"idle", "tap"}, {}};
    if (figure.role == "hero") return &hero;
    if (figure.role == "enemy") return &enemy;
    if (figure.role == "goal" || figure.role == "castle") return &person;
    if (figure.plan == "chest") return &chest;
    if (figure.plan == "lock") return &lock;
    if (figure.plan == "turtle") return &turtle;
    if (figure.plan == "tower") return &tower;
    if (figure.plan == "hand") return &hand;
    return nullptr;
}

TEST(Figures, EveryFigureOfTheBoardIsThereAndLoadsWithoutComplaint) {
    // Fifteen enemy kinds in the piece list, each with a figure of its own.
    EXPECT_EQ(CountIn(EnumValues<CharID>::values, static_cast<int>(CharID::E_Bua),
                      static_cast<int>(CharID::E_DauTrau)),
              static_cast<int>(kEnemies.size()));
    std::vector<std::string> needed = kEnemies;
    for (const char* name :
         {"hero", "princess", "chest_bonus", "chest_treasure", "lock_chain", "trap_turtle",
          "castle_girl", "castle_boy", "tower_break", "tutorial_hand"})
        needed.push_back(name);
    for (const std::string& name : needed)
        EXPECT_NE(Find(name), nullptr) << "no figure " << name;

    // The files are parsed afresh instead of being taken from Figures(), whose parse keeps neither
    // the error text nor the log lines. With a new capture for each file, a complaint is tied to
    // the file that caused it.
    for (const platform::Asset& asset : Assets::LoadAll("skeletons")) {
        LogCapture log;
        std::string error;
        EXPECT_NE(SkeletonData::Parse(asset.text, asset.file, &error), nullptr) << error;
        for (const platform::LogLine& line : log.lines())
            EXPECT_EQ(line.level, LogLevel::Info) << asset.file << ": " << line.text;
    }
    // The game's own loader finds them by name.
    platform::Harness harness;
    EXPECT_NE(platform::SkeletonLibrary::Get().Load("hero"), nullptr);
}

TEST(Figures, EachHasTheAnimationsAndEventsItsRolePromises) {
    for (const Figure& figure : Figures()) {
        if (figure.plan.empty()) continue;  // hand-made figures promise nothing
        SCOPED_TRACE(figure.name);
        ASSERT_NE(figure.data, nullptr);
        const Promise* promise = PromiseOf(figure);
        ASSERT_NE(promise, nullptr) << "plan '" << figure.plan << "', role '" << figure.role << "'";
        for (const std::string& name : promise->animations) {
            EXPECT_NE(figure.data->FindAnimation(name), nullptr) << "no animation " << name;
        }
        for (const auto& [name, prefixes] : promise->events) {
            const Animation* animation = figure.data->FindAnimation(name);
            // Already reported by the loop above, as the keys of events are also listed in
            // animations; going on would use a null pointer.
            if (!animation) continue;
            for (const std::string& prefix : prefixes)
                EXPECT_TRUE(HasEvent(*animation, prefix))
                    << name << " has no " << prefix << " event";
        }
        // Enemies stand right of the hero and face him. An enemy plays its attack sound on
        // every event of its figure, so only its attack may carry events.
        if (figure.role == "enemy") {
            // FightersLungeTheWayTheyFace takes the expected direction from this same label.
            EXPECT_EQ(figure.faces, "left");
            for (const Animation& animation : figure.data->animations) {
                if (animation.name != "attack") {
                    EXPECT_TRUE(animation.events.empty()) << animation.name;
                }
            }
        }
    }
}

TEST(Figures, HeroWearsEveryArmorOfTheCatalogueAndEveryWeaponAsSkins) {
    const Figure* hero = Find("hero");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->data, nullptr);

    ItemCatalogue catalogue;
    catalogue.Load();
    ASSERT_EQ(catalogue.LstItemArmor().size(), 5u);
    for (const ArmorItemData& armor : catalogue.LstItemArmor()) {
        EXPECT_NE(hero->data->FindSkin(armor.NameArmor()), nullptr) << armor.NameArmor();
        // All armors share the hero's one skeleton, so changing armor means changing a skin and
        // not loading another figure.
        EXPECT_EQ(armor.skeletonAsset, "skeletons/hero") << armor.NameArmor();
    }

    EXPECT_EQ(CountIn(EnumValues<CharID>::values, static_cast<int>(CharID::W_Kiem1),
                      static_cast<int>(CharID::W_GunWand)),
              static_cast<int>(kWeapons.size()));
    int weaponSlots[2] = {hero->data->FindSlotIndex("weapon_r"),
                          hero->data->FindSlotIndex("weapon_l")};
    // A skin finds an attachment by slot and name together. Both hands use the same name, so only
    // the slot tells which hand holds the weapon.
    int weaponName = hero->data->FindAttachmentName("weapon");
    ASSERT_GE(weaponSlots[0], 0);
    ASSERT_GE(weaponSlots[1], 0);
    for (const std::string& weapon : kWeapons) {
        const platform::Skin* skin = hero->data->FindSkin(weapon);
        ASSERT_NE(skin, nullptr) << weapon;
        // In exactly one hand.
        int hands = 0;
        // Each comparison adds 0 or 1: a sum of 0 is a weapon that would not show, 2 is one held
        // in both hands.
        for (int slot : weaponSlots)
            hands += skin->GetAttachment(slot, weaponName) != nullptr;
        EXPECT_EQ(hands, 1) << weapon;
    }
    // Worn together, armor and weapon both show.
    Skeleton skeleton(hero->data);
    skeleton.SetSkins({"Armor_2", "W_Kiem1"});
    EXPECT_NE(skeleton.FindSlot("torso_armor")->attachment, nullptr);
    // This needs W_Kiem1 to be a right-hand weapon; a left-hand one would fill weapon_l and leave
    // this slot empty.
    EXPECT_NE(skeleton.FindSlot("weapon_r")->attachment, nullptr);
}

// Opaque pixels of a picture rasterised at 64 x 64; -1 when it does not load.
int OpaquePixels(const std::string& path) {
    std::optional<std::string> bytes = Assets::ReadText(path);
    if (!bytes) return -1;
    // SDL reads straight from this memory without copying it, so bytes has to outlive rw. The
    // image loader leaves the stream open, which is why it is closed here whether or not loading
    // worked.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, 64, 64);
    SDL_RWclose(rw);
    if (!loaded) return -1;
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform, so the
    // alpha of pixel x is at byte x * 4 + 3.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int opaque = 0;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            opaque += row[x * 4 + 3] > 128;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return opaque;
}

TEST(Figures, EveryPictureAPartNamesExistsAndLoadsAsSvg) {
    // Parts and skins often can share a picture; the set has each path rasterised once.
    std::set<std::string> paths;
    for (const Figure& figure : Figures()) {
        ASSERT_NE(figure.data, nullptr) << figure.name;
        // The default skin is held apart from the named skins, so both have to be walked to reach
        // each part.
        for (const auto& [key, attachment] : figure.data->defaultSkin.attachments())
            paths.insert(attachment.path);
        for (const platform::Skin& skin : figure.data->skins)
            for (const auto& [key, attachment] : skin.attachments())
                paths.insert(attachment.path);
    }
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // The length check comes first so that size() - 4 can't wrap round, and it also refuses a
        // bare ".svg" with no name before it.
        EXPECT_TRUE(path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) << path;
        // One comparison covers two failures: -1 for a picture that doesn't load and 0 for one
        // with no pixel of alpha above 128.
        EXPECT_GT(OpaquePixels(path), 0) << path << " is missing, broken or empty";
    }
}

// Plays one animation from the start to its end at 60 frames a second, posing and listing the
// parts each frame; false when it never completes.
bool PlayThrough(const std::shared_ptr<const SkeletonData>& data,
                 const std::vector<std::string>& skins, const std::string& animation,
                 std::set<std::string>& drawn) {
    Skeleton skeleton(data);
    skeleton.SetSkins(skins);
    platform::AnimationState state(data);
    bool complete = false;
    state.SetAnimation(0, animation, false).SetComplete([&](platform::TrackEntry) {
        complete = true;
    });
    std::vector<platform::SkeletonDrawItem> items;
    // The extra second leaves room for the completion to fire and still ends the loop if it never
    // does: a 0.5 second animation gets about 90 frames. The animation must exist in data, as the
    // result isn't checked for null.
    float limit = data->FindAnimation(animation)->duration + 1;
    for (float t = 0; t < limit && !complete; t += 1 / 60.f) {
        // The order matters: time moves on, the pose is written to the bones, world positions are
        // worked out from them, and only then is the draw list built. The step that completes the
        // animation is still posed and listed, as the loop condition is tested afterwards.
        state.Update(1 / 60.f);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        // AppendDrawList adds to the list, so without this the parts of earlier frames would pile
        // up.
        items.clear();
        skeleton.AppendDrawList(platform::Affine{}, platform::Color::White(), false, items);
        for (const platform::SkeletonDrawItem& item : items)
            drawn.insert(item.path());
    }
    return complete;
}

TEST(Figures, EveryAnimationPlaysThroughOnceWithoutErrors) {
    for (const Figure& figure : Figures()) {
        ASSERT_NE(figure.data, nullptr) << figure.name;
        // One empty outfit, so a figure other than the hero plays each animation once in its
        // default look.
        std::vector<std::vector<std::string>> outfits = {{}};
        // The hero also plays dressed: heavy armor with a long gun, and with a sword.
        if (figure.name == "hero") outfits = {{}, {"Armor_4", "W_GunAr"}, {"Armor_3", "W_Kiem2"}};
        // Shared by all outfits and animations of the figure, so each picture is looked up once at
        // the end.
        std::set<std::string> drawn;
        for (const std::vector<std::string>& outfit : outfits)
            for (const Animation& animation : figure.data->animations) {
                LogCapture log;
                EXPECT_TRUE(PlayThrough(figure.data, outfit, animation.name, drawn))
                    << figure.name << ": " << animation.name << " never completes";
                for (const platform::LogLine& line : log.lines())
                    EXPECT_EQ(line.level, LogLevel::Info)
                        << figure.name << ": " << animation.name << ": " << line.text;
            }
        for (const std::string& path : drawn)
            EXPECT_TRUE(Assets::Exists(path)) << figure.name << " draws " << path;
    }
}

// The point the figure's weight moves with: its hip, or the body of a beast or flyer.
platform::Vector2 CentreOfMass(const Skeleton& skeleton) {
    // The names are the outer loop, so their order is a priority: a figure with both a hip and a
    // body gives the hip, wherever they stand among its bones. World positions must be up to date
    // before the call.
    for (const char* name : {"hip", "body", "shell"})
        for (const platform::Bone& bone : skeleton.bones())
            if (bone.name() == name) return bone.WorldPosition();
    // With none of these bones both measurements of the lunge test are zero, and its strict
    // comparisons then fail.
    return {};
}

TEST(Figures, FightersLungeTheWayTheyFace) {
    // Enemies face left on the board (the hero comes from the left), the hero faces right:
    // at the blow of an attack the body has moved that way.
    for (const Figure& figure : Figures()) {
        if (figure.plan.empty() || figure.faces.empty()) continue;
        const char* attack = figure.role == "hero" ? "attack_2" : "attack";
        const Animation* animation = figure.data->FindAnimation(attack);
        // Figures that don't attack are passed over here; that heroes and enemies have their
        // attacks and events is checked by the promise test.
        if (!animation || animation->events.empty()) continue;
        SCOPED_TRACE(figure.name);
        Skeleton skeleton(figure.data);
        // Measures the set-up pose first, before the animation is applied, as the point to compare
        // with.
        skeleton.UpdateWorldTransform();
        float start = CentreOfMass(skeleton).x;
        animation->Apply(skeleton, animation->events.front().time);
        skeleton.UpdateWorldTransform();
        // Negative is a move to the left: from x = 0 to x = -12 gives -12, which suits a figure
        // facing left. No move at all fails for both directions.
        float moved = CentreOfMass(skeleton).x - start;
        if (figure.faces == "left")
            EXPECT_LT(moved, 0);
        else
            EXPECT_GT(moved, 0);
    }
}

TEST(Effects, EverySetUpHasTheParticleSystemsFieldsAndItsPicture) {
    // Field name -> JSON type the particle system reads it as ("range": a number or [min, max]).
    static const std::map<std::string, std::string> kFields = {
        {"duration", "number"},     {"looping", "bool"},
        {"playOnAwake", "bool"},    {"rateOverTime", "number"},
        {"burstCount", "integer"},  {"maxParticles", "integer"},
        {"emitterSize", "pair"},    {"simulationSpace", "string"},
        {"startLifetime", "range"}, {"startSpeed", "range"},
        {"direction", "number"},    {"spread", "number"},
        {"gravity", "pair"},        {"drag", "number"},
        {"startSize", "range"},     {"endSizeFactor", "number"},
        {"startColor", "color"},    {"endColor", "color"},
        {"startRotation", "range"}, {"angularVelocity", "range"},
        {"sprite", "string"},       {"shape", "string"},
        {"palette", "colors"}};
    // Tells whether a value has the shape its type name asks for. A type name not handled here
    // gives false, so a slip in the table above shows up as a failure.
    auto fits = [](const JsonValue& v, const std::string& type) {
        auto pair = [&] {
            return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
        };
        if (type == "number") return v.is_number();
        // Written as 5 this passes; 5.0 is a floating-point value in JSON and doesn't.
        if (type == "integer") return v.is_number_integer();
        if (type == "bool") return v.is_boolean();
        if (type == "string") return v.is_string();
        if (type == "pair") return pair();
        // A range may be a single number or an ordered pair: [1, 1] passes, [2, 1] doesn't.
        if (type == "range")
            return v.is_number() || (pair() && v[0].get<float>() <= v[1].get<float>());
        auto color = [](const JsonValue& c) {
            return c.is_string() && c.get<std::string>().size() == 8;
        };
        if (type == "color") return color(v);
        if (type == "colors") return v.is_array() && std::all_of(v.begin(), v.end(), color);
        return false;
    };
    std::set<std::string> found;
    for (const platform::Asset& asset : Assets::LoadAll("effects")) {
        // The length is tested first, since size() - 5 would wrap round for a shorter name.
        if (asset.file.size() < 5 || asset.file.compare(asset.file.size() - 5, 5, ".json") != 0)
            continue;
        SCOPED_TRACE(asset.file);
        found.insert(asset.name.substr(asset.name.rfind('/') + 1));
        std::optional<JsonValue> json = platform::Json::Parse(asset.text, asset.file);
        ASSERT_TRUE(json && json->is_object());
        for (const auto& [field, type] : kFields) {
            // Each field in the table must be written out in each file; one left to a default
            // fails.
            ASSERT_TRUE(json->contains(field)) << "no " << field;
            EXPECT_TRUE(fits((*json)[field], type)) << field << " is not a " << type;
        }
        // The other direction: no field outside the table, which catches misspelt names. The "//"
        // key is let through as a place for remarks, since JSON has no comments.
        for (const auto& item : json->items())
            EXPECT_TRUE(item.key() == "//" || kFields.count(item.key()))
                << "unknown field " << item.key();
        EXPECT_GT((*json)["maxParticles"].get<int>(), 0);
        // A burst has to fit under the cap: 30 particles with a maximum of 20 fails.
        EXPECT_LE((*json)["burstCount"].get<int>(), (*json)["maxParticles"].get<int>());
        std::string sprite = (*json)["sprite"].get<std::string>();
        // An empty sprite names no picture to check. Otherwise the name is written without its
        // extension, unlike the paths in figure files.
        if (!sprite.empty()) {
            EXPECT_GT(OpaquePixels(sprite + ".svg"), 0) << sprite;
        }
    }
    // Only absence fails here; effects beyond these eight are allowed and have been checked by the
    // loop above.
    for (const char* name : {"blood", "smoke", "build_dust", "destroy_dust", "bomb_blast",
                             "coin_sparkle", "confetti_burst", "confetti_rain"})
        EXPECT_TRUE(found.count(name)) << "no effect " << name;
}

}  // namespace
