#pragma once
// OutputLimiter: the last stage of the mix, so that the sound never clips. The mixer adds the
// voices up in floating point (no clipping there); this stage lowers the sum by a fixed master
// gain, which leaves the music and one loud effect their full level, and when several loud
// sounds still add up past the ceiling it turns the whole mix down for that moment. It looks a
// few milliseconds ahead (the output is delayed by as much), so the gain glides down before a
// peak instead of jumping, then recovers over a tenth of a second.
//
// Runs on the audio thread; the counters may be read from any thread.

#include <atomic>
#include <cstdint>
#include <vector>

namespace platform {

class OutputLimiter {
public:
    static constexpr float MASTER_GAIN = 0.7f;  // about -3 dB of headroom for the whole mix
    static constexpr float CEILING = 0.95f;     // the output's peak never passes this
    static constexpr double LOOKAHEAD_SECONDS = 0.003;
    static constexpr double RELEASE_SECONDS = 0.1;

    OutputLimiter(int sampleRate, int channels);

    // Limits `frames` frames of interleaved samples in place.
    void Process(float* samples, int frames);

    // How far the output lags the input, in frames.
    int latencyFrames() const { return lookahead_; }

    // Samples that came out of the limiter, and how many of them would have clipped: the mix
    // before this stage at or past full scale, and the output itself (always 0).
    uint64_t samplesOut() const { return samplesOut_.load(std::memory_order_relaxed); }
    uint64_t samplesOverFullScaleIn() const { return overIn_.load(std::memory_order_relaxed); }
    uint64_t samplesOverFullScaleOut() const { return overOut_.load(std::memory_order_relaxed); }

private:
    // The largest gain the oldest frame may leave with so that every frame in the look-ahead
    // can still reach the gain it needs, falling at most (1 - needed) / lookahead a frame.
    float AllowedGain() const;

    const int channels_;
    const int lookahead_;        // frames
    const float releaseStep_;    // share of the way back to 1 per frame
    std::vector<float> delay_;   // the last lookahead_ frames in, interleaved, a ring
    std::vector<float> needed_;  // for those frames and the one coming in: their largest gain
    int delayHead_ = 0;          // the oldest frame of each ring
    int needHead_ = 0;
    int limitedFrames_ = 0;  // entries of needed_ below 1
    float gain_ = 1;
    std::atomic<uint64_t> samplesOut_{0}, overIn_{0}, overOut_{0};
};

}  // namespace platform
