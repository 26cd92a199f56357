#pragma once
// Output through an SDL2 audio device: SDL's audio thread calls back for each buffer and the mixer
// fills it. open() answers null when SDL has no audio or no device opens.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    static std::unique_ptr<SdlAudioBackend> open(Mixer& mixer);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    const char* name() const override { return "sdl"; }
    bool isDevice() const override { return true; }
    void frame(float) override {}  // the device's own clock drives the mixer

private:
    explicit SdlAudioBackend(Mixer& mixer) : mixer_(mixer) {}
    static void callback(void* self, uint8_t* stream, int bytes);

    Mixer& mixer_;
    uint32_t device_ = 0;
};

}  // namespace engine
