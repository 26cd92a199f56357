/*
 * Turns real time into whole sample frames for the mixer and carries the fraction over, so
 * rounding does not accumulate as drift.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <cmath>

namespace engine {

void SilentAudioBackend::frame(float realSeconds) {
    if (!(realSeconds > 0)) return;
    carry_ += static_cast<double>(realSeconds) * AudioClip::kSampleRate;
    // The tiny allowance counts a sum just under a whole frame as complete.
    const double whole = std::floor(carry_ + 1e-6);
    carry_ -= whole;
    if (carry_ < 0) carry_ = 0;
    mixer_.advance(static_cast<size_t>(whole));
}

}  // namespace engine
