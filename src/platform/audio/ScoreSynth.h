#pragma once
// A score played by our own synthesiser, for when no soundfont is at hand: each General MIDI
// instrument family gets an oscillator voice of its kind (plucked, bowed, blown, struck) and the
// drum kit noise and swept tones. Mono, made whole, at the integrated
// loudness asked for (LUFS).
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Score.h"

namespace engine {

class ScoreSynth {
public:
    static AudioClip render(const Score& score, double loudnessDb);
};

}  // namespace engine
