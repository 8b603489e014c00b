#pragma once
// SongRenderer: plays a song's tracks into one seamless loop. Notes that ring past the end of
// the loop come back in at its start, so the file loops without a gap or a click.

#include <string>
#include <vector>

#include "Song.h"

namespace soundgen {

struct NoteEvent {
    double start = 0;        // seconds into the loop
    double length = 0;       // seconds, holds included
    std::vector<double> hz;  // the note, or the notes of a chord
    std::string drum;        // the kit token, for a drum hit
};

struct SongRender {
    std::vector<float> samples;
    std::vector<std::string> errors;  // mistakes in the song's text; empty when it is sound
};

class SongRenderer {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr double kLoudnessDb = -16;  // RMS of the whole loop
    static constexpr double kMaxSeconds = 300;  // far beyond any loop: a mistake in the song

    static SongRender Render(const Song& song, int sampleRate = kSampleRate);
    // Seconds of one round of the loop.
    static double Length(const Song& song);
    // The notes one track plays over the whole loop; unreadable tokens are reported in
    // `errors` and played as rests.
    static std::vector<NoteEvent> Schedule(const Song& song, const Track& track,
                                           std::vector<std::string>& errors);

private:
    static std::vector<std::string> Tokens(const std::string& phrase);
    // The pitches of a note or chord token; empty when it is not one.
    static std::vector<double> ChordHz(const std::string& token);
    static void Play(const Song& song, const Track& track, const NoteEvent& note,
                     std::vector<float>& out, int sampleRate);
};

}  // namespace soundgen
