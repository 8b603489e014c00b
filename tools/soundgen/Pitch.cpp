/*
 * Yields hertz, converting note numbers by equal temperament: 60 gives about 261.6 Hz.
 */
#include "Pitch.h"

#include <cmath>

namespace soundgen {

double Pitch::Hz() const {
    return midi_ >= 0 ? MidiHz(midi_) : hz_;
}

double Pitch::MidiHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

}  // namespace soundgen
