/*
 * Feeds samples to a libebur128 meter and reads back one figure. Each measurement makes its own
 * meter in the mode it needs, so nothing carries over from one call to the next. Missing samples,
 * an unsupported channel count and meter errors come back as kSilence, which gain() in turn takes
 * as nothing to scale.
 */
#include "platform/audio/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {

namespace {

struct StateDeleter {
    // ebur128_destroy wants the address of the pointer and nulls it; here that is only the local
    // copy.
    void operator()(ebur128_state* s) const { ebur128_destroy(&s); }
};
using State = std::unique_ptr<ebur128_state, StateDeleter>;

// A meter of `mode` for the clip's layout; none for a layout the game never makes.
State meter(int channels, int mode) {
    if (channels < 1 || channels > 2) return nullptr;
    return State(ebur128_init(static_cast<unsigned>(channels), AudioClip::kSampleRate, mode));
}

size_t framesOf(const std::vector<float>& samples, int channels) {
    // A channel count of 0 gives no frames instead of a division by zero.
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
}

// The meter reports minus infinity when nothing is loud enough to count; that and anything below
// the floor become kSilence.
double finite(double lufs) { return std::isfinite(lufs) && lufs > Loudness::kSilence ? lufs : Loudness::kSilence; }

}  // namespace

double Loudness::integrated(const std::vector<float>& samples, int channels) {
    const size_t frames = framesOf(samples, channels);
    State s = meter(channels, EBUR128_MODE_I);
    if (!s || frames == 0) return kSilence;
    if (ebur128_add_frames_float(s.get(), samples.data(), frames) != EBUR128_SUCCESS) return kSilence;
    double out = 0;
    if (ebur128_loudness_global(s.get(), &out) != EBUR128_SUCCESS) return kSilence;
    return finite(out);
}

double Loudness::momentaryMax(const std::vector<float>& samples, int channels) {
    const size_t frames = framesOf(samples, channels);
    State s = meter(channels, EBUR128_MODE_M);
    if (!s || frames == 0) return kSilence;
    // The window steps by 100 ms and runs on past the end, so the sound's tail is weighed as well.
    const size_t step = AudioClip::kSampleRate / 10;
    const std::vector<float> silence(step * static_cast<size_t>(channels), 0.0f);
    double loudest = kSilence;
    // Three extra steps of silence let the 400 ms window slide on until only its oldest 100 ms
    // still reach the sound. A sound of 6000 frames is fed as 4410, 1590 and then three silent
    // steps of 4410.
    for (size_t at = 0; at < frames + 3 * step; at += step) {
        const float* from = at < frames ? samples.data() + at * static_cast<size_t>(channels) : silence.data();
        const size_t n = at < frames ? std::min(step, frames - at) : step;
        if (ebur128_add_frames_float(s.get(), from, n) != EBUR128_SUCCESS) return kSilence;
        double m = 0;
        if (ebur128_loudness_momentary(s.get(), &m) == EBUR128_SUCCESS) loudest = std::max(loudest, finite(m));
    }
    return loudest;
}

double Loudness::truePeak(const std::vector<float>& samples, int channels) {
    const size_t frames = framesOf(samples, channels);
    State s = meter(channels, EBUR128_MODE_TRUE_PEAK);
    if (!s || frames == 0) return kSilence;
    if (ebur128_add_frames_float(s.get(), samples.data(), frames) != EBUR128_SUCCESS) return kSilence;
    double peak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(channels); ++c) {
        double p = 0;
        if (ebur128_true_peak(s.get(), c, &p) == EBUR128_SUCCESS) peak = std::max(peak, p);
    }
    // Tested first because the logarithm of 0 is minus infinity. A peak of 0.5 reads about -6 dB.
    return peak > 0 ? std::max(20 * std::log10(peak), kSilence) : kSilence;
}

float Loudness::gain(double fromDb, double toDb) {
    // Silence keeps a factor of 1; raising it from -120 to -20 dB would multiply any residue by
    // 100000.
    if (fromDb <= kSilence) return 1;
    // From -26 to -20 dB is 6 dB up, a factor of about 2.
    return static_cast<float>(std::pow(10.0, (toDb - fromDb) / 20));
}

}  // namespace engine
