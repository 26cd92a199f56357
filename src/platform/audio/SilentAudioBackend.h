#pragma once
// No output: the mixer's positions advance by the real frame time, as a sound card would play them.
#include "platform/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(Mixer& mixer) : mixer_(mixer) {}
    const char* name() const override { return "silent"; }
    bool isDevice() const override { return false; }
    void frame(float realSeconds) override;

private:
    Mixer& mixer_;
    double carry_ = 0;  // fraction of a sample frame left over from earlier frames
};

}  // namespace engine
