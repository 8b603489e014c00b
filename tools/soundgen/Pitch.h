#pragma once
// Pitch: a frequency as the sound tables write it, either a note name ("E6", "F#3", "Bb4";
// A4 is 440 Hz) or plain hertz (drum tones, noise rates). A bad note name does not compile.

#include <string_view>

namespace soundgen {

class Pitch {
public:
    consteval Pitch(const char* note) : midi_(MidiOfName(note)) {
        if (midi_ < 0) throw "not a note name";  // thrown while compiling: a build error
    }
    constexpr Pitch(double hz) : hz_(hz) {}

    double Hz() const;

    // MIDI number of a note name (C4 is 60, A4 69), or -1 when the text is not one.
    static constexpr int MidiOfName(std::string_view name) {
        constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
        int semitone = kSemitone[name[0] - 'A'];
        size_t i = 1;
        if (name[i] == '#') {
            ++semitone;
            ++i;
        } else if (name[i] == 'b') {
            --semitone;
            ++i;
        }
        if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return -1;
        return 12 * (name[i] - '0' + 1) + semitone;
    }
    static double MidiHz(double midi);

private:
    int midi_ = -1;
    double hz_ = 0;
};

}  // namespace soundgen
