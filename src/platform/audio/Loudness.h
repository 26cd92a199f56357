#pragma once
// How loud a sound is, on the broadcast standard (EBU R128, measured with libebur128): the
// integrated loudness of a piece (gated, in LUFS), the loudest 400 ms momentary loudness of a
// short effect (the window stepping by 100 ms, in LUFS), and the true peak (the peak between the
// samples too, in dB of full scale). Music is matched on its integrated loudness; an effect is
// often shorter than one gating block, so it is matched on its momentary maximum.
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Loudness {
public:
    static constexpr double kSilence = -120;  // what silence (or no sound at all) measures

    // Interleaved samples of `channels` channels (1 or 2) at the clips' sample rate.
    static double integrated(const std::vector<float>& samples, int channels);
    static double momentaryMax(const std::vector<float>& samples, int channels);
    static double truePeak(const std::vector<float>& samples, int channels);
    static double integrated(const AudioClip& clip) { return integrated(clip.samples(), clip.channels()); }
    static double momentaryMax(const AudioClip& clip) { return momentaryMax(clip.samples(), clip.channels()); }
    static double truePeak(const AudioClip& clip) { return truePeak(clip.samples(), clip.channels()); }
    // The factor that brings a sound measured at `fromDb` to `toDb`.
    static float gain(double fromDb, double toDb);
};

}  // namespace engine
