#pragma once
// Song: a music loop written like a little tracker tune. The song is a form of sections
// ("ABAC"), each a few bars long; every track writes a phrase per section letter as tokens
// on a grid of `stepsPerBar` steps:
//     "E5"        a note             "C4+E4+G4"  a chord (an arpeggio when the track has one)
//     "-"         hold the last note "."         rest
//     "k"         a drum of the kit  "|"         bar line, only for the eye
// A phrase shorter than its section repeats to fill it (a one-bar drum beat).

#include <map>
#include <string>
#include <vector>

#include "Echo.h"
#include "Layer.h"

namespace soundgen {

struct Track {
    std::string name;
    Layer voice;  // played at each note's pitch, held for the note's length × legato
    std::map<std::string, std::vector<Layer>> kit;  // drums by token
    int stepsPerBar = 8;
    double legato = 0.85;
    int arpPerBeat = 0;  // > 0: chords are played as an arpeggio, this many notes a beat
    double gain = 1;
    EchoSettings echo;
    std::map<char, std::string> phrases;  // by section letter; a missing letter is silent
};

struct Song {
    std::string name;  // file name without ".wav"
    std::string description;
    double bpm = 120;
    int beatsPerBar = 4;
    int barsPerSection = 4;
    std::string form;  // section letters in order
    std::vector<Track> tracks;
};

}  // namespace soundgen
