// JSON records: exact output, reading back, tolerant reading and parse errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Json.h"
#include "platform/system/Log.h"

using namespace platform;

namespace {

enum class Kind : int { NONE = 0, MAIN = 1, GIRL = 2 };

struct Stack {
    int itemID = 0;
    int amount = 0;
    template <class V>
    void Fields(V& v) {
        v("itemID", itemID);
        v("amount", amount);
    }
    bool operator==(const Stack&) const = default;
};

// Every supported field type, declared in an order that is not alphabetical.
struct Sample {
    int Level = 0;
    std::string Name = "hero";
    std::vector<Stack> eventory;
    bool RateApp = false;
    float Volume = 1.0f;
    double Ratio = 0.5;
    std::int64_t Big = 0;
    Kind Type = Kind::NONE;
    std::vector<int> Ids;
    std::optional<int> Bonus;
    std::vector<std::vector<float>> Grid;
    Stack Worn;
    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("eventory", eventory);
        v("RateApp", RateApp);
        v("Volume", Volume);
        v("Ratio", Ratio);
        v("Big", Big);
        v("Type", Type);
        v("Ids", Ids);
        v("Bonus", Bonus);
        v("Grid", Grid);
        v("Worn", Worn);
    }
    bool operator==(const Sample&) const = default;
};

Sample FilledSample() {
    Sample s;
    s.Level = 42;
    s.Name = "Zoë \"the\" brave\n";
    s.eventory = {{10, 1}, {40, 1}, {1, -500}};
    s.RateApp = true;
    s.Volume = 0.3f;
    s.Ratio = 1.0 / 3.0;
    s.Big = 9007199254740993LL;  // beyond a double's exact integers
    s.Type = Kind::GIRL;
    s.Ids = {3, 1, 2};
    s.Bonus = 7;
    s.Grid = {{0.1f, 2.5f}, {}};
    s.Worn = {11, 2};
    return s;
}

TEST(Json, WritesOneLineInDeclaredOrder) {
    EXPECT_EQ(Json::Write(Sample{}),
              R"({"Level":0,"Name":"hero","eventory":[],"RateApp":false,"Volume":1.0,)"
              R"("Ratio":0.5,"Big":0,"Type":0,"Ids":[],"Bonus":null,"Grid":[],)"
              R"("Worn":{"itemID":0,"amount":0}})");
    EXPECT_EQ(Json::Write(FilledSample()),
              R"({"Level":42,"Name":"Zoë \"the\" brave\n","eventory":[{"itemID":10,"amount":1},)"
              R"({"itemID":40,"amount":1},{"itemID":1,"amount":-500}],"RateApp":true,)"
              R"("Volume":0.3,"Ratio":0.3333333333333333,"Big":9007199254740993,"Type":2,)"
              R"("Ids":[3,1,2],"Bonus":7,"Grid":[[0.1,2.5],[]],"Worn":{"itemID":11,"amount":2}})");
}

TEST(Json, RecordReadsBackEqualAndWritesTheSameBytes) {
    Sample original = FilledSample();
    std::string text = Json::Write(original);
    Sample copy;
    ASSERT_TRUE(Json::Read(text, copy, "sample"));
    EXPECT_EQ(copy, original);
    EXPECT_EQ(Json::Write(copy), text);
}

TEST(Json, FloatsAreWrittenAsTheShortestTextThatReadsBackEqual) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{0.1f, "0.1"}, Case{1.0f, "1.0"}, Case{-2.75f, "-2.75"}, Case{1e-7f, "1e-07"},
          Case{3.4028235e38f, "3.4028235e+38"}, Case{16777216.0f, "16777216.0"}}) {
        std::string text = Json::Write(Json::FromFloat(c.value));
        EXPECT_EQ(text, c.text);
        auto back = Json::Parse(text, "float");
        ASSERT_TRUE(back);
        EXPECT_EQ(static_cast<float>(back->get<double>()), c.value) << text;
    }
    // No JSON form: written as null, which a reader then treats as a wrong type.
    EXPECT_EQ(Json::Write(Json::FromFloat(std::numeric_limits<float>::quiet_NaN())), "null");
}

TEST(Json, MissingAndUnknownFieldsAreQuiet) {
    LogCapture log;
    Sample s = FilledSample();
    ASSERT_TRUE(Json::Read(R"({"Level":5,"Extra":{"deep":[1,2]},"Worn":{"amount":9}})", s, "f"));
    Sample expected = FilledSample();
    expected.Level = 5;
    expected.Worn.amount = 9;
    EXPECT_EQ(s, expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Json, WrongTypedFieldsKeepTheirValueAndAreNamed) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"Level":"3"})", "field Level"},
        {R"({"Level":3.5})", "field Level"},
        {R"({"Level":4294967296})", "field Level"},
        {R"({"Name":12})", "field Name"},
        {R"({"RateApp":1})", "field RateApp"},
        {R"({"Volume":"loud"})", "field Volume"},
        {R"({"Volume":1e300})", "field Volume"},
        {R"({"Type":true})", "field Type"},
        {R"({"eventory":{"itemID":1}})", "field eventory"},
        {R"({"Worn":[1,2]})", "field Worn"},
        {R"({"Worn":{"itemID":"x"}})", "field Worn.itemID"},
        {R"({"eventory":[{"itemID":1,"amount":"lots"}]})", "field eventory[0].amount"},
        {R"({"Bonus":"none"})", "field Bonus"},
        {R"({"Grid":[[1,"x"]]})", "field Grid[0][1]"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Sample s;
        EXPECT_TRUE(Json::Read(c.json, s, "GameData.dat")) << c.json;
        ASSERT_EQ(log.lines().size(), 1u) << c.json;
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("GameData.dat: " + std::string(c.field) + " should be"))
            << log.lines()[0].text;
    }
}

TEST(Json, WrongTypedScalarsKeepTheirValue) {
    LogCapture log;
    Sample s = FilledSample();
    ASSERT_TRUE(Json::Read(
        R"({"Level":"3","Name":1,"RateApp":0,"Volume":null,"Type":"GIRL","Worn":{"itemID":[]}})", s,
        "f"));
    EXPECT_EQ(s, FilledSample());
    EXPECT_EQ(log.lines().size(), 6u);
}

TEST(Json, ListsDropOnlyTheirBadElements) {
    LogCapture log;
    Sample s;
    ASSERT_TRUE(Json::Read(R"({"Ids":[1,"two",3,null,5],"eventory":[{"itemID":4},7]})", s, "f"));
    EXPECT_EQ(s.Ids, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(s.eventory, (std::vector<Stack>{{4, 0}}));
    EXPECT_EQ(log.Count("should be"), 3);
}

TEST(Json, NumbersAcrossTypes) {
    LogCapture log;
    Sample s;
    // A whole float fills an integer; an integer fills a float; 64-bit values keep every digit.
    ASSERT_TRUE(
        Json::Read(R"({"Level":7.0,"Volume":2,"Big":-9223372036854775808,"Bonus":null})", s, "f"));
    EXPECT_EQ(s.Level, 7);
    EXPECT_EQ(s.Volume, 2.0f);
    EXPECT_EQ(s.Big, std::numeric_limits<std::int64_t>::min());
    EXPECT_FALSE(s.Bonus);
    EXPECT_TRUE(log.lines().empty());
}

TEST(Json, ANonObjectLeavesTheRecordUnchanged) {
    LogCapture log;
    for (const char* text : {"[1,2]", "3", "null", "\"text\""}) {
        Sample s = FilledSample();
        EXPECT_FALSE(Json::Read(text, s, "f")) << text;
        EXPECT_EQ(s, FilledSample());
    }
    EXPECT_EQ(log.Count("should be an object"), 4);
}

TEST(Json, ParseErrorsNameTheSourceAndPosition) {
    struct Case {
        const char* text;
        const char* position;
    };
    for (const Case& c :
         {Case{"{\"a\":1,\n \"b\": tru}", "line 2, column 10"}, Case{"", "line 1, column 1"},
          Case{"{\"a\":1} x", "line 1, column 9"}, Case{"{\"a\":\"\x01\"}", "line 1, column 7"}}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(c.text, "LevelData/Level_3.json", &error));
        EXPECT_TRUE(
            error.starts_with("LevelData/Level_3.json: parse error at " + std::string(c.position)))
            << error;
    }
    // Without an error out-parameter the failure is logged instead.
    LogCapture log;
    Sample s;
    EXPECT_FALSE(Json::Read("{", s, "broken.json"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Contains("[Json] broken.json: parse error at line 1"));
}

TEST(Json, HostileInputNeitherThrowsNorCrashes) {
    std::string error;
    EXPECT_FALSE(Json::Parse(std::string(200000, '['), "deep", &error));

    // Invalid UTF-8 inside a string is written with a replacement character, not thrown.
    Sample s;
    s.Name = "bad \xff byte";
    EXPECT_EQ(Json::Write(JsonValue(s.Name)), "\"bad \xEF\xBF\xBD byte\"");
}

// Nesting deep enough to exhaust the stack when the value is later copied or written (60,000
// objects is a 120 KB remote-configuration answer) is refused when parsed.
TEST(Json, NestingDeeperThanTheLimitIsRefused) {
    auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    auto objects = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "{\"a\":";
        return text + "1" + std::string(depth, '}');
    };
    struct Case {
        const char* name;
        std::string text;
        bool parses;
    } cases[] = {
        {"arrays at the limit", arrays(Json::MAX_DEPTH), true},
        {"objects at the limit", objects(Json::MAX_DEPTH), true},
        {"arrays one past it", arrays(Json::MAX_DEPTH + 1), false},
        {"objects one past it", objects(Json::MAX_DEPTH + 1), false},
        {"60,000 objects", objects(60000), false},
        {"100,000 arrays", arrays(100000), false},
        {"deep inside a member", "{\"list_config_country\":" + arrays(1000) + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto value = Json::Parse(c.text, "remote configuration", &error);
        EXPECT_EQ(value.has_value(), c.parses) << error;
        if (value) {
            EXPECT_EQ(Json::Write(*value), c.text) << "a value at the limit writes back whole";
            JsonValue copy = *value;
            EXPECT_EQ(copy, *value);
        } else {
            EXPECT_EQ(error, "remote configuration: nested deeper than 128 levels; refused");
        }
    }
    // Without an error out-parameter the refusal is one error line.
    LogCapture log;
    EXPECT_FALSE(Json::Parse(objects(60000), "prefs.json"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "[Json] prefs.json: nested deeper than 128 levels; refused");
}

// Objects of many keys parse in one pass (an index replaces the ordered type's key search); a
// key given twice keeps its first place and its last value, as the library's own parser does.
TEST(Json, LargeObjectsKeepTheirOrderAndRepeatedKeys) {
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < 100; ++i) {
        text += fmt::format("\"k{}\":{},", 99 - i, i);
        expected += fmt::format("{}\"k{}\":{}", i ? "," : "", 99 - i,
                                i == 3    ? -3
                                : i == 60 ? -60
                                          : i);
    }
    text += "\"k96\":-3,\"k39\":-60}";
    expected += "}";
    auto value = Json::Parse(text, "many keys");
    ASSERT_TRUE(value);
    EXPECT_EQ(Json::Write(*value), expected);
    EXPECT_EQ(Json::Write(*Json::Parse(R"({"b":1,"a":2,"b":3})", "few keys")), R"({"b":3,"a":2})");
}

TEST(Json, ObjectsKeepInsertionOrder) {
    auto value = Json::Parse(R"({"z":1,"a":2,"m":{"y":true,"b":false}})", "order");
    ASSERT_TRUE(value);
    (*value)["c"] = 3;
    EXPECT_EQ(Json::Write(*value), R"({"z":1,"a":2,"m":{"y":true,"b":false},"c":3})");
    EXPECT_EQ(Json::WritePretty(JsonValue::parse(R"({"b":1,"a":[2]})")),
              "{\n  \"b\": 1,\n  \"a\": [\n    2\n  ]\n}");
}

}  // namespace
