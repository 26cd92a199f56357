#pragma once
// The voices that are sounding and their play positions. The main thread hands it, once a frame,
// the list of playing sources (sync); the back end moves the positions on, either by mixing into
// a device buffer on the audio thread (mix) or by counting frames in silence (advance). Every
// call takes the mixer's lock, so the audio thread only ever sees a whole snapshot.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    // One playing source. A new id, or a new serial for a known id, starts from frame 0.
    struct Request {
        uint64_t id = 0;
        uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
    };
    struct Report {
        size_t frame = 0;   // play position within the clip
        bool ended = false; // a one-shot that has run to its end
    };

    // Makes the voices match `requests` (voices missing from it stop) and reports each one's position.
    void sync(const std::vector<Request>& requests, std::vector<Report>& reports);
    void stop(uint64_t id);
    void clear();
    size_t voiceCount() const;

    // Adds every voice into `frames` stereo frames (interleaved, overwritten) and moves them on.
    void mix(float* stereo, size_t frames);
    // Moves the voices on as if `frames` frames had been mixed.
    void advance(size_t frames);

private:
    struct Voice {
        Request request;
        size_t frame = 0;
        bool ended = false;
        float gain = -1;  // gain last applied; volume changes ramp over one buffer to avoid clicks
    };
    void run(float* stereo, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine
