/*
 * Describes the game's sound effects as data: each is a named recipe of layers, which are tones
 * and bursts of noise with their own start time, envelope and filters. Small helpers build common
 * groups of layers, Cat joins such groups into one list, and Sound wraps the list with a name and
 * a description. MakeSounds holds the table itself, where settings for a whole sound, such as its
 * echo, drive and trim, are chained on after the layers. GameSounds builds the table on its first
 * call and hands out the same list from then on.
 */
#include "GameSounds.h"

#include <initializer_list>

namespace soundgen {

namespace {

using W = Wave;

// Returns the recipe by value, so that an entry in the table can chain settings for the whole
// sound onto the call, as "blow_1" does with WithEcho and Drive. Mind where a call is placed:
// inside the braces it changes one layer, after Sound's closing bracket it changes the recipe.
// Anything not chained keeps the default that SoundRecipe gives it. The layers may come from a
// plain braced list, as in "thud", or from Cat, as in "coin"; both arrive here as one vector, so
// there is no difference from this point on.
SoundRecipe Sound(std::string name, std::string description, std::vector<Layer> layers) {
    SoundRecipe recipe;
    // The parameters are this function's own copies, so moving them into the recipe saves copying
    // the texts and the layer list a second time.
    recipe.name = std::move(name);
    recipe.description = std::move(description);
    recipe.layers = std::move(layers);
    return recipe;
}

// Joins groups of layers into one list, in the order given. It is needed wherever a sound mixes
// helpers that return several layers with single layers, because a plain braced list of layers has
// no room for a whole vector as one element. Single layers go in braces of their own to form a
// group: "add_power" passes one braced tone and one Ping, which gives 1 + 2 = 3 layers, and
// "coins" passes six Pings, which gives 12. An empty group adds nothing, and no groups at all give
// an empty list.
std::vector<Layer> Cat(std::initializer_list<std::vector<Layer>> parts) {
    std::vector<Layer> all;
    // The elements of an initializer_list are const, so the layers have to be copied here and
    // can't be moved out. The table is built a single time, so this cost is not repeated.
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A chiptune ping with a soft sine an octave up: coins, sparkles, little fanfares.
std::vector<Layer> Ping(Pitch pitch, double at, double decay, double gain) {
    // The low pass rounds off the square wave, which has odd harmonics only. At E6, about 1319 Hz,
    // the third harmonic near 3956 Hz lies under the 5000 Hz cutoff and the fifth near 6593 Hz
    // lies above it. At E7, about 2637 Hz, even the third is above it at some 7911 Hz, so higher
    // pings come out softer and closer to a pure tone. The cutoff is fixed and does not follow the
    // pitch.
    Layer square = Tone(W::Square, pitch).At(at).Pluck(0.002, decay).LowPass(5000, 0, 2).Gain(gain);
    // Callers give note names, and Hz() turns the pitch into a number that can be doubled, which
    // is one octave up: C6, about 1047 Hz, gives 2093 Hz. That is an even multiple, which the
    // square wave lacks, so the sine adds something new. It shares the square's start and decay so
    // that the two are heard as one note; change them together. Its gain follows the square's, so
    // a Ping with a gain of 0.3 has a sine at 0.12, and the pair can add up to 1.4 times `gain`.
    Layer octave = Tone(W::Sine, pitch.Hz() * 2).At(at).Pluck(0.002, decay).Gain(gain * 0.4);
    return {square, octave};
}

// A short rustle of grit: the crackles of breaking stone and wood.
Layer Crackle(uint32_t seed, double at, double decay, double fromHz, double toHz, double gain) {
    // The cutoff falls from `fromHz` to `toHz`, so each crackle starts bright and ends dull, like
    // a piece breaking off and settling. Callers build a collapse from several of these, each with
    // its own seed. In "floor_destroy" they start at 0, 0.05, 0.11, 0.19 and 0.28 s, so the gaps
    // grow from 0.05 to 0.09 s, while the starting cutoff drops from 4000 to 1500 and the gain
    // from 0.7 to 0.35. "tower_break" also spreads its crackles wider and wider apart. Keep that
    // pattern when adding one, or the fall stops sounding as if it dies away.
    return Noise().Seed(seed).At(at).Pluck(0.001, decay).LowPass(fromHz, toHz, 2).Gain(gain);
}

// A lock's click: a tick of bright noise over a tiny square blip.
std::vector<Layer> Click(uint32_t seed, double at, double hz) {
    // The noise is kept above 2500 Hz and the blip's base pitch is set below that, so the two fill
    // different ranges and the click has both a tick and a body. "unlock" plays two of them, at 0
    // and 0.07 s, with different seeds and with the pitch going from 1800 to 1500 Hz, so the
    // second is not a plain copy of the first. Envelope uses no attack shorter than kMinEdge,
    // 0.001 s, so an even smaller number here would not make the tick sharper.
    return {Noise().Seed(seed).At(at).HighPass(2500).Pluck(0.0005, 0.015).Gain(0.5),
            Tone(W::Square, hz).At(at).Pluck(0.0005, 0.012).LowPass(6000).Gain(0.2)};
}

// A held note of a jingle: quick attack, a little decay, released over `release`.
Layer Held(Wave wave, Pitch pitch, double at, double hold, double release, double gain) {
    // Attack and decay take 0.052 s together, so a note held longer than that has settled at 0.7
    // of its peak when the release begins. It is silent at `at` + `hold` + `release`: the first
    // note of "win" runs 0 + 0.08 + 0.02 = 0.1 s, and the next starts at 0.09, so the two overlap
    // by 0.01 s and the tune has no gaps. Keep that small overlap when changing the timing. The
    // layer is returned by value, so callers can still chain a duty, slide, vibrato or low pass
    // onto it.
    return Tone(wave, pitch).At(at).Env(0.002, 0.05, 0.7, release).Hold(hold).Gain(gain);
}

// Builds the table, grouped by where in the game a sound belongs. Each noise layer sets a seed,
// and no seed is used twice here, so pick a free number for a new one. Where a layer's sustain is
// 0, its hold is about its attack plus its decay: "swing_1" has 0.07 + 0.08 = 0.15, so the level
// has just reached 0 when the note ends. A shorter hold would cut the fall off early, and a longer
// one would only add silence. If you change one of the three numbers, change the others to match.
std::vector<SoundRecipe> MakeSounds() {
    // clang-format off
    return {
        // Fights.
        Sound("hit_1", "a blow landing: a punchy smack", {
            Noise().Seed(1).Pluck(0.001, 0.09).LowPass(5000, 700, 2).Gain(0.8),
            Tone(W::Sine, 260).Slide(120, 0.08).Pluck(0.002, 0.13).Gain(0.45),
            Tone(W::Triangle, 520).Slide(220, 0.05).Pluck(0.001, 0.06).Gain(0.35),
            Tone(W::Triangle, 1400).Slide(700, 0.02).Pluck(0.0005, 0.02).Gain(0.3),
        }).Drive(2.5),
        Sound("hit_2", "a blow landing: a deeper thump", {
            Noise().Seed(2).Pluck(0.001, 0.11).LowPass(3500, 600, 2).Gain(0.8),
            Tone(W::Sine, 220).Slide(100, 0.1).Pluck(0.002, 0.15).Gain(0.45),
            Tone(W::Triangle, 400).Slide(180, 0.06).Pluck(0.001, 0.07).Gain(0.35),
            Tone(W::Triangle, 1100).Slide(600, 0.02).Pluck(0.0005, 0.02).Gain(0.3),
        }).Drive(2.5),
        Sound("hit_3", "a blow landing: a bright slap", {
            Noise().Seed(3).Pluck(0.001, 0.07).LowPass(7000, 1200, 2).HighPass(300).Gain(0.7),
            Tone(W::Sine, 300).Slide(130, 0.07).Pluck(0.002, 0.11).Gain(0.45),
            Tone(W::Square, 900).Slide(450, 0.03).Pluck(0.001, 0.03).LowPass(3000).Gain(0.2),
        }).Drive(2),
        Sound("blow_1", "the final blow that knocks an enemy flying, with a ring of steel", {
            Noise().Seed(11).Pluck(0.001, 0.25).LowPass(6000, 500, 2).Gain(0.9),
            Noise().Seed(13).Pluck(0.001, 0.15).LowPass(2000).HighPass(300).Gain(0.5),
            Tone(W::Sine, 220).Slide(70, 0.2).Pluck(0.002, 0.32).Gain(0.5),
            Tone(W::Triangle, 1600).Slide(800, 0.03).Pluck(0.0005, 0.03).Gain(0.35),
            Tone(W::Sine, 2400).At(0.005).Fm(1.41, 2).Pluck(0.001, 0.3).Gain(0.1),
        }).WithEcho(0.09, 0.25, 0.2, 2500).Drive(3),
        Sound("blow_2", "the final blow that knocks an enemy flying, crunchy and heavy", {
            Noise(9000).Seed(12).Pluck(0.001, 0.2).LowPass(5000, 600, 2).Gain(0.8),
            Tone(W::Sine, 190).Slide(65, 0.25).Pluck(0.002, 0.36).Gain(0.5),
            Tone(W::Square, 240).Slide(90, 0.15).Pluck(0.002, 0.15).LowPass(1500).Gain(0.35),
            Tone(W::Triangle, 1300).Slide(600, 0.03).Pluck(0.0005, 0.03).Gain(0.35),
        }).WithEcho(0.09, 0.25, 0.2, 2500).Drive(3),
        Sound("swing_1", "a sword swung through the air", {
            Noise().Seed(21).Env(0.07, 0.08, 0, 0.02).Hold(0.15).LowPass(900, 5000, 2)
                .HighPass(500),
        }),
        Sound("swing_2", "a quick light swing", {
            Noise().Seed(22).Env(0.04, 0.07, 0, 0.02).Hold(0.11).LowPass(1200, 6500, 2)
                .HighPass(700),
        }),
        Sound("swing_3", "a slow heavy swing", {
            Noise().Seed(23).Env(0.09, 0.12, 0, 0.03).Hold(0.21).LowPass(600, 3500, 2)
                .HighPass(300),
            Tone(W::Sine, 180).Slide(120).Env(0.09, 0.12, 0, 0.03).Hold(0.21).Gain(0.1),
        }),
        Sound("damage", "the hero hurt: a squashed buzz and a thump", {
            Tone(W::Square, 330).Slide(170, 0.14).Duty(0.35).Env(0.002, 0.05, 0.6, 0.05)
                .Hold(0.13).Vibrato(30, 50).LowPass(2200).Gain(0.5),
            Noise().Seed(101).Pluck(0.001, 0.08).LowPass(3500, 800, 2).Gain(0.6),
            Tone(W::Sine, 200).Slide(100, 0.1).Pluck(0.002, 0.12).Gain(0.35),
        }).Drive(1.5),
        Sound("enemy_die_1", "an enemy beaten, tumbling away with a falling wail", {
            Tone(W::Square, 620).Slide(140, 0.3).Env(0.002, 0.05, 0.7, 0.08).Hold(0.28)
                .Vibrato(9, 45).LowPass(2500).Gain(0.4),
            Noise().Seed(141).Pluck(0.001, 0.06).LowPass(3000).Gain(0.4),
        }),
        Sound("enemy_die_2", "an enemy beaten, popping off with a squeak", {
            Tone(W::Triangle, 950).Slide(330, 0.22).Env(0.002, 0.05, 0.7, 0.06).Hold(0.22)
                .Vibrato(11, 30).Gain(0.55),
            Tone(W::Sine, 220).Slide(110).Pluck(0.001, 0.1).Gain(0.4),
            Noise().Seed(142).Pluck(0.001, 0.04).HighPass(1500).Gain(0.3),
        }),
        Sound("thud", "a body hitting the tower", {
            Tone(W::Sine, 170).Slide(90, 0.12).Pluck(0.002, 0.18).Gain(0.4),
            Noise().Seed(151).Pluck(0.001, 0.08).LowPass(1800, 0, 2).HighPass(150).Gain(0.8),
            Tone(W::Triangle, 260).Slide(170).Pluck(0.001, 0.06).Gain(0.45),
        }).Drive(2.5),

        // The hero.
        Sound("step", "a soft footstep", {
            Noise().Seed(31).Pluck(0.002, 0.05).LowPass(2500, 0, 2).HighPass(300).Gain(0.8),
            Tone(W::Sine, 200).Slide(130).Pluck(0.002, 0.05).Gain(0.25),
            Tone(W::Triangle, 420).Slide(300).Pluck(0.001, 0.02).Gain(0.2),
        }).Trim(-6),
        Sound("surf", "the hero sliding across to the next tower", {
            Noise().Seed(41).Env(0.06, 0.15, 0.5, 0.12).Hold(0.22).LowPass(700, 2600, 2)
                .HighPass(250),
        }).Trim(-2),
        Sound("select", "the hero picked up by the finger", {
            Tone(W::Triangle, 520).Slide(880, 0.07).Env(0.002, 0.04, 0.6, 0.04).Hold(0.08)
                .Gain(0.6),
            Tone(W::Square, 1040).Slide(1760, 0.07).Duty(0.25).Env(0.002, 0.04, 0.6, 0.04)
                .Hold(0.08).LowPass(4000).Gain(0.12),
        }),
        Sound("drop", "the hero let go, dropping into place", {
            Tone(W::Triangle, 880).Slide(330).Env(0.005, 0.05, 0.8, 0.05).Hold(0.18)
                .Vibrato(14, 30).Gain(0.6),
            Tone(W::Square, 880).Slide(330).Duty(0.25).Env(0.005, 0.05, 0.8, 0.05).Hold(0.18)
                .LowPass(2500).Gain(0.12),
        }),
        Sound("drop_end", "the hero landing on a floor, with a puff of dust", {
            Tone(W::Sine, 190).Slide(95, 0.1).Pluck(0.002, 0.15).Gain(0.45),
            Noise().Seed(51).Pluck(0.001, 0.07).LowPass(3000, 600, 2).Gain(0.6),
            Noise().Seed(52).At(0.02).Env(0.02, 0.1, 0, 0.02).Hold(0.12).LowPass(1500)
                .HighPass(300).Gain(0.3),
        }).Drive(2),
        Sound("power_up", "power rising: a climbing warble", {
            Tone(W::Square, 260).Slide(1050, 0.32).Duty(0.25).Env(0.005, 0.05, 0.8, 0.08)
                .Hold(0.32).Vibrato(16, 35).LowPass(3500).Gain(0.4),
            Tone(W::Triangle, 520).Slide(2100, 0.32).Env(0.005, 0.05, 0.8, 0.08).Hold(0.32)
                .Vibrato(16, 35).Gain(0.3),
        }),
        Sound("power_down", "power falling: a sinking warble", {
            Tone(W::Square, 700).Slide(170, 0.34).Env(0.005, 0.05, 0.8, 0.08).Hold(0.34)
                .Vibrato(12, 40).LowPass(2200).Gain(0.4),
            Tone(W::Triangle, 350).Slide(110, 0.34).Env(0.005, 0.05, 0.8, 0.08).Hold(0.34)
                .Gain(0.3),
        }),
        Sound("add_power", "a number added to the hero's power: a quick upward blip", Cat({
            {Tone(W::Triangle, 400).Slide(800, 0.06).Pluck(0.002, 0.1).Gain(0.5)},
            Ping("C6", 0.05, 0.12, 0.3),
        })),
        Sound("get_item", "an item picked up: two bright bell notes", {
            Tone(W::Sine, "E6").Fm(2, 1.2).Pluck(0.001, 0.12).Gain(0.4),
            Tone(W::Sine, "A6").At(0.07).Fm(2, 1.2).Pluck(0.001, 0.3).Gain(0.4),
            Tone(W::Square, "A5").At(0.07).Pluck(0.002, 0.15).LowPass(4000).Gain(0.15),
        }).WithEcho(0.07, 0.25, 0.2),
        Sound("get_weapon", "a weapon taken in hand: a swish and a ring of steel", {
            Noise().Seed(111).Env(0.01, 0.12, 0, 0.02).Hold(0.13).HighPass(3000)
                .LowPass(9000, 4000).Gain(0.35),
            Tone(W::Sine, 1800).At(0.03).Fm(1.41, 2.5).Pluck(0.001, 0.5).Gain(0.3),
            Tone(W::Sine, 2700).At(0.03).Fm(1.41, 1.5).Pluck(0.001, 0.4).Gain(0.15),
            Tone(W::Triangle, "C5").Slide("C6", 0.1).Env(0.005, 0.05, 0.6, 0.05).Hold(0.1)
                .Gain(0.2),
        }).WithEcho(0.08, 0.3, 0.2),
        Sound("grow", "the hero swelling to giant size", {
            Tone(W::Saw, 110).Slide(440, 0.85).Env(0.08, 0.1, 0.9, 0.1).Hold(0.85)
                .Vibrato(6, 20).LowPass(500, 3500, 2).Tremolo(10, 0.35).Gain(0.35),
            Tone(W::Square, 220).Slide(880, 0.85).Duty(0.25).Env(0.08, 0.1, 0.9, 0.1)
                .Hold(0.85).LowPass(400, 3000).Tremolo(10, 0.35).Gain(0.2),
        }),

        // Pieces on the floors.
        Sound("coin", "a coin collected", Cat({
            {Tone(W::Square, "B5").Env(0.001, 0.02, 0.8, 0.005).Hold(0.07).LowPass(5000, 0, 2)
                 .Gain(0.35)},
            Ping("E6", 0.07, 0.3, 0.35),
        })),
        Sound("coins", "a burst of coins", Cat({
            Ping("E6", 0, 0.14, 0.3), Ping("B6", 0.05, 0.14, 0.25), Ping("G#6", 0.09, 0.14, 0.25),
            Ping("E7", 0.14, 0.16, 0.2), Ping("B6", 0.2, 0.16, 0.2), Ping("E7", 0.27, 0.25, 0.2),
        })),
        Sound("key", "a key collected: a bright metal jingle", {
            Tone(W::Sine, "A5").Fm(3.5, 1.5).Pluck(0.001, 0.35).Gain(0.4),
            Tone(W::Sine, "E6").At(0.07).Fm(3.5, 1.3).Pluck(0.001, 0.35).Gain(0.35),
            Tone(W::Sine, "A6").At(0.14).Fm(3.5, 1.0).Pluck(0.001, 0.3).Gain(0.25),
            Noise().Seed(61).HighPass(4000).Pluck(0.001, 0.02).Gain(0.2),
        }).WithEcho(0.06, 0.3, 0.2),
        Sound("emerald", "an emerald collected: a glassy sparkle", {
            Tone(W::Sine, "B5").Fm(2.5, 1.8).Pluck(0.001, 0.3).Gain(0.4),
            Tone(W::Sine, "F#6").At(0.06).Fm(2.5, 1.5).Pluck(0.001, 0.3).Gain(0.35),
            Tone(W::Sine, "B6").At(0.12).Fm(2.5, 1.2).Pluck(0.001, 0.4).Gain(0.3),
            Noise().Seed(62).HighPass(6000).Pluck(0.001, 0.03).Gain(0.1),
        }).WithEcho(0.07, 0.3, 0.2),
        Sound("bomb", "a bomb going off", {
            Noise().Seed(121).Env(0.002, 0.6, 0, 0.05).Hold(0.6).LowPass(4000, 250, 2),
            Noise(6000).Seed(122).Pluck(0.002, 0.25).LowPass(5000, 700).Gain(0.7),
            Tone(W::Sine, 120).Slide(45, 0.4).Pluck(0.003, 0.6).Gain(0.5),
        }).Drive(3),
        Sound("electric", "an electric trap zapping", {
            Noise(900).Seed(131).Env(0.002, 0.1, 0.6, 0.08).Hold(0.3).HighPass(400)
                .LowPass(5000, 0, 2).Tremolo(28, 0.7).Gain(0.5),
            Tone(W::Square, 180).Duty(0.3).Env(0.002, 0.1, 0.6, 0.08).Hold(0.3)
                .Vibrato(47, 600).LowPass(3000).HighPass(150).Gain(0.35),
            Tone(W::Saw, 2400).Slide(600, 0.05).Pluck(0.001, 0.05).LowPass(6000).Gain(0.2),
        }),
        Sound("unlock", "a lock clicking open, then a rising chime", Cat({
            Click(81, 0, 1800), Click(82, 0.07, 1500),
            {Tone(W::Sine, "G5").At(0.15).Fm(2, 1.2).Pluck(0.002, 0.4).Gain(0.4),
             Tone(W::Sine, "C6").At(0.22).Fm(2, 1.2).Pluck(0.002, 0.4).Gain(0.4),
             Tone(W::Sine, "E6").At(0.29).Fm(2, 1.2).Pluck(0.002, 0.45).Gain(0.4)},
        })).WithEcho(0.08, 0.3, 0.2),
        Sound("chest_open", "a chest lid creaking open and treasure sparkling", Cat({
            {Tone(W::Saw, 150).Slide(230, 0.25).Env(0.03, 0.1, 0.7, 0.05).Hold(0.25)
                 .Vibrato(23, 60).LowPass(1400).Gain(0.3),
             Tone(W::Triangle, 220).Slide(150).At(0.25).Pluck(0.001, 0.08).Gain(0.5)},
            Ping("C6", 0.3, 0.15, 0.22), Ping("E6", 0.36, 0.15, 0.22),
            Ping("G6", 0.42, 0.15, 0.22), Ping("C7", 0.48, 0.3, 0.22),
        })).WithEcho(0.07, 0.3, 0.25),
        Sound("goal", "a goal reached: a warm upward harp", {
            Tone(W::Triangle, "G5").Pluck(0.002, 0.3).Gain(0.3),
            Tone(W::Triangle, "A5").At(0.04).Pluck(0.002, 0.3).Gain(0.3),
            Tone(W::Triangle, "C6").At(0.08).Pluck(0.002, 0.3).Gain(0.3),
            Tone(W::Triangle, "D6").At(0.12).Pluck(0.002, 0.3).Gain(0.3),
            Tone(W::Triangle, "E6").At(0.16).Pluck(0.002, 0.3).Gain(0.3),
            Tone(W::Triangle, "G6").At(0.2).Pluck(0.002, 0.45).Gain(0.3),
        }).WithEcho(0.1, 0.3, 0.25),

        // Towers.
        Sound("floor_destroy", "a floor crumbling away", {
            Tone(W::Sine, 150).Slide(65, 0.3).Pluck(0.003, 0.42).Gain(0.3),
            Crackle(63, 0, 0.12, 4000, 800, 0.7), Crackle(64, 0.05, 0.1, 3000, 600, 0.55),
            Crackle(65, 0.11, 0.14, 2500, 500, 0.5), Crackle(66, 0.19, 0.12, 2000, 400, 0.4),
            Crackle(67, 0.28, 0.16, 1500, 300, 0.35),
            Noise().Seed(68).Env(0.02, 0.4, 0, 0.05).Hold(0.42).LowPass(900, 0, 2).HighPass(150)
                .Gain(0.6),
        }).Drive(2),
        Sound("floor_build", "a new floor knocked into place, with a rising sparkle", Cat({
            {Tone(W::Triangle, 320).Slide(260, 0.04).Pluck(0.001, 0.08).Gain(0.7),
             Noise().Seed(71).Pluck(0.001, 0.03).LowPass(2500).Gain(0.3),
             Tone(W::Triangle, 400).Slide(330, 0.04).At(0.09).Pluck(0.001, 0.08).Gain(0.7),
             Noise().Seed(72).At(0.09).Pluck(0.001, 0.03).LowPass(2500).Gain(0.3)},
            Ping("C6", 0.16, 0.12, 0.25), Ping("E6", 0.21, 0.12, 0.25),
            Ping("G6", 0.26, 0.12, 0.25), Ping("C7", 0.31, 0.25, 0.25),
        })),
        Sound("tower_break", "the castle tower bursting apart", {
            Tone(W::Sine, 110).Slide(45, 0.5).Pluck(0.005, 0.8).Gain(0.45),
            Noise().Seed(161).Env(0.003, 0.8, 0, 0.05).Hold(0.8).LowPass(3000, 250, 2).Gain(0.9),
            Noise(7000).Seed(170).Pluck(0.002, 0.3).LowPass(6000, 800).Gain(0.5),
            Crackle(162, 0.08, 0.07, 3000, 1000, 0.4), Crackle(163, 0.17, 0.07, 3000, 1000, 0.35),
            Crackle(164, 0.27, 0.07, 2800, 900, 0.3), Crackle(165, 0.38, 0.07, 2600, 800, 0.25),
            Crackle(166, 0.5, 0.07, 2400, 700, 0.2), Crackle(167, 0.63, 0.07, 2200, 600, 0.15),
        }).Drive(3),

        // Level results.
        Sound("win", "the level won: a bright little fanfare", {
            Held(W::Square, "C5", 0, 0.08, 0.02, 0.35).LowPass(4500, 0, 2),
            Held(W::Square, "E5", 0.09, 0.08, 0.02, 0.35).LowPass(4500, 0, 2),
            Held(W::Square, "G5", 0.18, 0.08, 0.02, 0.35).LowPass(4500, 0, 2),
            Held(W::Square, "C6", 0.27, 0.45, 0.2, 0.35).Vibrato(6, 15).LowPass(4500, 0, 2),
            Held(W::Square, "G5", 0.27, 0.45, 0.2, 0.18).Duty(0.25).LowPass(4000),
            Held(W::Square, "E5", 0.27, 0.45, 0.2, 0.18).Duty(0.25).LowPass(4000),
            Held(W::Triangle, "C4", 0, 0.16, 0.03, 0.4),
            Held(W::Triangle, "G3", 0.18, 0.08, 0.02, 0.4),
            Held(W::Triangle, "C4", 0.27, 0.45, 0.2, 0.4),
            Tone(W::Sine, "C7").At(0.27).Fm(2, 1).Pluck(0.002, 0.4).Gain(0.1),
        }).WithEcho(0.11, 0.25, 0.2),
        Sound("lose", "the level lost: a sad falling tune", {
            Held(W::Square, "G4", 0, 0.17, 0.04, 0.4).Slide(380.0).LowPass(1800),
            Held(W::Square, "F#4", 0.2, 0.17, 0.04, 0.4).Slide(359.0).LowPass(1800),
            Held(W::Square, "F4", 0.4, 0.17, 0.04, 0.4).Slide(339.0).LowPass(1800),
            Held(W::Square, "E4", 0.58, 0.28, 0.12, 0.4).Slide(311.0).Vibrato(5, 30)
                .LowPass(1800),
            Held(W::Triangle, "C4", 0, 0.17, 0.04, 0.3),
            Held(W::Triangle, "B3", 0.2, 0.17, 0.04, 0.3),
            Held(W::Triangle, "Bb3", 0.4, 0.17, 0.04, 0.3),
            Held(W::Triangle, "A3", 0.58, 0.28, 0.12, 0.3),
        }),

        // Screens.
        Sound("button", "a button pressed", {
            Tone(W::Triangle, 1100).Slide(900, 0.02).Pluck(0.0008, 0.035).Gain(0.6),
            Tone(W::Sine, 550).Pluck(0.001, 0.03).Gain(0.3),
            Noise().Seed(91).HighPass(3000).Pluck(0.0005, 0.008).Gain(0.25),
        }).Trim(-3),
        Sound("popup_open", "a popup opening: a soft rising pop", {
            Tone(W::Sine, 420).Slide(880, 0.07).Env(0.002, 0.04, 0.6, 0.05).Hold(0.08)
                .Gain(0.6),
            Noise().Seed(181).Env(0.02, 0.04, 0, 0.01).Hold(0.06).HighPass(1500)
                .LowPass(1000, 6000).Gain(0.12),
        }).Trim(-3),
        Sound("popup_close", "a popup closing: a soft falling pop", {
            Tone(W::Sine, 820).Slide(380, 0.07).Env(0.002, 0.04, 0.6, 0.05).Hold(0.08)
                .Gain(0.6),
            Noise().Seed(182).Env(0.02, 0.04, 0, 0.01).Hold(0.06).HighPass(1500)
                .LowPass(6000, 1000).Gain(0.12),
        }).Trim(-3),
        Sound("spin_tick", "the prize wheel's pointer ticking past a cell", {
            Tone(W::Square, 2000).Pluck(0.0005, 0.012).LowPass(6000).Gain(0.5),
            Tone(W::Sine, 1000).Pluck(0.0005, 0.02).Gain(0.4),
        }).Trim(-5),
        Sound("spin_win", "the prize wheel stopping on a prize: a shimmering run", Cat({
            Ping("C6", 0, 0.1, 0.3), Ping("E6", 0.05, 0.1, 0.3), Ping("G6", 0.1, 0.1, 0.3),
            Ping("C7", 0.15, 0.1, 0.3), Ping("E7", 0.2, 0.1, 0.25),
            {Tone(W::Square, "C7").At(0.25).Pluck(0.002, 0.45).LowPass(5000, 0, 2).Tremolo(12, 0.5)
                 .Gain(0.2),
             Tone(W::Sine, "E7").At(0.25).Fm(2, 1).Pluck(0.002, 0.5).Tremolo(12, 0.5).Gain(0.15),
             Held(W::Triangle, "C5", 0.25, 0.3, 0.1, 0.4)},
        })).WithEcho(0.09, 0.3, 0.25),
        Sound("reward", "a reward received: a cheerful chord", Cat({
            Ping("G5", 0, 0.12, 0.3), Ping("C6", 0.06, 0.12, 0.3), Ping("E6", 0.12, 0.12, 0.3),
            Ping("G6", 0.18, 0.12, 0.3),
            {Tone(W::Square, "C7").At(0.24).Pluck(0.002, 0.4).LowPass(5000, 0, 2).Gain(0.2),
             Tone(W::Sine, "E6").At(0.24).Fm(2, 1).Pluck(0.002, 0.5).Gain(0.2),
             Tone(W::Sine, "G6").At(0.24).Fm(2, 1).Pluck(0.002, 0.5).Gain(0.2),
             Held(W::Triangle, "C4", 0.24, 0.3, 0.1, 0.4)},
        })).WithEcho(0.09, 0.3, 0.25),
        Sound("card_flip", "a card turned over", {
            Noise().Seed(191).Env(0.003, 0.03, 0, 0.01).Hold(0.035).HighPass(1500)
                .LowPass(7000, 3000).Gain(0.6),
            Noise().Seed(192).At(0.045).Env(0.002, 0.025, 0, 0.01).Hold(0.03).HighPass(2000)
                .LowPass(6000, 2500).Gain(0.4),
            Tone(W::Triangle, 700).Slide(500).Pluck(0.001, 0.03).Gain(0.15),
        }).Trim(-3),
    };
    // clang-format on
}

}  // namespace

// The one way into this table from outside, as everything above sits in an unnamed namespace.
// Names that differ only in a closing number, such as "hit_1" to "hit_3", are variants of the same
// event with different layers.
const std::vector<SoundRecipe>& GameSounds() {
    // A local static is set up the first time control gets here, and the language makes other
    // threads wait until that is done. Later calls skip MakeSounds and return the same vector, so
    // callers may keep the reference and pointers to its recipes; being const, the list never
    // grows and never moves them.
    static const std::vector<SoundRecipe> sounds = MakeSounds();
    return sounds;
}

}  // namespace soundgen
