/*
 * Builds the game's music loops as data: a song is a name, a tempo, a form and a set of tracks
 * whose notes are written as text. The voice functions give a track its sound, the track functions
 * wrap a voice and its phrases with the settings that part needs, and one function per song puts
 * the parts together. Phrases are keyed by the letters of the song's form, and bars within a
 * phrase are split by `|`. WithLeadEcho then works out the lead's echo delay from the tempo. The
 * list is built on the first call to GameSongs and kept.
 */
#include "GameSongs.h"

namespace soundgen {

namespace {

// Instruments. A voice's pitch is replaced by each note's; 440 Hz is only a placeholder.
// clang-format off
Layer PulseLead() {
    return Tone(Wave::Square, 440).Env(0.005, 0.12, 0.55, 0.06).Vibrato(5.5, 8).LowPass(3800)
        .Gain(0.3);
}
Layer ThinLead() {
    // A duty of 0.25 instead of an even square adds even harmonics, which gives the thinner, more
    // nasal tone that sets this lead apart from PulseLead.
    return Tone(Wave::Square, 440).Duty(0.25).Env(0.004, 0.1, 0.5, 0.05).Vibrato(5.5, 8)
        .LowPass(4200).Gain(0.32);
}
Layer BrassLead() {
    // A saw holds both odd and even harmonics, so its cutoff is the lowest of the three leads;
    // opening it up makes the voice buzz.
    return Tone(Wave::Saw, 440).Env(0.015, 0.15, 0.6, 0.08).Vibrato(5, 10).LowPass(2600, 0, 2)
        .Gain(0.5);
}
Layer TriangleBass() {
    // A triangle's harmonics fade with the square of their number, so this voice needs no low
    // pass, while PulseBass has to cut its square wave at 700 Hz.
    return Tone(Wave::Triangle, 440).Env(0.003, 0.12, 0.7, 0.04).Gain(0.42);
}
Layer PulseBass() {
    return Tone(Wave::Square, 440).Env(0.003, 0.1, 0.6, 0.03).LowPass(700, 0, 2).Gain(0.3);
}
Layer ArpVoice() {
    return Tone(Wave::Square, 440).Duty(0.125).Env(0.002, 0.06, 0.2, 0.03).LowPass(2800)
        .Gain(0.22);
}
Layer StabVoice() {
    return Tone(Wave::Square, 440).Duty(0.25).Env(0.002, 0.08, 0.2, 0.03).LowPass(2500)
        .Gain(0.15);
}

// k kick, s snare, h closed hat, o open hat.
std::map<std::string, std::vector<Layer>> DrumKit() {
    // The keys are the letters written in the drum phrases, so a new drum needs an entry here
    // before a phrase can use it. Kick and snare pair a pitched tone that slides down with a burst
    // of noise. The two hats differ mainly in decay, 0.03 against 0.16.
    return {
        {"k", {Tone(Wave::Sine, 150).Slide(55, 0.07).Pluck(0.001, 0.16).Gain(0.5),
               Noise().Seed(5).Pluck(0.0005, 0.008).LowPass(2500).Gain(0.2)}},
        {"s", {Noise().Seed(6).Pluck(0.001, 0.13).HighPass(1000).LowPass(7000).Gain(0.4),
               Tone(Wave::Triangle, 210).Slide(160, 0.05).Pluck(0.001, 0.07).Gain(0.3)}},
        {"h", {Noise().Seed(7).Pluck(0.0005, 0.03).HighPass(6500).Gain(0.18)}},
        {"o", {Noise().Seed(8).Pluck(0.001, 0.16).HighPass(6000).Gain(0.13)}},
    };
}
// clang-format on

Track Lead(Layer voice, std::map<char, std::string> phrases) {
    Track track;
    // WithLeadEcho finds this track by its name, so the two strings must stay the same.
    track.name = "lead";
    track.voice = voice;
    // In the order of EchoSettings: delay, feedback, mix, damping. With a delay of 0,
    // EchoSettings::On() is false, so a lead has no echo until its song has gone through
    // WithLeadEcho.
    track.echo = {0.0, 0.3, 0.22, 3000};  // the delay is set per song: a dotted eighth
    track.phrases = std::move(phrases);
    return track;
}

Track Bass(Layer voice, std::map<char, std::string> phrases) {
    Track track;
    track.name = "bass";
    track.voice = voice;
    track.legato = 0.7;
    track.phrases = std::move(phrases);
    return track;
}

// Chords written two a bar, played as a quick arpeggio.
Track Arpeggio(int perBeat, std::map<char, std::string> phrases) {
    Track track;
    track.name = "arpeggio";
    track.voice = ArpVoice();
    // Each bar of an arpeggio phrase therefore has two entries: either a chord and a `-`, or two
    // chords where the harmony changes mid-bar.
    track.stepsPerBar = 2;
    track.legato = 0.8;
    // Chords here have three notes, so 6 a beat runs through a chord exactly twice, while 4 a beat
    // shifts the accent from beat to beat.
    track.arpPerBeat = perBeat;
    track.phrases = std::move(phrases);
    return track;
}

// Short chords on the off-beats.
Track Stabs(std::map<char, std::string> phrases) {
    Track track;
    track.name = "stabs";
    track.voice = StabVoice();
    track.legato = 0.35;
    track.phrases = std::move(phrases);
    return track;
}

Track Drums(std::map<char, std::string> phrases) {
    Track track;
    track.name = "drums";
    // Drums use a kit of several sounds picked by letter, where the other parts have one voice
    // that follows the written pitch.
    track.kit = DrumKit();
    // Drum bars are written in sixteenths, twice as fine as the eight steps of a lead or bass bar,
    // so each needs 16 entries.
    track.stepsPerBar = 16;
    track.gain = 1.3;
    track.phrases = std::move(phrases);
    return track;
}

// Sets the delay to three quarters of a beat, so the repeats fall on the song's own grid whatever
// its tempo: at 120 bpm 0.75 * 60 / 120 = 0.375 s, at 140 bpm about 0.321 s. The song is taken by
// value, changed and handed back, which lets each song be written as one expression. Tracks with
// other names are left as they are.
Song WithLeadEcho(Song song) {
    for (Track& track : song.tracks)
        if (track.name == "lead") track.echo.delay = 0.75 * 60 / song.bpm;
    return song;
}

Song Home() {
    // B and C share their bass and chords, and both end on C; only the lead and the drums tell the
    // two phrases apart.
    const std::string bassB =
        "C3 . C3 G2 C3 . G2 . | A2 . A2 E2 A2 . E2 . | F2 . C3 . G2 . D3 . | C3 . G2 . C3 . E3 .";
    const std::string arpB = "C4+E4+G4 - | A3+C4+E4 - | F3+A3+C4 G3+B3+D4 | C4+E4+G4 -";
    // One bar. A and B use it alone against the lead's four bars, while C writes out all four so
    // that the last can be a snare fill leading back to the start.
    const std::string beat = "k . h . s . h . k . h k s . h .";
    // Designated initializers must follow the order in which Song declares its fields, so keep
    // name, description, bpm, form and tracks in this order.
    return WithLeadEcho({
        .name = "home",
        .description = "the home screen: an easy, bouncy tune in C",
        .bpm = 120,
        .form = "ABAC",
        .tracks =
            {
                Lead(PulseLead(),
                     {{'A',
                       "E5 . G5 . C6 - B5 A5 | A5 - E5 - C5 - E5 . | F5 . A5 . C6 - A5 F5 | "
                       "G5 - - - D5 . G5 ."},
                      {'B',
                       "E5 . G5 . C6 - D6 - | E6 - D6 C6 A5 - C6 . | A5 - G5 F5 G5 - B5 - | "
                       "C6 - - - G5 . E5 ."},
                      {'C',
                       "E5 . G5 . C6 - D6 - | E6 - G6 E6 D6 - C6 . | A5 - C6 A5 G5 - D6 B5 | "
                       "C6 - - - - - . ."}}),
                Bass(TriangleBass(),
                     {{'A',
                       "C3 . C3 G2 C3 . G2 . | A2 . A2 E2 A2 . E2 . | F2 . F2 C3 F2 . C3 . | "
                       "G2 . G2 D3 G2 . B2 ."},
                      {'B', bassB},
                      {'C', bassB}}),
                Arpeggio(4, {{'A', "C4+E4+G4 - | A3+C4+E4 - | F3+A3+C4 - | G3+B3+D4 -"},
                             {'B', arpB},
                             {'C', arpB}}),
                Drums({{'A', beat},
                       {'B', beat},
                       {'C', beat + " | " + beat + " | " + beat +
                                 " | k . h . s . h . s . s . s s s s"}}),
            },
    });
}

Song Level1() {
    // Only the first three bars, which B and C share; the closing `|` is there because each phrase
    // adds its own last bar. B's stops on D, which pulls back to the G that opens A, and C's comes
    // to rest on G. The chords below are split the same way.
    const std::string bassB =
        "C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 D2 D3 D2 D3 | B1 B2 B1 B2 E2 E3 E2 E3 | ";
    const std::string arpB = "C4+E4+G4 - | D4+F#4+A4 - | B3+D4+F#4 E3+G3+B3 | ";
    const std::string beat = "k . h . s . h k k . h . s . h .";
    return WithLeadEcho({
        .name = "level_1",
        .description = "levels, first tune: a quick, bright march in G",
        .bpm = 132,
        .form = "ABAC",
        .tracks =
            {
                Lead(ThinLead(),
                     {{'A',
                       "G5 . B5 D6 - B5 G5 . | E5 G5 B5 - A5 G5 E5 . | C6 - B5 A5 G5 - E5 G5 | "
                       "A5 - - D5 F#5 - A5 ."},
                      {'B',
                       "E6 - D6 C6 D6 - G5 . | F#5 A5 D6 - C6 B5 A5 . | B5 - D6 B5 G5 - E5 G5 | "
                       "A5 - C6 - F#5 - D5 ."},
                      {'C',
                       "E6 - D6 C6 D6 - G5 . | F#5 A5 D6 - C6 B5 A5 . | B5 - D6 B5 G5 - E5 G5 | "
                       "A5 - F#5 - G5 - - ."}}),
                Bass(PulseBass(), {{'A',
                                    "G2 G3 G2 G3 G2 G3 G2 G3 | E2 E3 E2 E3 E2 E3 E2 E3 | "
                                    "C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 D2 D3 F#2 F#3"},
                                   {'B', bassB + "A1 A2 A1 A2 D2 D3 D2 D3"},
                                   {'C', bassB + "A1 A2 D2 D3 G2 G3 G2 G3"}}),
                Arpeggio(4, {{'A', "G3+B3+D4 - | E3+G3+B3 - | C4+E4+G4 - | D4+F#4+A4 -"},
                             {'B', arpB + "A3+C4+E4 D4+F#4+A4"},
                             {'C', arpB + "A3+C4+E4 G3+B3+D4"}}),
                Drums({{'A', beat},
                       {'B', beat},
                       {'C', beat + " | " + beat + " | " + beat +
                                 " | k . h . s . h k s . s . s s s s"}}),
            },
    });
}

Song Level2() {
    // The form is ABAB, with no C phrase, so the fill goes in the last bar of B and is heard twice
    // in each pass.
    const std::string beat = "k . h . s . h . k k h . s . h .";
    return WithLeadEcho({
        .name = "level_2",
        .description = "levels, second tune: a brassy gallop in D",
        .bpm = 140,
        .form = "ABAB",
        .tracks =
            {
                Lead(BrassLead(),
                     {{'A',
                       "F#5 - A5 - D6 - C#6 D6 | B5 - F#5 - D5 - F#5 . | G5 . B5 . D6 - B5 G5 | "
                       "A5 - - - E5 - C#5 ."},
                      {'B',
                       "B5 - A5 G5 A5 - D6 . | C#6 - E6 - A5 - - . | F#5 A5 C#6 - D6 - B5 . | "
                       "G5 B5 E6 - C#6 - A5 ."}}),
                Bass(TriangleBass(), {{'A',
                                       "D3 . D3 A2 D3 . A2 D3 | B2 . B2 F#2 B2 . F#2 B2 | "
                                       "G2 . G2 D3 G2 . D3 G2 | A2 . A2 E2 A2 . C#3 E3"},
                                      {'B',
                                       "G2 . G2 D3 G2 . D3 G2 | A2 . A2 E2 A2 . E2 A2 | "
                                       "F#2 . F#2 C#3 B2 . B2 F#2 | E2 . E2 B2 A2 . A2 C#3"}}),
                Arpeggio(6, {{'A', "D4+F#4+A4 - | B3+D4+F#4 - | G3+B3+D4 - | A3+C#4+E4 -"},
                             {'B',
                              "G3+B3+D4 - | A3+C#4+E4 - | F#3+A3+C#4 B3+D4+F#4 | "
                              "E3+G3+B3 A3+C#4+E4"}}),
                Drums({{'A', beat},
                       {'B', beat + " | " + beat + " | " + beat +
                                 " | k . h . s . h . k . s s s . s s"}}),
            },
    });
}

Song Level3() {
    // Each string is one bar of eight steps with the chord on every second one, which puts it
    // between the beats. The notes are arranged to stay between D4 and C5, so the chords move
    // little from bar to bar: `bb` has D at the bottom and `c` has E, and the bass part plays the
    // roots.
    const std::string f = ". F4+A4+C5 . F4+A4+C5 . F4+A4+C5 . F4+A4+C5";
    const std::string dm = ". D4+F4+A4 . D4+F4+A4 . D4+F4+A4 . D4+F4+A4";
    const std::string bb = ". D4+F4+Bb4 . D4+F4+Bb4 . D4+F4+Bb4 . D4+F4+Bb4";
    const std::string c = ". E4+G4+C5 . E4+G4+C5 . E4+G4+C5 . E4+G4+C5";
    const std::string gm = ". D4+G4+Bb4 . D4+G4+Bb4 . D4+G4+Bb4 . D4+G4+Bb4";
    const std::string beat = "k . h . s . h . k . h k s . h h";
    return WithLeadEcho({
        .name = "level_3",
        .description = "levels, third tune: a skipping tune in F with off-beat chords",
        .bpm = 126,
        .form = "ABAB",
        .tracks =
            {
                Lead(PulseLead(),
                     {{'A',
                       "C6 - A5 C6 F6 - E6 D6 | D6 - A5 - F5 - A5 . | D6 - Bb5 D6 F6 - D6 Bb5 | "
                       "C6 - - - G5 - E5 ."},
                      {'B',
                       "Bb5 - A5 G5 D5 - G5 . | E5 G5 C6 - Bb5 A5 G5 . | A5 - C6 A5 F5 - D6 . | "
                       "D6 - Bb5 - C6 - E5 ."}}),
                Bass(PulseBass(),
                     {{'A',
                       "F2 . F3 . F2 . C3 . | D2 . D3 . D2 . A2 . | Bb1 . Bb2 . Bb1 . F2 . | "
                       "C2 . C3 . C2 . G2 E2"},
                      {'B',
                       "G2 . G3 . G2 . D3 . | C2 . C3 . C2 . G2 . | A2 . A3 . D2 . D3 . | "
                       "G2 . G3 . C2 . E2 ."}}),
                Stabs({{'A', f + " | " + dm + " | " + bb + " | " + c},
                       {'B', gm + " | " + c + " | . E4+A4+C5 . E4+A4+C5 . D4+F4+A4 . D4+F4+A4 | " +
                                 ". D4+G4+Bb4 . D4+G4+Bb4 . E4+G4+C5 . E4+G4+C5"}}),
                Drums({{'A', beat},
                       {'B', beat + " | " + beat + " | " + beat +
                                 " | k . h . s . h . k . s . s s o ."}}),
            },
    });
}

Song Castle() {
    const std::string bassB =
        "G2 . D3 . G2 . D3 . | Eb2 . Bb2 . Eb2 . Bb2 . | C2 . G2 . F2 . C3 . | Bb1 . F2 . Bb1 . F2 "
        ".";
    // The third bar changes chord halfway, C minor to F, and the bass moves from C to F at the
    // same point; change the two together.
    const std::string arpB = "G3+Bb3+D4 - | Eb4+G4+Bb4 - | C4+Eb4+G4 F3+A3+C4 | Bb3+D4+F4 -";
    const std::string beat = "k . h . s . h . k . h . s . s s";
    return WithLeadEcho({
        .name = "castle",
        .description = "the castle: a proud, sunny march in B flat",
        .bpm = 116,
        .form = "ABAC",
        .tracks =
            {
                Lead(BrassLead(),
                     {{'A',
                       "F5 - Bb5 - D6 - C6 Bb5 | G5 - Bb5 - Eb6 - D6 C6 | C6 - A5 - F5 - A5 C6 | "
                       "Bb5 - - - D5 - F5 ."},
                      {'B',
                       "G5 - Bb5 - D6 - Bb5 G5 | G5 - Eb5 - G5 - Bb5 . | C6 - Eb6 C6 A5 - C6 . | "
                       "Bb5 - - - F5 - D5 ."},
                      {'C',
                       "G5 - Bb5 - D6 - Bb5 G5 | G5 - Eb5 - G5 - Bb5 . | C6 - Eb6 C6 A5 - F6 . | "
                       "F6 - D6 - Bb5 - - ."}}),
                Bass(TriangleBass(),
                     {{'A',
                       "Bb1 . F2 . Bb1 . F2 . | Eb2 . Bb2 . Eb2 . Bb2 . | F2 . C3 . F2 . C3 . | "
                       "Bb1 . F2 . Bb1 . D2 F2"},
                      {'B', bassB},
                      {'C', bassB}}),
                Arpeggio(4, {{'A', "Bb3+D4+F4 - | Eb4+G4+Bb4 - | F3+A3+C4 - | Bb3+D4+F4 -"},
                             {'B', arpB},
                             {'C', arpB}}),
                Drums({{'A', beat},
                       {'B', beat},
                       {'C', beat + " | " + beat + " | " + beat +
                                 " | k . h . s . h . k . s . s s s s"}}),
            },
    });
}

}  // namespace

const std::vector<Song>& GameSongs() {
    // Built once, on the first call, and never changed after that, so the reference returned stays
    // good for the rest of the run. A new song function must be added to this list to be heard of
    // outside this file.
    static const std::vector<Song> songs = {Home(), Level1(), Level2(), Level3(), Castle()};
    return songs;
}

}  // namespace soundgen
