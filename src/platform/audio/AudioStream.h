#pragma once
// Sound made while it plays (music from note data): a clip of known length whose samples come
// from a player, one for each voice that sounds it, so nothing of it is held in memory.
#include <cstddef>
#include <memory>

namespace engine {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Writes the next `frames` stereo frames (interleaved) and moves on. Past the last frame of
    // the clip it goes on from the first, as a loop does.
    virtual void render(float* stereo, size_t frames) = 0;
};

class AudioStream {
public:
    virtual ~AudioStream() = default;
    virtual size_t frameCount() const = 0;  // one pass, at AudioClip::kSampleRate
    // A player at the first frame. Opening one can take milliseconds: not on the audio thread.
    virtual std::unique_ptr<AudioPlayer> open() const = 0;
};

}  // namespace engine
