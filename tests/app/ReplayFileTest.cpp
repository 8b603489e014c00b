// The recording file: what is written reads back the same, and a damaged file is refused with
// a reason naming the line, never half read.

#include <gtest/gtest.h>

#include <sstream>

#include "ReplayFile.h"
#include "platform/system/TemporaryDataDirectory.h"

namespace app {
namespace {

// Builds a whole recording in memory: the head, one line for each frame, and an end line that
// carries the frame count.
std::string Write(const ReplayFile& file) {
    std::string text = ReplayFile::HeaderLine(file.header);
    fmt::memory_buffer lines;
    // Holds the screen size in force before each frame, starting with the head's, so that
    // AppendFrameLine can tell a resize. In the first test the frame at index 4 is written against
    // 1080x1920 and changes to 720x1280; the one at index 5 is written against 720x1280 and
    // changes nothing.
    int w = file.header.screenWidth, h = file.header.screenHeight;
    for (const ReplayFrame& f : file.frames) {
        ReplayFile::AppendFrameLine(f, w, h, lines);
        w = f.screenWidth;
        h = f.screenHeight;
    }
    return text + fmt::to_string(lines) + ReplayFile::EndLine(file.frames.size());
}

// Parses from a string, so damaged text can be tried without a file on disk. The result is empty
// when the text is refused, and the error then holds the reason.
std::optional<ReplayFile> Read(const std::string& text, std::string* error) {
    std::istringstream in(text);
    return ReplayFile::Parse(in, error);
}

// Makes a frame from a single step. The scaled step is half the unscaled one, so swapped clocks
// would show in the comparison. Each letter in the flags is searched for on its own: d for down, h
// for held, u for up, in whatever order. Keys and notices keep their defaults for the caller to
// set.
ReplayFrame Frame(double dt, platform::Vector2 p, const char* flags, int w = 540, int h = 960) {
    ReplayFrame f;
    f.realDelta = dt;
    f.unscaledDelta = static_cast<float>(dt);
    f.scaledDelta = static_cast<float>(dt) * 0.5f;
    f.pointer = p;
    f.down = std::string_view(flags).find('d') != std::string_view::npos;
    f.held = std::string_view(flags).find('h') != std::string_view::npos;
    f.up = std::string_view(flags).find('u') != std::string_view::npos;
    f.screenWidth = w;
    f.screenHeight = h;
    return f;
}

TEST(ReplayFile, EveryFieldReadsBackBitForBit) {
    ReplayFile file;
    // The largest 32-bit unsigned value, which a signed int of that size could not carry.
    file.header.seed = 4294967295u;
    file.header.level = 1001;
    // Has more digits than a double can hold, so the equality check below asks for the very same
    // nearest double, fraction included.
    file.header.wallClock = 1798013190.123456789;
    file.header.screenWidth = 1080;
    file.header.screenHeight = 1920;
    file.header.dpiScale = 2;
    // Deltas that have no short decimal form, every pointer step a device can make, a resize,
    // and the application notices.
    file.frames = {
        Frame(1.0 / 60.0, {0.1f, 1919.75f}, "", 1080, 1920),
        Frame(0.1 + 0.2, {300.3333f, 400.6667f}, "dh", 1080, 1920),
        Frame(1e-5, {301, 401}, "h", 1080, 1920),
        Frame(0.0, {302, 402}, "dhu", 1080, 1920),
        Frame(2.5, {303, 403}, "u", 720, 1280),
        Frame(1.0 / 30.0, {-4, 5000}, "du", 720, 1280),
    };
    // The two notices sit on different frames, so one read back in place of the other would be
    // noticed.
    file.frames[4].pause = true;
    file.frames[5].focus = false;
    using platform::KeyCode;
    // Key steps have to follow from one another, since the parser refuses a release of a key that
    // was free. Escape goes down here and comes up in the next frame; Space goes down and up
    // within this one.
    file.frames[1].keys = {{KeyCode::Escape, true, true, false},
                           {KeyCode::Space, true, false, true}};
    file.frames[2].keys = {{KeyCode::Escape, false, false, true}};
    std::string error;
    auto back = Read(Write(file), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->header.seed, file.header.seed);
    EXPECT_EQ(back->header.level, file.header.level);
    EXPECT_EQ(back->header.wallClock, file.header.wallClock);
    EXPECT_EQ(back->header.screenWidth, 1080);
    EXPECT_EQ(back->header.screenHeight, 1920);
    EXPECT_EQ(back->header.dpiScale, 2.f);
    // Stops here when the counts differ, as the loop indexes both lists with the same number.
    ASSERT_EQ(back->frames.size(), file.frames.size());
    for (size_t i = 0; i < file.frames.size(); ++i) {
        const ReplayFrame &a = file.frames[i], &b = back->frames[i];
        SCOPED_TRACE(i);
        // Exact on purpose, with no tolerance: 0.1 + 0.2 has to come back as 0.30000000000000004
        // and not as 0.3, so the text must carry enough digits for every step.
        EXPECT_EQ(b.realDelta, a.realDelta);
        EXPECT_EQ(b.unscaledDelta, a.unscaledDelta);
        EXPECT_EQ(b.scaledDelta, a.scaledDelta);
        EXPECT_EQ(b.pointer.x, a.pointer.x);
        EXPECT_EQ(b.pointer.y, a.pointer.y);
        EXPECT_EQ(b.down, a.down);
        EXPECT_EQ(b.held, a.held);
        EXPECT_EQ(b.up, a.up);
        EXPECT_EQ(b.screenWidth, a.screenWidth);
        EXPECT_EQ(b.screenHeight, a.screenHeight);
        EXPECT_EQ(b.pause, a.pause);
        EXPECT_EQ(b.focus, a.focus);
        EXPECT_EQ(b.keys, a.keys);
    }
}

TEST(ReplayFile, HeadWithoutLevelMeansTheNormalLaunch) {
    // Nothing is filled in, so this is also the shortest recording that is accepted: a head and an
    // end line that counts 0 frames.
    ReplayFile file;
    std::string error;
    auto back = Read(Write(file), &error);
    ASSERT_TRUE(back) << error;
    // The missing level must come back as missing and not as 0, because 0 is a valid level number.
    EXPECT_FALSE(back->header.level.has_value());
    EXPECT_TRUE(back->frames.empty());
}

TEST(ReplayFile, DamagedFilesAreRefusedWithTheLine) {
    const std::string head =
        R"({"towerkin":"replay","version":1,"seed":7,"level":2,"wallClock":1.5e9,)"
        R"("screen":[540,960],"dpi":1})"
        "\n";
    const std::string ok = R"({"dt":0.016,"udt":0.016,"sdt":0.016,"x":1,"y":2,"p":""})"
                           "\n";
    // Leaves the pointer held, where the plain line above leaves it free; the case of a second
    // press depends on that state.
    const std::string press = R"({"dt":0.016,"udt":0.016,"sdt":0.016,"x":1,"y":2,"p":"dh"})"
                              "\n";
    // The fields are pasted straight after the last one of a valid frame, so the argument has to
    // begin with a comma, as in ,"pause":1.
    auto frame = [](const std::string& fields) {
        return R"({"dt":0.016,"udt":0.016,"sdt":0.016,"x":1,"y":2,"p":"")" + fields + "}\n";
    };
    struct Case {
        const char* what;
        std::string text;
        // Only a part of the message, so a case may stop before the wording does, as "screen" must
        // be does.
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"not ours", "{\"hello\":1}\n", "line 1: not the head of a Towerkin recording"},
        {"not JSON", "towerkin replay\n", "line 1: not a line of JSON"},
        {"newer version",
         R"({"towerkin":"replay","version":2,"seed":7,"wallClock":0,"screen":[540,960],"dpi":1})"
         "\n",
         "line 1: format version 2 is not supported"},
        {"seed out of range",
         R"({"towerkin":"replay","version":1,"seed":-1,"wallClock":0,"screen":[540,960],"dpi":1})"
         "\n",
         "line 1: \"seed\" must be"},
        // Numbers beyond what their use can hold: the shown level, the calendar, the scale.
        {"level at the top of int",
         R"({"towerkin":"replay","version":1,"seed":1,"level":2147483647,"wallClock":0,)"
         R"("screen":[540,960],"dpi":1})"
         "\n",
         "line 1: \"level\" must be a level number from 0 to 999999 or null"},
        {"wall clock past the calendar",
         R"({"towerkin":"replay","version":1,"seed":1,"wallClock":1e300,"screen":[540,960],)"
         R"("dpi":1})"
         "\n",
         "line 1: \"wallClock\" must be a time in the years 1 to 9999"},
        {"dpi too small to draw with",
         R"({"towerkin":"replay","version":1,"seed":1,"wallClock":0,"screen":[540,960],)"
         R"("dpi":1e-300})"
         "\n",
         "line 1: \"dpi\" must be 0.0625 to 16"},
        {"clock step beyond a float",
         head + R"({"dt":0.016,"udt":1e300,"sdt":0,"x":1,"y":2,"p":""})"
                "\n",
         "line 2: \"udt\" must be 0 to 1000000"},
        {"pointer beyond a float",
         head + R"({"dt":0.016,"udt":0,"sdt":0,"x":-1e300,"y":2,"p":""})"
                "\n",
         "line 2: \"x\" must be -1000000 to 1000000"},
        {"bad screen",
         R"({"towerkin":"replay","version":1,"seed":1,"wallClock":0,"screen":[0,960],"dpi":1})"
         "\n",
         "line 1: \"screen\" must be"},
        {"cut mid-line", head + ok + R"({"dt":0.016,"udt":0.0)",
         "line 3: the last line is cut short"},
        {"cut between lines", head + ok + ok,
         "the file stops after line 3 without its end line (the recording was cut short)"},
        {"end count wrong", head + ok + "{\"end\":2}\n", "line 3: the end line counts 2 frames"},
        {"text after the end", head + ok + "{\"end\":1}\n" + ok, "line 4: text after the end line"},
        {"negative step",
         head + R"({"dt":-1,"udt":0,"sdt":0,"x":1,"y":2,"p":""})"
                "\n{\"end\":1}\n",
         "line 2: \"dt\" must be 0 to 3600 seconds"},
        {"step as text",
         head + R"({"dt":"0.016","udt":0,"sdt":0,"x":1,"y":2,"p":""})"
                "\n",
         "line 2: \"dt\" must be a number"},
        {"missing pointer",
         head + R"({"dt":0.016,"udt":0,"sdt":0,"y":2,"p":""})"
                "\n",
         "line 2: \"x\" must be a number"},
        {"unknown pointer flag",
         head + R"({"dt":0.016,"udt":0,"sdt":0,"x":1,"y":2,"p":"q"})"
                "\n",
         "line 2: \"p\" must be a string of d, h and u"},
        {"held without a press",
         head + R"({"dt":0.016,"udt":0,"sdt":0,"x":1,"y":2,"p":"h"})"
                "\n",
         "line 2: pointer \"h\" cannot follow a pointer that was free"},
        {"press while held",
         head + press +
             R"({"dt":0.016,"udt":0,"sdt":0,"x":1,"y":2,"p":"dh"})"
             "\n",
         "line 3: pointer \"dh\" cannot follow a pointer that was held"},
        {"bad notice", head + frame(R"(,"pause":1)"), "line 2: \"pause\" must be true or false"},
        {"bad resize", head + frame(R"(,"screen":[540])"), "line 2: \"screen\" must be"},
        {"no such key", head + frame(R"(,"keys":[[999,"d"]])"),
         "line 2: key number 999 is not a key"},
        {"key as text", head + frame(R"(,"keys":[["Escape","d"]])"),
         "line 2: \"keys\" must be a list"},
        {"key released while free", head + frame(R"(,"keys":[[1,"u"]])"),
         "line 2: key 1 \"u\" cannot follow a key that was free"},
        {"key listed for nothing", head + frame(R"(,"keys":[[1,"h"]])"),
         "line 2: key 1 is listed but neither pressed nor released"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Read(c.text, &error));
        // Being refused is not enough: a text turned away for some other fault fails here and
        // prints the reason it got.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(ReplayFile, MissingFileAndFolderAreNamedAsSuch) {
    std::string error;
    EXPECT_FALSE(ReplayFile::Load("/nonexistent/folder/run.replay", &error));
    // The message holds no path, so naming the file is left to the caller.
    EXPECT_EQ(error, "cannot be opened");
    // A folder is tried apart from a missing file because on some systems it can be opened like a
    // file and fails only when read. The same error string is used again, so the second reason
    // must replace the first and not be added to it.
    platform::TemporaryDataDirectory folder;
    EXPECT_FALSE(ReplayFile::Load(folder.Path(), &error));
    EXPECT_EQ(error, "is a directory, not a recording");
}

}  // namespace
}  // namespace app
