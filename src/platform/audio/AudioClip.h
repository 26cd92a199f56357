#pragma once
// A sound: float samples at 44100 Hz in memory, mono or stereo (interleaved), or a stream that
// makes stereo samples while it plays; and a name. Clips are immutable once made and shared
// between sources (and the mixer thread) by shared_ptr.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // `channels` is 1 or 2; anything else gives an empty clip. A trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> interleaved);
    // A stereo stream; a null stream or one of no frames gives an empty clip.
    AudioClip(std::string name, std::shared_ptr<const AudioStream> stream);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    size_t frameCount() const;
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }  // seconds
    bool empty() const { return frameCount() == 0; }
    // A stream's samples are made as it plays: it holds none here, and peak and rms read 0.
    const std::shared_ptr<const AudioStream>& stream() const { return stream_; }
    const std::vector<float>& samples() const { return samples_; }
    // A mono clip answers the same sample for both channels.
    float at(size_t frame, int channel) const;

    float peak() const;  // largest absolute sample
    float rms() const;

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
    std::shared_ptr<const AudioStream> stream_;
};

}  // namespace engine
