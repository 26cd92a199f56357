#pragma once
// A sound in memory: float samples at 44100 Hz, mono or stereo (interleaved), and a name.
// Clips are immutable once made and shared between sources (and the mixer thread) by shared_ptr.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    // `channels` is 1 or 2; anything else gives an empty clip. A trailing partial frame is dropped.
    AudioClip(std::string name, int channels, std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    size_t frameCount() const { return channels_ ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    double length() const { return static_cast<double>(frameCount()) / kSampleRate; }  // seconds
    bool empty() const { return samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    // A mono clip answers the same sample for both channels.
    float at(size_t frame, int channel) const;

    float peak() const;  // largest absolute sample
    float rms() const;

private:
    std::string name_;
    int channels_ = 1;
    std::vector<float> samples_;
};

}  // namespace engine
