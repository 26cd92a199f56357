/*
 * A small additive synthesiser: tone() renders one enveloped, filtered oscillator and sums it into
 * a growing mono buffer. melody() turns a list of notes, usually parsed by notes(), into
 * successive tone() calls. Nothing limits the level while mixing; the two build functions scale
 * and clamp a copy, so the buffer keeps its raw sum and can be added to or built again. The noise
 * generator's state runs on from tone to tone, so the order of calls affects how noise comes out.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/audio/Loudness.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);

// The level at time t of a tone. The release lies inside the duration, not after it, so a tone
// ends exactly when its seconds are up.
float envelopeAt(const Synth::Envelope& e, float t, float duration) {
    float attack = std::max(e.attack, 0.0f);
    float release = std::max(e.release, 0.0f);
    if (attack + release > duration && attack + release > 0) {
        // Too short for both ramps, so they shrink in proportion: 12 ms with a 1 ms attack and 20
        // ms release scales both by 12 / 21.
        const float k = duration / (attack + release);
        attack *= k;
        release *= k;
    }
    float level;
    if (t < attack)
        level = t / attack;
    else if (e.decay > 0 && t < attack + e.decay)
        level = 1 - (1 - e.sustain) * (t - attack) / e.decay;
    else
        level = e.decay > 0 ? e.sustain : 1;
    const float left = duration - t;
    // Multiplies the current level, so a release that begins during the decay does not jump.
    if (release > 0 && left < release) level *= std::max(left, 0.0f) / release;
    return level;
}

// The step correction of a band-limited oscillator at a jump of the naive wave (PolyBLEP): `t`
// is the phase since the jump, `dt` the phase moved per sample.
float blep(float t, float dt) {
    if (dt <= 0) return 0;
    // Just after the jump the correction runs from -1 to 0, and just before it from 0 to +1.
    // Subtracted from a saw, both sides meet at 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

}  // namespace

// Xorshift can never leave zero, so a zero seed is replaced by 1.
Synth::Synth(uint32_t noiseSeed) : noise_(noiseSeed ? noiseSeed : 1) {}

float Synth::nextNoise() {
    // xorshift32: the same sounds on every run, independent of the game's random numbers.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

// Key 69 is 440 Hz, and each 12 keys double it: 81 gives 880 Hz.
float Synth::keyToHz(int key) { return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f); }

Synth& Synth::tone(const Tone& t, float at) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!(t.seconds > 0) || !(at >= 0)) return *this;
    const size_t start = static_cast<size_t>(std::lround(at * kRate));
    const size_t count = static_cast<size_t>(std::lround(t.seconds * kRate));
    if (buffer_.size() < start + count) buffer_.resize(start + count, 0.0f);

    const float fromHz = std::max(t.hz, 0.0f);
    // The slide works by ratio, so it needs both ends above zero; otherwise the pitch stays put.
    const float toHz = t.toHz > 0 && fromHz > 0 ? t.toHz : fromHz;
    // A coefficient of 1 makes the filter below pass its input unchanged.
    const float lowpass =
        t.lowpassHz > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * t.lowpassHz / kRate) : 1.0f;
    const float highpass = t.highpassHz > 0 ? std::exp(-2.0f * std::numbers::pi_v<float> * t.highpassHz / kRate) : 0.0f;
    const float duty = std::clamp(t.duty, 0.01f, 0.99f);
    // The phase is summed sample by sample, so a changing pitch bends the wave without breaking
    // it.
    double phase = 0;
    // Drawn for every tone, whatever its wave, so inserting a tone alters the noise of the ones
    // after it.
    float held = nextNoise();
    float filtered = 0;
    float lastIn = 0, high = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kRate;
        float hz = fromHz;
        if (toHz != fromHz && fromHz > 0) hz = fromHz * std::pow(toHz / fromHz, time / t.seconds);
        if (t.vibratoDepth != 0 && t.vibratoHz > 0)
            hz *= std::pow(2.0f,
                           t.vibratoDepth / 12.0f * std::sin(2.0f * std::numbers::pi_v<float> * t.vibratoHz * time));
        const double before = phase;
        phase += static_cast<double>(hz) / kRate;
        phase -= std::floor(phase);
        const float p = static_cast<float>(phase);
        // Capped at half a cycle so that the two ranges in blep() cannot overlap.
        const float dt = std::min(hz / kRate, 0.5f);
        float s = 0;
        switch (t.wave) {
            case Wave::Sine: s = std::sin(2.0f * std::numbers::pi_v<float> * p); break;
            case Wave::Square: {
                // Band-limited at both edges, and less its mean, so an uneven duty has no DC offset.
                float fall = p - duty;
                if (fall < 0) fall += 1;
                // With a duty of 0.25 the mean is -0.5, so the levels become 1.5 for a quarter of
                // the cycle and -0.5 for the rest, which average to zero.
                s = (p < duty ? 1.0f : -1.0f) + blep(p, dt) - blep(fall, dt) - (2 * duty - 1);
                break;
            }
            case Wave::Triangle: s = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
            case Wave::Saw: s = 2.0f * p - 1.0f - blep(p, dt); break;
            case Wave::Noise:
                if (hz <= 0 || phase < before) held = nextNoise();  // a new value each period
                s = held;
                break;
        }
        filtered += lowpass * (s - filtered);
        float out = filtered;
        if (t.highpassHz > 0) {
            // Fed from the low-pass output, so setting both cutoffs leaves a band between them.
            high = highpass * (high + filtered - lastIn);
            lastIn = filtered;
            out = high;
        }
        buffer_[start + i] += out * t.gain * envelopeAt(t.env, time, t.seconds);
    }
    return *this;
}

// Plays the notes in sequence and returns the time they take, rests included and `at` excluded.
// Legato shortens the sound of each note but not its slot, so the rhythm stays the same.
float Synth::melody(const std::vector<Note>& notes, float bpm, Tone voice, float at, float legato) {
    const float beat = bpm > 0 ? 60.0f / bpm : 0.5f;
    float t = at;
    for (const Note& n : notes) {
        const float len = std::max(n.beats, 0.0f) * beat;
        if (n.key >= 0) {
            voice.hz = keyToHz(n.key);
            voice.toHz = 0;
            voice.seconds = len * legato;
            tone(voice, t);
        }
        t += len;
    }
    return t - at;
}

std::vector<Synth::Note> Synth::notes(std::string_view text) {
    // Counted from C, because octave numbers change at C and not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::vector<Note> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j == i) break;
        std::string_view tok = text.substr(i, j - i);
        i = j;

        Note n;
        std::string_view pitch = tok;
        if (size_t colon = tok.find(':'); colon != std::string_view::npos) {
            pitch = tok.substr(0, colon);
            std::string beats(tok.substr(colon + 1));
            char* end = nullptr;
            n.beats = std::strtof(beats.c_str(), &end);
            // strtof stops at the first character it can't use, so "1x" leaves end on the x and is
            // refused. An empty text has to be tested separately.
            if (beats.empty() || *end != '\0' || !(n.beats > 0) || n.beats > 64) {
                Log::error("note '" + std::string(tok) + "': bad length");
                n.beats = 1;
            }
        }
        bool ok = false;
        if (pitch == "R" || pitch == "r") {
            ok = true;
        } else if (pitch.size() >= 2) {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pitch[0])));
            size_t k = 1;
            int shift = 0;
            if (pitch[k] == '#')
                shift = 1, ++k;
            else if (pitch[k] == 'b')
                shift = -1, ++k;
            // The length test comes before the digit test, so "C#" is refused without reading past
            // its end.
            if (letter >= 'A' && letter <= 'G' && k + 1 == pitch.size() &&
                std::isdigit(static_cast<unsigned char>(pitch[k]))) {
                const int octave = pitch[k] - '0';
                // C4 gives 12 * 5 + 0 = 60, and F#5 gives 12 * 6 + 5 + 1 = 78.
                n.key = 12 * (octave + 1) + kSemitone[letter - 'A'] + shift;
                ok = true;
            }
        }
        if (!ok) {
            Log::error("note '" + std::string(tok) + "' not understood");
            // A bad note becomes a rest but keeps its length, so the notes after it stay in time.
            n.key = -1;
        }
        out.push_back(n);
    }
    return out;
}

Synth& Synth::padTo(float seconds) {
    const size_t count = static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
    // Only ever lengthens; a buffer that is already longer keeps its tail.
    if (buffer_.size() < count) buffer_.resize(count, 0.0f);
    return *this;
}

float Synth::length() const { return static_cast<float>(buffer_.size()) / kRate; }

AudioClip Synth::build(std::string name, float peak) const {
    std::vector<float> out = buffer_;
    float loudest = 0;
    for (float s : out) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer is left alone, which avoids dividing by zero, and a peak of zero or less
    // skips the scaling.
    if (peak > 0 && loudest > 0) {
        const float k = std::min(peak, 1.0f) / loudest;
        for (float& s : out) s *= k;
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return AudioClip(std::move(name), 1, std::move(out));
}

AudioClip Synth::buildAtLoudness(std::string name, double loudnessDb) const {
    // A DC blocker (a high-pass at 10 Hz) with time to settle after the sound, then a short fade
    // so the clip ends on zero.
    std::vector<float> out = buffer_;
    out.resize(out.size() + static_cast<size_t>(0.04f * kRate), 0.0f);
    // Feedback just below 1: a constant offset fades out while audible pitches pass almost
    // untouched.
    const float r = std::exp(-2.0f * std::numbers::pi_v<float> * 10.0f / kRate);
    float lastIn = 0, y = 0;
    for (float& s : out) {
        y = r * y + s - lastIn;
        lastIn = s;
        s = y;
    }
    const size_t ramp = std::min(out.size(), static_cast<size_t>(0.005f * kRate));
    for (size_t i = 0; i < ramp; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
    // A short, sharp sound may not reach the loudness before its peaks reach the ceiling: it stops
    // there rather than clip.
    const float k = std::min(Loudness::gain(Loudness::momentaryMax(out, 1), loudnessDb),
                             Loudness::gain(Loudness::truePeak(out, 1), kEffectCeilingDb));
    for (float& s : out) s = std::clamp(s * k, -1.0f, 1.0f);
    return AudioClip(std::move(name), 1, std::move(out));
}

}  // namespace engine
