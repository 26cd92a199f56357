/*
 * Renders a whole score offline into one mono clip. For each note, render() works out start time,
 * gain, pitch and length, while the two helpers supply the sound: one picks an oscillator voice by
 * program, the other plays percussion keys directly. All the tones are summed into one Synth
 * buffer, so the order of the notes affects only the noise values drawn. The mix is then fitted to
 * the score's length, faded at its end and scaled to the target loudness, in that order, so that
 * the loudness is measured on what will be heard.
 */
#include "platform/audio/ScoreSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Loudness.h"
#include "platform/audio/Synth.h"

namespace engine {

namespace {

using Wave = Synth::Wave;
using Tone = Synth::Tone;

// The voice of a General MIDI instrument, by its family of eight.
Tone melodicVoice(int program) {
    // Programs count from 1 here, so 1 to 8 give family 0 and 33 gives 32 / 8 = 4, a bass. Program
    // 0 also lands in family 0, because integer division rounds towards zero.
    switch ((program - 1) / 8) {
        case 0:
        case 1:
        case 3:
        case 13:
        case 14:  // pianos, mallets, guitars, plucked, struck
            return {.wave = Wave::Triangle, .env = {0.003f, 0.35f, 0.2f, 0.08f}, .lowpassHz = 3500};
        case 2:  // organs
            return {.wave = Wave::Square, .env = {0.01f, 0.0f, 1.0f, 0.04f}, .lowpassHz = 2200};
        case 4:  // basses
            return {.wave = Wave::Saw, .env = {0.005f, 0.2f, 0.6f, 0.05f}, .lowpassHz = 700};
        case 5:
        case 6:
        case 11:  // strings, ensembles, pads
            return {.wave = Wave::Saw,
                    .env = {0.08f, 0.3f, 0.8f, 0.2f},
                    .vibratoHz = 5,
                    .vibratoDepth = 0.08f,
                    .lowpassHz = 1800};
        case 7:  // brass
            return {.wave = Wave::Saw, .env = {0.03f, 0.1f, 0.8f, 0.06f}, .lowpassHz = 2400};
        case 8:  // reeds
            return {.wave = Wave::Square, .env = {0.02f, 0.1f, 0.8f, 0.05f}, .duty = 0.4f, .lowpassHz = 2000};
        case 9:  // pipes
            return {.wave = Wave::Sine, .env = {0.03f, 0.1f, 0.85f, 0.06f}, .vibratoHz = 5.5f, .vibratoDepth = 0.12f};
        case 10:  // synth leads
            return {.wave = Wave::Square, .env = {0.005f, 0.1f, 0.7f, 0.05f}, .duty = 0.3f, .lowpassHz = 4000};
        default: return {.wave = Wave::Triangle, .env = {0.01f, 0.2f, 0.5f, 0.08f}};
    }
}

// Adds one percussion hit at `at` seconds. The lengths are fixed by the kind of drum, so a note's
// written length has no effect on it.
void drum(Synth& s, int key, float gain, float at) {
    // With a sustain of zero the sound is gone 51 ms after the start, even if the tone is longer.
    constexpr Synth::Envelope hit{0.001f, 0.05f, 0.0f, 0.02f};
    switch (key) {
        case 35:
        case 36:  // kicks
            s.tone({.wave = Wave::Sine,
                    .hz = 160,
                    .toHz = 50,
                    .seconds = 0.16f,
                    .gain = gain,
                    .env = {0.001f, 0.12f, 0.0f, 0.02f}},
                   at);
            break;
        case 38:
        case 40:
        case 39:
        case 37:  // snares, clap, rim
            // A snare is two layers: filtered noise for the rattle and a short falling sine for
            // the body. At 0 Hz the synthesiser draws a new noise value for each sample.
            s.tone({.wave = Wave::Noise,
                    .hz = 0,
                    .seconds = 0.14f,
                    .gain = gain * 0.6f,
                    .env = {0.001f, 0.1f, 0.0f, 0.03f},
                    .lowpassHz = 6000},
                   at);
            s.tone({.wave = Wave::Sine, .hz = 210, .toHz = 160, .seconds = 0.08f, .gain = gain * 0.4f, .env = hit}, at);
            break;
        case 41:
        case 43:
        case 45:
        case 47:
        case 48:
        case 50:  // toms
            // The key sets where the fall begins: 41 starts at 90 Hz and 50 at 90 + 12 * 9 = 198
            // Hz, and both end at 70 Hz.
            s.tone({.wave = Wave::Sine,
                    .hz = 90.0f + 12.0f * static_cast<float>(key - 41),
                    .toHz = 70,
                    .seconds = 0.2f,
                    .gain = gain * 0.8f,
                    .env = {0.001f, 0.15f, 0.0f, 0.03f}},
                   at);
            break;
        case 49:
        case 51:
        case 52:
        case 53:
        case 55:
        case 57:  // cymbals
            s.tone({.wave = Wave::Noise,
                    .hz = 0,
                    .seconds = 0.5f,
                    .gain = gain * 0.25f,
                    .env = {0.001f, 0.4f, 0.0f, 0.08f},
                    .highpassHz = 5000},
                   at);
            break;
        // Unlisted keys land here too, so an unusual drum note still makes a short tick instead of
        // dropping out.
        default:  // hats, shakers and the small percussion
            s.tone({.wave = Wave::Noise,
                    .hz = 0,
                    .seconds = 0.05f,
                    .gain = gain * 0.25f,
                    .env = {0.001f, 0.03f, 0.0f, 0.01f},
                    .highpassHz = 6000},
                   at);
            break;
    }
}

}  // namespace

AudioClip ScoreSynth::render(const Score& score, double loudnessDb) {
    Synth s;
    const double spb = score.secondsPerBeat();
    for (const Score::Note& n : score.notes) {
        // The voice number is used as an index without a check, so the score must hold a voice for
        // every note.
        const Score::Voice& v = score.voices[static_cast<size_t>(n.voice)];
        // Velocity and volume multiply: 64 and 100 give 0.3 * 0.504 * 0.787, about 0.119. The 0.3
        // comes first and keeps the arithmetic in floating point, where 64 / 127 in integers would
        // be 0.
        const float gain = 0.3f * static_cast<float>(n.velocity) / 127.0f * static_cast<float>(v.volume) / 127.0f;
        const float at = static_cast<float>(n.beat * spb);
        if (v.drums) {
            drum(s, n.key, gain, at);
            continue;
        }
        Tone t = melodicVoice(v.program);
        t.hz = Synth::keyToHz(n.key);
        // The gate shortens only the sounding part. Starts come from n.beat, so changing it never
        // moves another note.
        t.seconds = static_cast<float>(n.beats * v.gate * spb);
        t.gain = gain;
        // The voice's tone shifts the filter in semitones: +12 turns a 3500 Hz cutoff into 7000
        // Hz. A voice with no low-pass stays unfiltered.
        if (t.lowpassHz > 0) t.lowpassHz *= std::pow(2.0f, static_cast<float>(v.tone) / 12);
        s.tone(t, at);
    }
    // Exactly one pass long, so the loop keeps the beat; a sound still ringing at the end is cut
    // by at most its own release, which the last few milliseconds fade out.
    const size_t frames = static_cast<size_t>(std::llround(score.seconds() * AudioClip::kSampleRate));
    std::vector<float> out = s.buffer();
    out.resize(frames, 0.0f);
    // A two-hundredth of a second, 220 samples at 44100 Hz, or the whole clip if it is shorter.
    const size_t ramp = std::min(out.size(), static_cast<size_t>(AudioClip::kSampleRate / 200));
    // Counts back from the end: i = 0 multiplies the last sample by 0, and the factor rises
    // towards 1 further in.
    for (size_t i = 0; i < ramp; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(ramp);
    const float k = Loudness::gain(Loudness::integrated(out, 1), loudnessDb);
    // Loudness says nothing about peaks, so samples that the gain pushes past full scale are held
    // at the limit.
    for (float& x : out) x = std::clamp(x * k, -1.0f, 1.0f);
    return AudioClip(score.name, 1, std::move(out));
}

}  // namespace engine
