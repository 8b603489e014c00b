#include "platform/audio/OutputLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

OutputLimiter::OutputLimiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      lookahead_(std::max(1, static_cast<int>(std::lround(sampleRate * LOOKAHEAD_SECONDS)))),
      releaseStep_(static_cast<float>(1 - std::exp(-1.0 / (sampleRate * RELEASE_SECONDS)))),
      delay_(static_cast<size_t>(lookahead_) * channels_, 0.0f),
      needed_(lookahead_ + 1, 1.0f) {}

float OutputLimiter::AllowedGain() const {
    float allowed = 1;
    const int size = lookahead_ + 1;
    for (int ahead = 0; ahead <= lookahead_; ++ahead) {
        const float need = needed_[(needHead_ + ahead) % size];
        if (need >= 1) continue;
        allowed = std::min(allowed, need + (1 - need) * ahead / lookahead_);
    }
    return allowed;
}

void OutputLimiter::Process(float* samples, int frames) {
    uint64_t overIn = 0, overOut = 0;
    const int needSize = lookahead_ + 1;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<size_t>(f) * channels_;
        // The new frame goes into the look-ahead with the gain it will need.
        float peak = 0;
        for (int c = 0; c < channels_; ++c) {
            if (std::fabs(frame[c]) >= 1) ++overIn;
            peak = std::max(peak, std::fabs(frame[c] * MASTER_GAIN));
        }
        // Its slot held the frame that left last time.
        float& newest = needed_[(needHead_ + lookahead_) % needSize];
        limitedFrames_ -= newest < 1;
        newest = peak > CEILING ? CEILING / peak : 1;
        limitedFrames_ += newest < 1;

        // Most of the time nothing ahead is too loud, and the scan is not needed.
        const float allowed = limitedFrames_ > 0 ? AllowedGain() : 1;
        gain_ = std::min(gain_ + (1 - gain_) * releaseStep_, allowed);
        // The oldest frame leaves at that gain; the new one takes its place in the ring.
        float* delayed = delay_.data() + static_cast<size_t>(delayHead_) * channels_;
        for (int c = 0; c < channels_; ++c) {
            const float in = frame[c] * MASTER_GAIN;
            // The clamp only catches rounding: the gain already keeps the peak at the ceiling.
            frame[c] = std::clamp(delayed[c] * gain_, -CEILING, CEILING);
            delayed[c] = in;
            if (std::fabs(frame[c]) >= 1) ++overOut;
        }
        delayHead_ = (delayHead_ + 1) % lookahead_;
        needHead_ = (needHead_ + 1) % needSize;
    }
    samplesOut_.fetch_add(static_cast<uint64_t>(frames) * channels_, std::memory_order_relaxed);
    overIn_.fetch_add(overIn, std::memory_order_relaxed);
    overOut_.fetch_add(overOut, std::memory_order_relaxed);
}

}  // namespace platform
