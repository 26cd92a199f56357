#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double toDb(double meanSquare) {
    return meanSquare > 0 ? std::max(10 * std::log10(meanSquare), Loudness::kSilence) : Loudness::kSilence;
}

}  // namespace

double Loudness::measure(const std::vector<float>& samples, int channels) {
    if (channels < 1) return kSilence;
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    if (frames == 0) return kSilence;
    const size_t block = AudioClip::kSampleRate / 20;
    const size_t hop = block / 2;
    std::vector<double> blocks;
    for (size_t start = 0;; start += hop) {
        const size_t end = std::min(start + block, frames);
        double sum = 0;
        for (size_t i = start * channels; i < end * channels; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        blocks.push_back(sum / static_cast<double>((end - start) * channels));
        if (end == frames) break;
    }
    auto mean = [&](double floor) {
        double sum = 0;
        size_t n = 0;
        for (double b : blocks)
            if (b > floor) sum += b, ++n;
        return n ? sum / static_cast<double>(n) : 0.0;
    };
    const double all = mean(1e-12);  // -120 dB: leaves out digital silence
    if (all <= 0) return kSilence;
    return toDb(mean(all * 0.01));  // 20 dB below
}

float Loudness::gain(double fromDb, double toDb) {
    if (fromDb <= kSilence) return 1;
    return static_cast<float>(std::pow(10.0, (toDb - fromDb) / 20));
}

}  // namespace engine
