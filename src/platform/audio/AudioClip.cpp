/*
 * Builds sounds from samples in memory or from a stream, and measures the ones in memory. Input
 * that a constructor can't use leaves a named mono clip of zero frames, so callers test for
 * emptiness instead of catching an error.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> interleaved) : name_(std::move(name)) {
    if (channels != 1 && channels != 2) {
        Log::error("audio clip '" + name_ + "': " + std::to_string(channels) + " channels, expected 1 or 2");
        return;
    }
    channels_ = channels;
    samples_ = std::move(interleaved);
    // With two channels, 7 samples are cut to 6, so the last frame has both its sides.
    samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

AudioClip::AudioClip(std::string name, std::shared_ptr<const AudioStream> stream) : name_(std::move(name)) {
    if (stream && stream->frameCount() > 0) {
        channels_ = 2;
        stream_ = std::move(stream);
    }
}

size_t AudioClip::frameCount() const {
    if (stream_) return stream_->frameCount();
    return samples_.size() / static_cast<size_t>(channels_);
}

float AudioClip::at(size_t frame, int channel) const {
    // The frame must be below frameCount(), and the clip must hold its samples: a stream leaves
    // samples_ empty.
    if (channels_ == 1) return samples_[frame];
    return samples_[frame * 2 + (channel ? 1 : 0)];
}

float AudioClip::peak() const {
    float p = 0;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

float AudioClip::rms() const {
    if (samples_.empty()) return 0;
    // Summed in double, as a long clip adds up millions of small squares.
    double sum = 0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

}  // namespace engine
