#pragma once
// How loud a sound is while it sounds: the root mean square, in dB of full scale, over blocks of
// 50 ms, leaving out the blocks more than 20 dB below the mean of the rest (the tail of a
// one-shot, a pause), so a short effect and a long piece can be matched by ear-like levels.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Loudness {
public:
    static constexpr double kSilence = -120;  // what silence measures

    // Interleaved samples of `channels` channels.
    static double measure(const std::vector<float>& samples, int channels);
    static double measure(const AudioClip& clip) { return measure(clip.samples(), clip.channels()); }
    // The factor that brings a sound measured at `fromDb` to `toDb`.
    static float gain(double fromDb, double toDb);
};

}  // namespace engine
