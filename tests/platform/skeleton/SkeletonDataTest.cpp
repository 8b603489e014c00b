// Reading figure files: what a broken file reports, and the demo figure.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TestFigures.h"
#include "platform/core/Harness.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonLibrary.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

// Checks the reading of figure files at two levels. SkeletonData::Parse gets text directly and
// either returns the figure or returns null with an error naming the file and the place in it; a
// table of faulty texts runs through one loop for that. SkeletonLibrary loads by name through the
// asset reader and remembers the outcome, which is tested with a counting reader. The demo figure
// is loaded from the assets folder and checked for the parts the other tests rely on.
struct BrokenCase {
    // Only labels a failed check; it is not compared with anything.
    const char* what;
    const char* text;
    const char* place;  // must appear in the error, after the file name
};

// place is searched for as a substring, so a row may give just the path and leave the wording
// open. Many rows have no slots, and the event rows with a bad int or no name have no bones
// either, yet they expect the error of their own fault. The checks for at least one bone and one
// slot must therefore come after the animations are read; moving them forward would change what
// these rows report. 5000000000 is above the 32-bit limit of 2147483647, and 1.5 is in range but
// not whole.
const BrokenCase kBroken[] = {
    {"syntax", R"({ "bones": [ { "name": "root" } )", "line 1"},
    {"not an object", R"([1, 2])", "(root): expected an object"},
    {"unknown parent", R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "rot" } ] })",
     "bones[1].parent: no bone named 'rot'"},
    {"parent after child",
     R"({ "bones": [ { "name": "arm", "parent": "root" }, { "name": "root" } ] })",
     "bones[0].parent"},
    {"duplicate bone", R"({ "bones": [ { "name": "root" }, { "name": "root" } ] })",
     "bones[1].name"},
    {"number as text", R"({ "bones": [ { "name": "root", "x": "1" } ] })",
     "bones[0].x: expected a number, found a string"},
    {"slot without bone", R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s" } ] })",
     "slots[0].bone"},
    {"bad colour",
     R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r", "color": "ff00" } ] })",
     "slots[0].color: 'ff00' is not a colour"},
    {"skin of unknown slot",
     R"({ "bones": [ { "name": "r" } ], "skins": { "default": { "nope": {} } } })",
     "skins.default.nope: no slot named 'nope'"},
    {"attachment type",
     R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r" } ],
        "skins": { "Skin_1": { "s": { "a": { "type": "mesh" } } } } })",
     "skins.Skin_1.s.a.type: unknown attachment type 'mesh'"},
    {"timeline of unknown bone", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "bones": { "leg": { "rotate": [ { "time": 0 } ] } } } } })",
     "animations.run.bones.leg: no bone named 'leg'"},
    {"unknown timeline", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "bones": { "r": { "rotation": [ { "time": 0 } ] } } } } })",
     "animations.run.bones.r.rotation: unknown bone timeline"},
    {"keys out of order", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "bones": { "r": { "rotate": [ { "time": 0.5 }, { "time": 0.2 } ] } } } } })",
     "animations.run.bones.r.rotate[1].time: keys must be in time order"},
    {"negative time", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "events": [ { "name": "e", "time": -1 } ] } } })",
     "animations.run.events[0].time: a time cannot be negative"},
    {"bad curve", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "bones": { "r": { "rotate": [ { "time": 0, "curve": [2, 0, 0.5, 1] } ] } } } } })",
     "animations.run.bones.r.rotate[0].curve"},
    {"event int too large",
     R"({ "animations": { "run": { "events": [ { "name": "e", "int": 5000000000 } ] } } })",
     "animations.run.events[0].int: expected a 32-bit integer"},
    {"event int with a fraction",
     R"({ "animations": { "run": { "events": [ { "name": "e", "int": 1.5 } ] } } })",
     "animations.run.events[0].int"},
    {"unnamed event", R"({ "animations": { "run": { "events": [ { "time": 0.1 } ] } } })",
     "animations.run.events[0].name"},
    {"short duration", R"({ "bones": [ { "name": "r" } ],
        "animations": { "run": { "duration": 0.5, "bones": { "r": { "rotate": [ { "time": 1 } ] } } } } })",
     "animations.run.duration"},
    {"no bones", R"({})", "bones: a figure needs at least one bone"},
    {"no slots", R"({ "bones": [ { "name": "r" } ], "animations": { "run": {} } })",
     "slots: a figure needs at least one slot"},
    {"attachment key without name",
     R"({ "bones": [ { "name": "r" } ], "slots": [ { "name": "s", "bone": "r" } ],
        "animations": { "run": { "slots": { "s": { "attachment": [ { "time": 0 } ] } } } } })",
     "animations.run.slots.s.attachment[0].name"},
};

}  // namespace

TEST(SkeletonDataTest, BrokenFilesNameTheFileAndThePlace) {
    for (const BrokenCase& c : kBroken) {
        std::string error;
        // The path is only a label for the messages; the text is already in memory and no file is
        // opened.
        auto data = SkeletonData::Parse(c.text, "skeletons/bad.json", &error);
        EXPECT_EQ(data, nullptr) << c.what;
        // rfind with position 0 can match only at the start, so this tests for a prefix. The place
        // is then looked for anywhere in the message.
        EXPECT_EQ(error.rfind("skeletons/bad.json: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.place), std::string::npos) << c.what << ": " << error;
    }
}

TEST(SkeletonDataTest, ParseWithoutErrorOutputLogsTheError) {
    LogCapture log;
    // With no string to receive it, the error goes to the log instead, as exactly one line at
    // Error level.
    EXPECT_EQ(SkeletonData::Parse("{", "skeletons/x.json"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("[Skeleton] skeletons/x.json"), std::string::npos);
}

TEST(SkeletonDataTest, AttachmentNamedByNoSkinIsOnlyAWarning) {
    LogCapture log;
    // The slot asks for an attachment although the file has no skins at all. The figure is still
    // returned, unlike the reverse case in the table, where a skin names an unknown slot and the
    // whole file is refused.
    auto data = SkeletonData::Parse(R"({ "bones": [ { "name": "r" } ],
        "slots": [ { "name": "s", "bone": "r", "attachment": "ghost" } ] })",
                                    "w.json");
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("slots[0].attachment"), std::string::npos)
        << log.lines()[0].text;
}

TEST(SkeletonDataTest, DefaultsAndDurationsFollowTheFormat) {
    auto data = skeleton_test::ParseOrFail(skeleton_test::kTimed);
    const Animation* loop = data->FindAnimation("loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->duration, 1);
    // Fatal on purpose: the checks below index up to events[3], which would run past the end of a
    // shorter list.
    ASSERT_EQ(loop->events.size(), 4u);
    EXPECT_EQ(loop->events[0].name, "start") << "events are sorted by time";
    EXPECT_EQ(loop->events[3].name, "end");
    const Animation* shot = data->FindAnimation("shot");
    ASSERT_NE(shot, nullptr);
    // An event can carry a whole number, a fraction and a text side by side; all three must come
    // through.
    EXPECT_EQ(shot->events[0].intValue, 3);
    EXPECT_FLOAT_EQ(shot->events[0].floatValue, 0.5f);
    EXPECT_EQ(shot->events[0].stringValue, "top");
    EXPECT_FLOAT_EQ(data->FindAnimation("curves")->duration, 3) << "the last key's time";
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

TEST(SkeletonDataTest, LibraryLoadsByNameOnceAndReportsAMissingFileOnce) {
    Harness h;
    int reads = 0;
    // Counts every request, known or not. The lambda holds a reference to the local counter, so
    // the reader has to be removed before the test returns, or a later load would write to a dead
    // variable.
    Assets::SetReader([&](const std::string& path) -> std::optional<std::string> {
        ++reads;
        if (path.ends_with("skeletons/chain.json")) return std::string(skeleton_test::kChain);
        if (path.ends_with("skeletons/broken.json")) return std::string("{ \"bones\": 3 }");
        return std::nullopt;
    });
    LogCapture log;
    auto chain = SkeletonLibrary::Get().Load("chain");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->name, "skeletons/chain.json");
    EXPECT_EQ(SkeletonLibrary::Get().Load("chain"), chain) << "shared, read once";

    // A failure is remembered just like a success: the second call returns null again without
    // another read or another log line, so a figure asked for repeatedly does not flood the log.
    EXPECT_EQ(SkeletonLibrary::Get().Load("broken"), nullptr);
    EXPECT_EQ(SkeletonLibrary::Get().Load("broken"), nullptr);
    EXPECT_EQ(log.Count("skeletons/broken.json: bones: expected an array"), 1);
    EXPECT_EQ(SkeletonLibrary::Get().Load("gone"), nullptr);
    EXPECT_EQ(log.Count("skeletons/gone.json"), 1);
    EXPECT_EQ(SkeletonLibrary::Get().Load("../secrets"), nullptr) << "no way out of the assets";
    // One read each for chain, broken and gone. The repeated loads were answered from memory, and
    // the name with ".." was refused before the reader was asked.
    EXPECT_EQ(reads, 3);
    Assets::SetReader(nullptr);
}

TEST(SkeletonDataTest, DemoHeroLoadsWithEveryAnimationSkinAndPicture) {
    Harness h;
    LogCapture log;
    auto hero = SkeletonLibrary::Get().Load("demo_hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    // A range rather than an exact count, so the demo figure can gain or lose a few bones without
    // breaking the test.
    EXPECT_GE(hero->bones.size(), 10u);
    EXPECT_LE(hero->bones.size(), 15u);
    for (const char* name : {"idle", "run", "attack", "hit", "win", "lose"}) {
        const Animation* a = hero->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_GT(a->duration, 0) << name;
    }
    const Animation* attack = hero->FindAnimation("attack");
    ASSERT_EQ(attack->events.size(), 1u);
    EXPECT_EQ(attack->events[0].name, "hit");
    // The event lies strictly before the end, so a single play passes it before it completes.
    EXPECT_LT(attack->events[0].time, attack->duration);
    ASSERT_NE(hero->FindSkin("default"), nullptr);
    ASSERT_NE(hero->FindSkin("Skin_1"), nullptr);

    std::set<std::string> pictures;
    // The default skin is a member of the figure while the other is looked up by name; the ASSERT
    // above makes the dereference valid. Collecting the paths in a set means a picture used by
    // both skins is checked once.
    for (const Skin* skin : {&hero->defaultSkin, hero->FindSkin("Skin_1")})
        for (const auto& [key, attachment] : skin->attachments())
            pictures.insert(attachment.path);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(Assets::Exists(picture)) << picture << " is missing";
}
