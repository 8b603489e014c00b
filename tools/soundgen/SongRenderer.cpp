/*
 * Renders a song by turning each track's phrases into timed events, playing those as layers into a
 * track buffer, and summing the buffers into a mix that is mastered as a loop. Schedule handles
 * the text and timing, Play the sound. Mistakes in the text are collected as messages while the
 * rest still plays; only an unusable length stops the render.
 */
#include "SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "LayerRenderer.h"
#include "Master.h"
#include "Pitch.h"

namespace soundgen {

// At 120 bpm with 4 beats a bar, a bar lasts 2 s, so the form "ABAC" with 4 bars a section lasts
// 32 s. Settings that give no tempo or bar return 0, which callers treat as unplayable.
double SongRenderer::Length(const Song& song) {
    if (song.bpm <= 0 || song.beatsPerBar <= 0 || song.barsPerSection <= 0) return 0;
    const double barSeconds = song.beatsPerBar * 60.0 / song.bpm;
    return song.form.size() * song.barsPerSection * barSeconds;
}

std::vector<std::string> SongRenderer::Tokens(const std::string& phrase) {
    std::vector<std::string> tokens;
    std::istringstream in(phrase);
    for (std::string token; in >> token;)
        if (token != "|") tokens.push_back(token);
    return tokens;
}

// One bad name rejects the whole chord. The loop also runs when from equals the size, so "C4+" is
// read as "C4" and an empty name, and fails.
std::vector<double> SongRenderer::ChordHz(const std::string& token) {
    std::vector<double> hz;
    size_t from = 0;
    while (from <= token.size()) {
        const size_t plus = std::min(token.find('+', from), token.size());
        const int midi = Pitch::MidiOfName(std::string_view(token).substr(from, plus - from));
        if (midi < 0) return {};
        hz.push_back(Pitch::MidiHz(midi));
        from = plus + 1;
    }
    return hz;
}

std::vector<NoteEvent> SongRenderer::Schedule(const Song& song, const Track& track,
                                              std::vector<std::string>& errors) {
    std::vector<NoteEvent> events;
    if (track.stepsPerBar <= 0 || Length(song) <= 0) {
        errors.push_back("song '" + song.name + "', track '" + track.name + "': no steps");
        return events;
    }
    const int stepsPerSection = song.barsPerSection * track.stepsPerBar;
    // At 120 bpm, 4 beats and 8 steps a bar, a step is 0.25 s.
    const double stepSeconds = song.beatsPerBar * 60.0 / song.bpm / track.stepsPerBar;
    auto where = [&](char letter) {
        return "song '" + song.name + "', track '" + track.name + "', section " + letter;
    };
    bool open = false;  // whether a "-" may hold the last event
    for (size_t section = 0; section < song.form.size(); ++section) {
        const char letter = song.form[section];
        const auto phrase = track.phrases.find(letter);
        if (phrase == track.phrases.end()) {
            // A silent section ends the last note, so a "-" after it holds nothing.
            open = false;
            continue;
        }
        const std::vector<std::string> tokens = Tokens(phrase->second);
        if (tokens.empty()) continue;
        // With 32 steps a section, 8 tokens repeat four times; 12 are reported, and still play
        // with the last repeat cut short.
        if (stepsPerSection % tokens.size() != 0) {
            errors.push_back(where(letter) + ": " + std::to_string(tokens.size()) +
                             " steps do not fill " + std::to_string(stepsPerSection));
        }
        // Read each token once, and report a mistake once however often it comes back.
        std::vector<std::vector<double>> pitches(tokens.size());
        std::set<std::string> reported;
        for (size_t i = 0; i < tokens.size(); ++i) {
            const std::string& token = tokens[i];
            // The kit is looked up before note names, so a drum token spelled like a note is a
            // drum.
            if (token == "-" || token == "." || track.kit.count(token)) continue;
            pitches[i] = ChordHz(token);
            if (pitches[i].empty() && reported.insert(token).second)
                errors.push_back(where(letter) + ": '" + token +
                                 "' is neither a note, a chord nor a drum");
        }
        for (int step = 0; step < stepsPerSection; ++step) {
            const size_t i = step % tokens.size();
            const std::string& token = tokens[i];
            // Computed from the step's index rather than summed up, so rounding errors do not
            // build up over the song.
            const double start = (section * stepsPerSection + step) * stepSeconds;
            if (token == "-") {
                // The flag outlives the section, so a "-" opening a phrase can lengthen the note
                // that ended the previous one.
                if (open) events.back().length += stepSeconds;
                continue;
            }
            // Cleared before the token is judged, so a "-" after a rest or an unreadable token
            // cannot stretch an older note.
            open = false;
            if (token == ".") continue;
            NoteEvent event{start, stepSeconds, {}, {}};
            if (track.kit.count(token)) {
                event.drum = token;
            } else if (!pitches[i].empty()) {
                event.hz = pitches[i];
            } else {
                continue;
            }
            events.push_back(std::move(event));
            open = true;
        }
    }
    return events;
}

void SongRenderer::Play(const Song& song, const Track& track, const NoteEvent& note,
                        std::vector<float>& out, int sampleRate) {
    if (!note.drum.empty()) {
        // Each layer is copied because its start is shifted; the kit must stay unchanged for the
        // next hit. The layer's own start remains as an offset within the drum.
        for (Layer layer : track.kit.at(note.drum)) {
            layer.start += note.start;
            LayerRenderer::Mix(layer, out, sampleRate, true);
        }
        return;
    }
    auto play = [&](double hz, double start, double length) {
        Layer layer = track.voice;
        // Needs the voice's original hz, so it must come before hz is replaced. A voice sliding
        // from 440 to 220 Hz, played at 880, ends on 440.
        if (layer.hzEnd > 0) layer.hzEnd *= hz / layer.hz;  // a voice's slide follows the note
        layer.hz = hz;
        layer.start = start;
        layer.hold = std::max(length * track.legato, 0.01);
        LayerRenderer::Mix(layer, out, sampleRate, true);
    };
    if (track.arpPerBeat > 0 && note.hz.size() > 1) {
        const double each = 60.0 / song.bpm / track.arpPerBeat;
        // At 120 bpm and 4 notes a beat, each lasts 0.125 s, so a 0.5 s chord of three notes plays
        // four and returns to the first. A very short chord still plays one.
        const int count = std::max(1, static_cast<int>(std::lround(note.length / each)));
        for (int k = 0; k < count; ++k)
            play(note.hz[k % note.hz.size()], note.start + k * each, each);
        return;
    }
    for (double hz : note.hz)
        play(hz, note.start, note.length);
}

SongRender SongRenderer::Render(const Song& song, int sampleRate) {
    SongRender result;
    const double seconds = Length(song);
    // Checked before the buffers are sized, so a mistaken tempo or form cannot ask for a huge
    // allocation.
    if (seconds <= 0 || seconds > kMaxSeconds) {
        result.errors.push_back("song '" + song.name + "' lasts " + std::to_string(seconds) +
                                " s: a loop needs a tempo, a form and at most " +
                                std::to_string(int(kMaxSeconds)) + " s");
        return result;
    }
    const size_t size = static_cast<size_t>(std::lround(seconds * sampleRate));
    result.samples.assign(size, 0.f);
    std::vector<float> trackSamples(size);
    for (const Track& track : song.tracks) {
        // The buffer is shared by the tracks in turn; without clearing, earlier tracks would be
        // heard again and go through this track's echo.
        std::fill(trackSamples.begin(), trackSamples.end(), 0.f);
        for (const NoteEvent& note : Schedule(song, track, result.errors))
            Play(song, track, note, trackSamples, sampleRate);
        Echo::Apply(track.echo, trackSamples, sampleRate, true);
        for (size_t i = 0; i < size; ++i)
            result.samples[i] += static_cast<float>(trackSamples[i] * track.gain);
    }
    MasterSettings master;
    master.loudnessDb = kLoudnessDb;
    master.loudnessWindow = 0;
    master.looped = true;
    // Mastering the sum rather than each track keeps the balance set by the track gains.
    Master::Finish(result.samples, sampleRate, master);
    return result;
}

}  // namespace soundgen
