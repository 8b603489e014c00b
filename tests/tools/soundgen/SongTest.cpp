// Reading the little tracker language of the songs, and loops that come round seamlessly.
#include <gtest/gtest.h>

#include <cmath>

#include "../../../tools/soundgen/GameSongs.h"
#include "../../../tools/soundgen/SongRenderer.h"

using namespace soundgen;

namespace {

// One bar of 4/4 at 60 beats a minute: 4 seconds, a section of one bar.
Song OneBarSong(const std::string& phrase, int stepsPerBar = 4) {
    // Four beats of one second make the bar, so a step lasts 4 / stepsPerBar seconds: 1 s by
    // default, 0.5 s with 8 steps. The song, track and section names set here turn up in the error
    // texts that the tests look for.
    Song song;
    song.name = "test";
    song.bpm = 60;
    song.barsPerSection = 1;
    song.form = "A";
    Track track;
    track.name = "lead";
    track.voice = Tone(Wave::Triangle, 440).Env(0.01, 0.05, 0.8, 0.05);
    track.kit["k"] = {Tone(Wave::Sine, 100).Pluck(0.001, 0.05)};
    track.stepsPerBar = stepsPerBar;
    // With full legato a note sounds for all of its steps, which is why the tests can expect
    // lengths that are whole multiples of a step.
    track.legato = 1;
    track.phrases['A'] = phrase;
    song.tracks.push_back(track);
    return song;
}

// Reads the first track alone; mistakes are left in `errors` for the caller to check.
std::vector<NoteEvent> Schedule(const Song& song, std::vector<std::string>& errors) {
    return SongRenderer::Schedule(song, song.tracks[0], errors);
}

}  // namespace

TEST(SongTest, EveryGameSongReadsCleanlyAndLastsTwentyToFortySeconds) {
    for (const Song& song : GameSongs()) {
        for (const Track& track : song.tracks) {
            // Emptied for each track, so a mistake in one is not counted again for the next.
            std::vector<std::string> errors;
            EXPECT_FALSE(SongRenderer::Schedule(song, track, errors).empty()) << song.name;
            EXPECT_TRUE(errors.empty()) << song.name << ": " << errors.front();
        }
        EXPECT_GE(SongRenderer::Length(song), 20) << song.name;
        EXPECT_LE(SongRenderer::Length(song), 40) << song.name;
    }
}

TEST(SongTest, HoldsRestsChordsDrumsAndRepeats) {
    std::vector<std::string> errors;
    // A half-bar phrase fills its bar twice; "-" lengthens, "." rests, "|" is only a bar line.
    auto events = Schedule(OneBarSong("C4 - | . k", 8), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // The four half-second steps last 2 s and are played twice: C4 at 0, k at 1.5, C4 again at 2.0
    // and k at 3.5.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_DOUBLE_EQ(events[0].start, 0);
    EXPECT_DOUBLE_EQ(events[0].length, 1.0);  // two half-second steps
    EXPECT_NEAR(events[0].hz.at(0), 261.63, 0.01);
    EXPECT_EQ(events[1].drum, "k");
    EXPECT_DOUBLE_EQ(events[1].start, 1.5);
    EXPECT_DOUBLE_EQ(events[2].start, 2.0);

    events = Schedule(OneBarSong("C4+E4+G4 - - -"), errors);
    ASSERT_EQ(events.size(), 1u);
    // A chord is one event with three pitches, not three events.
    EXPECT_EQ(events[0].hz.size(), 3u);
    EXPECT_DOUBLE_EQ(events[0].length, 4.0);

    events = Schedule(OneBarSong(". - C4 ."), errors);  // a hold after a rest holds nothing
    ASSERT_EQ(events.size(), 1u);
    // Steps are 1 s here: the note is the third step, so it starts at 2 s, and the rest after it
    // ends it after one step.
    EXPECT_DOUBLE_EQ(events[0].start, 2.0);
    EXPECT_DOUBLE_EQ(events[0].length, 1.0);
}

TEST(SongTest, MistakesAreReportedOnceWithWhereTheyAreAndPlayedAsRests) {
    struct Case {
        const char* phrase;
        const char* expected;
        // How many events are left. Two bad steps of four leave 2; one bad part silences its whole
        // chord, leaving just E4; and three steps in a bar of four still give 4, so a bar of the
        // wrong length is filled all the same.
        size_t events;
    } cases[] = {
        {"C4 H4 C4 H4", "'H4' is neither a note, a chord nor a drum", 2},
        {"C4+X E4 . .", "'C4+X'", 1},
        {"C4 E4 G4", "3 steps do not fill 4", 4},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const auto events = Schedule(OneBarSong(c.phrase), errors);
        // 'H4' stands twice in the first phrase, yet one message is expected.
        ASSERT_EQ(errors.size(), 1u) << c.phrase;
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("song 'test', track 'lead', section A"), std::string::npos)
            << errors[0];
        EXPECT_EQ(events.size(), c.events) << c.phrase;
    }
    // Rendering passes on the same mistakes as scheduling, but still returns sound.
    SongRender render = SongRenderer::Render(OneBarSong("C4 H4 C4 ."));
    EXPECT_EQ(render.errors.size(), 1u);
    EXPECT_FALSE(render.samples.empty()) << "the rest of the song still plays";
}

TEST(SongTest, ASongWithoutTempoOrStepsIsRefusedNotPlayed) {
    // Each song breaks one thing: a zero tempo or zero steps would make a step's length a division
    // by zero, and an empty form has no section to play.
    Song noTempo = OneBarSong("C4 . . .");
    noTempo.bpm = 0;
    Song noSteps = OneBarSong("C4 . . .");
    noSteps.tracks[0].stepsPerBar = 0;
    Song noForm = OneBarSong("C4 . . .");
    noForm.form.clear();
    for (const Song& song : {noTempo, noSteps, noForm}) {
        SongRender render = SongRenderer::Render(song, 8000);
        EXPECT_FALSE(render.errors.empty());
        // Passes for an empty render as well; what matters is that no infinity or NaN gets into
        // the samples.
        for (float s : render.samples)
            ASSERT_TRUE(std::isfinite(s));
    }
}

TEST(SongTest, ANoteRingingOverTheSeamComesBackAtTheStart) {
    Song song = OneBarSong(". . . C4");
    // The note is the fourth step, from 3 s to 4 s, so its release runs to 4.5 s, which is 0 to
    // 0.5 s of the next round.
    song.tracks[0].voice.env.release = 0.5;  // rings half a second past the end of the loop
    SongRender render = SongRenderer::Render(song, 8000);
    ASSERT_TRUE(render.errors.empty());
    // The tail must not lengthen the loop: it stays 4 s at 8000 samples a second.
    ASSERT_EQ(render.samples.size(), 4u * 8000);
    double start = 0;
    // The first 2000 samples are 0.25 s, well inside the half-second tail.
    for (int i = 0; i < 2000; ++i)
        start = std::max(start, double(std::abs(render.samples[i])));
    EXPECT_GT(start, 0.05) << "the tail is heard at the start of the loop";
    double middle = 0;
    // From 1 s to 2 s: after the tail has ended at 0.5 s and before the note starts at 3 s.
    for (int i = 8000; i < 16000; ++i)
        middle = std::max(middle, double(std::abs(render.samples[i])));
    EXPECT_LT(middle, 0.001) << "and nowhere else before the note";
    // Round the seam the wave steps on as it does anywhere in the note.
    double step = 0;
    // The largest step between neighbours within the tail is the yardstick for the step across the
    // seam.
    for (int i = 1; i < 2000; ++i)
        step = std::max(step, double(std::abs(render.samples[i] - render.samples[i - 1])));
    EXPECT_LE(std::abs(render.samples.front() - render.samples.back()), step);
}
