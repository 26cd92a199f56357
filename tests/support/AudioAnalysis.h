#pragma once
// Measurements on rendered sound for tests: average spectra and the band levels two pieces of
// music are compared by, the largest step between neighbouring samples, the DC offset, the share of power
// below a frequency.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace testing_support {

// Channels averaged into one.
inline std::vector<float> monoOf(const engine::AudioClip& clip) {
    std::vector<float> out(clip.frameCount());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = clip.channels() == 1 ? clip.at(i, 0) : 0.5f * (clip.at(i, 0) + clip.at(i, 1));
    return out;
}

// In-place radix-2 transform; `a.size()` is a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Mean power per frequency bin over Hann-windowed frames of `size` samples, taking at most
// `frames` frames spread evenly over the sound. Bin k is k * 44100 / size Hz.
inline std::vector<double> averageSpectrum(const std::vector<float>& mono, size_t size = 4096, size_t frames = 200) {
    std::vector<double> power(size / 2, 0.0);
    if (mono.size() < size) return power;
    const size_t starts = mono.size() - size + 1;
    const size_t count = std::min(frames, starts);
    std::vector<std::complex<double>> buf(size);
    for (size_t f = 0; f < count; ++f) {
        const size_t at = count == 1 ? 0 : f * (starts - 1) / (count - 1);
        for (size_t i = 0; i < size; ++i) {
            const double w =
                0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
            buf[i] = mono[at + i] * w;
        }
        fft(buf);
        for (size_t k = 0; k < size / 2; ++k) power[k] += std::norm(buf[k]);
    }
    for (double& p : power) p /= static_cast<double>(count);
    return power;
}

inline double correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const size_t n = std::min(x.size(), y.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) mx += x[i], my += y[i];
    mx /= static_cast<double>(n), my /= static_cast<double>(n);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// What two pieces of music are compared by: the long-term level in dB of each ISO third-octave
// band, centres 80 Hz to 16 kHz (1000 * 2^(n/3) Hz, n = -11 to 12), from the mean power spectrum
// of 4096-sample frames over the whole piece. Two pieces are alike by the Pearson correlation of
// these levels.
inline std::vector<double> thirdOctaveLevels(const std::vector<float>& mono) {
    const std::vector<double> spectrum = averageSpectrum(mono, 4096, 400);
    const double binHz = engine::AudioClip::kSampleRate / (2.0 * static_cast<double>(spectrum.size()));
    std::vector<double> out;
    for (int n = -11; n <= 12; ++n) {
        const double centre = 1000 * std::pow(2.0, n / 3.0);
        const double from = centre * std::pow(2.0, -1 / 6.0), to = centre * std::pow(2.0, 1 / 6.0);
        double sum = 0;
        for (size_t k = static_cast<size_t>(std::ceil(from / binHz));
             k < spectrum.size() && static_cast<double>(k) * binHz < to; ++k)
            sum += spectrum[k];
        out.push_back(10 * std::log10(sum + 1e-15));
    }
    return out;
}

// Share of the power below `hz`, from an average spectrum.
inline double shareBelow(const std::vector<double>& spectrum, double hz) {
    const double binHz = engine::AudioClip::kSampleRate / (2.0 * static_cast<double>(spectrum.size()));
    double below = 0, all = 0;
    for (size_t k = 1; k < spectrum.size(); ++k) {
        all += spectrum[k];
        if (static_cast<double>(k) * binHz < hz) below += spectrum[k];
    }
    return all > 0 ? below / all : 0;
}

// Largest difference between neighbouring samples of one channel over frames [from, to).
inline float largestStep(const engine::AudioClip& clip, int channel, size_t from, size_t to) {
    float most = 0;
    to = std::min(to, clip.frameCount());
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
        most = std::max(most, std::fabs(clip.at(i, channel) - clip.at(i - 1, channel)));
    return most;
}

inline double dcOffset(const engine::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples()) sum += s;
    return clip.samples().empty() ? 0 : sum / static_cast<double>(clip.samples().size());
}

}  // namespace testing_support
