// The play-day counter GameManager runs when it wakes: a calendar day counts once, whatever
// the time of day, and a stored day that cannot be read counts as a new one.
#include <optional>

#include "StartupFixture.h"
#include "platform/system/Prefs.h"

using platform::Prefs;

namespace {

struct DayCase {
    const char* name;
    std::optional<std::string> lastday;  // stored before the start; none: never stored
    std::optional<int> daysPlaying;
    int expectedDays;
    bool counted;  // a new play day: "lastday" rewritten and the user property sent
};

const DayCase kDayCases[] = {
    {"first start ever", std::nullopt, std::nullopt, 1, true},
    {"second start the same day", "2024-03-05T00:00:00", 3, 3, false},
    {"stored with a time of day, same day", "2024-03-05T21:45:00", 3, 3, false},
    {"next calendar day", "2024-03-04T00:00:00", 3, 4, true},
    {"a second before midnight yesterday", "2024-03-04T23:59:59", 3, 4, true},
    {"clock moved back before the stored day", "2024-03-09T00:00:00", 3, 4, true},
    {"unparseable text", "Tuesday, the 5th", 3, 4, true},
    {"empty text", "", 3, 4, true},
    {"a stored day but no count yet", "2024-03-01T00:00:00", std::nullopt, 1, true},
};

class DayCounterTest : public StartupFixture {};

TEST_F(DayCounterTest, CountsEachCalendarDayOnce) {
    for (const DayCase& c : kDayCases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        if (c.lastday) Prefs::SetString(GameManager::LAST_DAY_KEY, *c.lastday);
        if (c.daysPlaying) Prefs::SetInt(GameManager::DAYS_PLAYING_KEY, *c.daysPlaying);
        size_t analyticsBefore = AnalyticsLines().size();

        platform::Object* o = h.scene().Create("GameManager");
        o->AddComponent<GameManager>();  // wakes at once: the day is checked

        EXPECT_EQ(Prefs::GetInt(GameManager::DAYS_PLAYING_KEY, -1), c.expectedDays);
        std::string expectedDay = c.counted ? "2024-03-05T00:00:00" : *c.lastday;
        EXPECT_EQ(Prefs::GetString(GameManager::LAST_DAY_KEY), expectedDay);
        auto lines = AnalyticsLines();
        ASSERT_EQ(lines.size(), analyticsBefore + (c.counted ? 1 : 0));
        if (c.counted) {
            EXPECT_EQ(lines.back()["property"], "days_playing");
            EXPECT_EQ(lines.back()["value"], std::to_string(c.expectedDays));
        }
        platform::Object::DestroyImmediate(o);
    }
}

TEST_F(DayCounterTest, RestartsOverSeveralDaysCountEachDayOnce) {
    auto start = [&] {
        platform::Object* o = h.scene().Create("GameManager");
        o->AddComponent<GameManager>();
        platform::Object::DestroyImmediate(o);
        return Prefs::GetInt(GameManager::DAYS_PLAYING_KEY);
    };
    EXPECT_EQ(start(), 1);
    platform::Clock::Advance(6 * 3600);  // 20:30 the same day
    EXPECT_EQ(start(), 1);
    platform::Clock::Advance(4 * 3600);  // 00:30 the next day
    EXPECT_EQ(start(), 2);
    platform::Clock::Advance(3 * 86400);
    EXPECT_EQ(start(), 3);
    EXPECT_EQ(Prefs::GetString(GameManager::LAST_DAY_KEY), "2024-03-09T00:00:00");
}

}  // namespace
