// The generator's building blocks: note names, oscillators, filters, envelopes, echo, the
// mastering step and the WAV encoding.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../../../tools/soundgen/Echo.h"
#include "../../../tools/soundgen/Envelope.h"
#include "../../../tools/soundgen/LayerRenderer.h"
#include "../../../tools/soundgen/Master.h"
#include "../../../tools/soundgen/OnePole.h"
#include "../../../tools/soundgen/Oscillator.h"
#include "../../../tools/soundgen/Pitch.h"
#include "../../../tools/soundgen/WavFile.h"
#include "SoundTestKit.h"

using namespace soundgen;

namespace {

constexpr int kRate = 44100;

// Starts at phase zero; a part of a sample at the end of `seconds` is dropped.
std::vector<float> Sine(double hz, double seconds, double amplitude = 1) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate));
    return s;
}

// `from` skips the opening samples, such as a filter settling; it must be below the size, or the
// mean divides by zero.
double Rms(const std::vector<float>& s, size_t from = 0) {
    double sum = 0;
    for (size_t i = from; i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / (s.size() - from));
}

// Note names are checked while the tables compile; these run then too.
static_assert(Pitch::MidiOfName("C4") == 60);
static_assert(Pitch::MidiOfName("A4") == 69);

}  // namespace

TEST(PitchTest, ReadsNoteNamesAndRefusesOthers) {
    // -1 marks a refused name. A sharp and a flat can name the same key (C#4 and Db4 are both 61),
    // the letter must be a capital, and the octave is required and is a single digit, so "C10" is
    // refused.
    struct Case {
        const char* name;
        int midi;
    } cases[] = {{"A4", 69},  {"C4", 60},  {"C#4", 61}, {"Db4", 61}, {"B1", 35},
                 {"Bb5", 82}, {"G9", 127}, {"C0", 12},  {"H4", -1},  {"C", -1},
                 {"c4", -1},  {"C10", -1}, {"E#", -1},  {"", -1},    {"A4+", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Pitch::MidiOfName(c.name), c.midi) << c.name;
    EXPECT_DOUBLE_EQ(Pitch("A4").Hz(), 440);
    EXPECT_NEAR(Pitch("C4").Hz(), 261.626, 0.001);
    // A number is taken as hertz directly, with no rounding to the nearest note.
    EXPECT_DOUBLE_EQ(Pitch(123.0).Hz(), 123);
}

TEST(OscillatorTest, EveryWaveRunsAtItsPitchCentredOnZero) {
    struct Case {
        Wave wave;
        double duty;
    } cases[] = {{Wave::Sine, 0.5},
                 {Wave::Square, 0.5},
                 {Wave::Square, 0.25},
                 {Wave::Saw, 0.5},
                 {Wave::Triangle, 0.5}};
    for (const Case& c : cases) {
        Oscillator osc(c.wave);
        // 44100 / 441 is 100 samples a cycle, so one second holds whole cycles and the mean is not
        // skewed by a cut-off one.
        const double hz = 441;
        int upward = 0;
        double previous = osc.Next(hz, kRate, c.duty), sum = previous, peak = 0;
        for (int i = 1; i < kRate; ++i) {
            const double s = osc.Next(hz, kRate, c.duty);
            // Counts each cycle once, where the wave goes from below zero to zero or above. The
            // check allows 2 either way, since the cycle at the start or end may not show its
            // crossing.
            if (previous < 0 && s >= 0) ++upward;
            previous = s;
            sum += s;
            peak = std::max(peak, std::abs(s));
        }
        const int wave = static_cast<int>(c.wave);
        EXPECT_NEAR(upward, hz, 2) << "wave " << wave << ", duty " << c.duty;
        EXPECT_NEAR(sum / kRate, 0, 0.01) << "wave " << wave << ", duty " << c.duty;
        // A pulse of height 1 that is up a quarter of the time averages 0.25 - 0.75 = -0.5; moving
        // that to zero lifts its top to 1.5, hence a limit above 1.
        EXPECT_LE(peak, 1.6) << "wave " << wave;  // a narrow pulse sits off-centre, then is centred
    }
}

TEST(OscillatorTest, NoiseFollowsItsSeed) {
    // Every draw builds a new oscillator, so nothing but the seed and the pitch can make two draws
    // differ.
    auto draw = [](uint32_t seed, double hz) {
        Oscillator osc(Wave::Noise, seed);
        std::vector<double> s;
        for (int i = 0; i < kRate; ++i)
            s.push_back(osc.Next(hz, kRate));
        return s;
    };
    const auto a = draw(7, 0), b = draw(7, 0), c = draw(8, 0);
    EXPECT_EQ(a, b) << "the same seed must give the same noise";
    EXPECT_NE(a, c);
    double sum = 0;
    for (double s : a) {
        ASSERT_GE(s, -1);
        // The range is half open: -1 may occur, 1 may not.
        ASSERT_LT(s, 1);
        sum += s;
    }
    EXPECT_NEAR(sum / a.size(), 0, 0.02);
    // Drawn 1000 times a second, the value changes about that often.
    const auto held = draw(7, 1000);
    int changes = 0;
    // Each comparison adds 0 or 1. A new value equal to the one before would go uncounted, but
    // that is very rare.
    for (size_t i = 1; i < held.size(); ++i)
        changes += held[i] != held[i - 1];
    EXPECT_NEAR(changes, 1000, 2);
}

TEST(OnePoleTest, LowPassKeepsTheLowsAndHighPassTheHighs) {
    // Both filters are set to 1000 Hz and the tones lie ten times below and above. A one-pole
    // filter passes about 0.1 of a tone ten times beyond its cutoff and about 0.995 on the side it
    // keeps; the bounds leave room for the digital version's deviation.
    struct Case {
        bool low;
        double hz;
        double minGain, maxGain;
    } cases[] = {{true, 100, 0.95, 1.01},
                 {true, 10000, 0, 0.15},
                 {false, 100, 0, 0.15},
                 {false, 10000, 0.9, 1.01}};  // a one-pole high pass still dips near Nyquist
    for (const Case& c : cases) {
        const std::vector<float> in = Sine(c.hz, 0.5);
        std::vector<float> out(in.size());
        // The filter remembers earlier samples, so each case needs its own.
        OnePole filter;
        for (size_t i = 0; i < in.size(); ++i)
            out[i] = static_cast<float>(c.low ? filter.LowPass(in[i], 1000, kRate)
                                              : filter.HighPass(in[i], 1000, kRate));
        // The first 4410 samples, a tenth of a second, are left out of both measures so that the
        // filter's settling does not count.
        const double gain = Rms(out, kRate / 10) / Rms(in, kRate / 10);
        EXPECT_GE(gain, c.minGain) << (c.low ? "low" : "high") << " pass at " << c.hz << " Hz";
        EXPECT_LE(gain, c.maxGain) << (c.low ? "low" : "high") << " pass at " << c.hz << " Hz";
    }
}

TEST(EnvelopeTest, RisesDecaysHoldsAndReleasesToSilence) {
    // Attack, decay, sustain level and release: full at 0.01 s, down to 0.5 by 0.11 s, held until
    // 0.3 s and silent at 0.5 s.
    const Adsr env{0.01, 0.1, 0.5, 0.2};
    const double hold = 0.3;
    EXPECT_DOUBLE_EQ(Envelope::Level(env, hold, 0), 0);
    EXPECT_NEAR(Envelope::Level(env, hold, 0.01), 1, 1e-9);
    EXPECT_NEAR(Envelope::Level(env, hold, 0.2), 0.5, 1e-9);
    EXPECT_NEAR(Envelope::Level(env, hold, hold), 0.5, 1e-9);
    EXPECT_EQ(Envelope::Level(env, hold, hold + 0.2), 0);
    // A time before the note began is silent, not an extrapolated attack.
    EXPECT_EQ(Envelope::Level(env, hold, -1), 0);
    double previous = 1;
    for (double t = 0; t < 1; t += 0.001) {
        const double level = Envelope::Level(env, hold, t);
        ASSERT_GE(level, 0) << t;
        ASSERT_LE(level, 1) << t;
        // Falling is required only after the hold; before it the level also rises during the
        // attack.
        if (t > hold) {
            ASSERT_LE(level, previous) << "the release only falls, at " << t;
        }
        previous = level;
    }
    // A note let go during its attack releases from where it got to, without a jump.
    const Adsr slow{0.1, 0.1, 0.5, 0.05};
    // Half of the 0.1 s attack has passed, so the level is 0.5. The next check is 0.1 ms later,
    // 1/500 of the release, when it may hardly have moved.
    EXPECT_NEAR(Envelope::Level(slow, 0.05, 0.05), 0.5, 1e-9);
    EXPECT_NEAR(Envelope::Level(slow, 0.05, 0.0501), 0.5, 0.01);
}

TEST(LayerRendererTest, ALayerPastTheEndIsCutOrWrapsRound) {
    // Starts at 0.08 s and holds to 0.12 s in a buffer of 0.1 s, so about 20 ms lie past the end.
    // The sustain of 1 keeps that part at full level.
    const Layer late = Tone(Wave::Sine, 1000).At(0.08).Env(0.001, 0, 1, 0.001).Hold(0.04);
    std::vector<float> cut(kRate / 10, 0.f), wrapped(kRate / 10, 0.f);
    LayerRenderer::Mix(late, cut, kRate, false);
    LayerRenderer::Mix(late, wrapped, kRate, true);
    // The first 10 ms, which lie inside the wrapped part and well before the layer's own start.
    const std::vector<float> head(cut.begin(), cut.begin() + kRate / 100);
    const std::vector<float> wrappedHead(wrapped.begin(), wrapped.begin() + kRate / 100);
    // PeakDb gives exactly -120 only when every sample is zero, so this allows no trace at all.
    EXPECT_EQ(sound_test::PeakDb(head), -120) << "nothing comes back without wrapping";
    EXPECT_GT(sound_test::PeakDb(wrappedHead), -1) << "the last 20 ms land at the start";

    // A layer with no time to slide in sounds at its end pitch, never as garbage.
    std::vector<float> instant(kRate / 10, 0.f);
    // With no hold the slide has zero length; working out its progress by dividing by that would
    // put infinities or NaN into the pitch and so into the samples.
    LayerRenderer::Mix(Tone(Wave::Sine, 440).Slide(880).Hold(0), instant, kRate, false);
    for (float s : instant)
        ASSERT_TRUE(std::isfinite(s));
}

TEST(EchoTest, RepeatsFadeAndALoopsRepeatsComeRoundToItsStart) {
    const EchoSettings echo{0.1, 0.5, 0.5, 20000};
    std::vector<float> once(kRate, 0.f);
    // With a single click as input, each repeat can be read off at a multiple of the delay.
    once[0] = 1;
    Echo::Apply(echo, once, kRate, false);
    const size_t d = kRate / 10;
    // The echo is added to the sound; the original keeps its level.
    EXPECT_FLOAT_EQ(once[0], 1);
    EXPECT_GT(once[d], 0.3);
    EXPECT_GT(once[d], once[2 * d]);
    EXPECT_GT(once[2 * d], 0.05);

    std::vector<float> loop(kRate, 0.f);
    // The click is at sample 41895; one delay of 4410 later is 46305, which is 2205 after wrapping
    // at 44100: d / 2.
    loop[kRate - d / 2] = 1;  // a click half a delay before the seam
    Echo::Apply(echo, loop, kRate, true);
    EXPECT_GT(loop[d / 2], 0.3) << "the first repeat lands just after the seam";
}

TEST(MasterTest, LoudnessLeavesOutTheBassAPhoneCannotPlay) {
    const double bass = Master::LoudnessDb(Sine(60, 0.5), kRate, 0.05);
    const double middle = Master::LoudnessDb(Sine(1000, 0.5), kRate, 0.05);
    // A sine's RMS is its peak divided by the square root of 2, which is 3.01 dB lower; the tone
    // at 1000 Hz must lose almost nothing to the bass cut.
    EXPECT_NEAR(middle, -3, 0.5);  // a full-scale sine
    EXPECT_LT(bass, middle - 6);
}

TEST(MasterTest, FinishingCentresLevelsAndFadesTheEnds) {
    // With the offset the peak is about 3.5, so the levels and the mean below can hold only if the
    // sound is both centred and brought down.
    std::vector<float> loud = Sine(500, 0.3, 3);
    for (float& s : loud)
        s += 0.5f;  // offset and far over full scale
    Master::Finish(loud, kRate, MasterSettings{});
    EXPECT_LE(sound_test::PeakDb(loud), -1.5 + 0.01);
    EXPECT_LT(std::abs(sound_test::Mean(loud)), 0.002);
    // The end samples are exactly zero, not just small, so playback starts and stops without a
    // step.
    EXPECT_EQ(loud.front(), 0);
    EXPECT_EQ(loud.back(), 0);

    std::vector<float> quiet = Sine(500, 0.3, 0.01);
    Master::Finish(quiet, kRate, MasterSettings{});
    // The input has an RMS of about -43 dB, so it needs some 30 dB of gain. A sine at -13 peaks
    // near -10, below the peak limit, so the limit does not keep it from the target.
    EXPECT_NEAR(Master::LoudnessDb(quiet, kRate, 0.05), -13, 0.5) << "brought up to the target";

    MasterSettings looped;
    looped.looped = true;
    looped.loudnessWindow = 0;
    std::vector<float> loop = Sine(441, 1);  // a whole number of cycles: its seam is smooth
    Master::Finish(loop, kRate, looped);
    // One cycle is 100 samples. A fade-in would leave its peak below that of the whole loop.
    const std::vector<float> firstCycle(loop.begin(), loop.begin() + kRate / 441);
    EXPECT_NEAR(sound_test::PeakDb(firstCycle), sound_test::PeakDb(loop), 0.1)
        << "a loop is not faded in";
    // At 100 samples a cycle, a full-scale sine moves at most about 0.063 from one sample to the
    // next, so a smooth seam stays under 0.1.
    EXPECT_LT(std::abs(loop.front() - loop.back()), 0.1);
}

TEST(WavFileTest, WritesPlainPcmThatSdlReadsBackAndClipsRatherThanWraps) {
    // The last two values are beyond full scale: 2 would scale to about 65534, which cut to 16
    // bits reads as -2, close to silence with the wrong sign.
    const std::vector<float> samples = {0, 0.5f, -0.5f, 1, -1, 2, -2};
    const std::string bytes = WavFile::Encode(samples, 22050);
    // Two bytes a sample after a header of fixed size: 14 bytes for these seven.
    ASSERT_EQ(bytes.size(), WavFile::kHeaderBytes + 2 * samples.size());
    std::string error;
    auto wav = sound_test::DecodeWav(bytes, error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_TRUE(wav->signed16);
    // Both 1 and 2 end at 32767 and both negatives at -32767, so the range is symmetric and -32768
    // does not occur. Exact comparison works because dividing a 16-bit value by 32768 loses
    // nothing in a float.
    const std::vector<float> expected = {0,
                                         16384 / 32768.f,
                                         -16384 / 32768.f,
                                         32767 / 32768.f,
                                         -32767 / 32768.f,
                                         32767 / 32768.f,
                                         -32767 / 32768.f};
    EXPECT_EQ(wav->samples, expected);
}
