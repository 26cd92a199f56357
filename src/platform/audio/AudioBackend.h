#pragma once
// Where the mixed sound goes: a sound card, or nowhere. Either way the back end is what moves the
// mixer's play positions on, so a one-shot ends after its own length in both.
#include "platform/audio/Mixer.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool isDevice() const = 0;
    // Once a frame, with the real seconds since the last frame.
    virtual void frame(float realSeconds) = 0;
};

}  // namespace engine
