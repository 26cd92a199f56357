#pragma once
// A small synthesiser for the game's sounds: oscillators (sine, square, triangle, saw, noise; the
// square and saw band-limited, the square free of DC at any duty) with an attack/decay/sustain/
// release envelope, pitch sweeps, vibrato, low- and high-pass filters, and melodies
// from a note list. Sounds are added at a start time into one mono buffer, so layers and
// sequences are just several calls; build() turns the buffer into a clip.
//
//   Synth s;
//   s.tone({.wave = Synth::Wave::Square, .hz = 988, .seconds = 0.07f});
//   s.tone({.wave = Synth::Wave::Square, .hz = 1319, .seconds = 0.25f}, 0.07f);
//   AudioClip coin = s.build("coin");
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Synth {
public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    struct Envelope {
        float attack = 0.005f;  // seconds from silence to full
        float decay = 0.05f;    // seconds from full down to the sustain level
        float sustain = 0.7f;   // level held until the release
        float release = 0.04f;  // seconds of fade at the end of the sound
    };

    struct Tone {
        Wave wave = Wave::Square;
        float hz = 440;  // for noise: how often a new random value is drawn (0: every sample)
        float toHz = 0;  // a sweep to this pitch over the sound (0: none); exponential in pitch
        float seconds = 0.1f;
        float gain = 0.5f;
        Envelope env{};
        float duty = 0.5f;    // square waves: share of the period spent high
        float vibratoHz = 0;  // pitch wobble rate and depth (in semitones)
        float vibratoDepth = 0;
        float lowpassHz = 0;   // one-pole low-pass cut-off (0: off)
        float highpassHz = 0;  // one-pole high-pass cut-off after the low-pass (0: off)
    };

    struct Note {
        int key = -1;  // MIDI key number (69 = A4 = 440 Hz); -1 is a rest
        float beats = 1;
    };

    explicit Synth(uint32_t noiseSeed = 0x9e3779b9u);

    // Adds a sound starting `at` seconds into the buffer.
    Synth& tone(const Tone& t, float at = 0);
    // Plays `notes` one after another with `voice` (its pitch comes from each note; it sounds for
    // `legato` of each note's length). Answers the seconds the melody takes.
    float melody(const std::vector<Note>& notes, float bpm, Tone voice, float at = 0, float legato = 0.9f);
    // Notes as text: "C5 E5:0.5 R:0.5 F#4:2 Bb3" (name, optional sharp or flat, octave; R is a
    // rest; after a colon the length in beats, 1 when left out). A bad token is logged and rests.
    static std::vector<Note> notes(std::string_view text);
    static float keyToHz(int key);

    // Silence up to `seconds` (used to make a loop exactly a whole number of bars).
    Synth& padTo(float seconds);
    float length() const;
    const std::vector<float>& buffer() const { return buffer_; }

    // The buffer as a clip, scaled so its loudest sample is `peak` (0 keeps the level as made;
    // either way samples are kept within -1..1).
    AudioClip build(std::string name, float peak = 0.8f) const;
    // The buffer as a clip without DC, ending on silence, its momentary maximum at `loudnessDb`
    // LUFS (see Loudness), or lower where its true peak would pass kEffectCeilingDb; a little
    // longer than the buffer, for the DC filter to settle.
    static constexpr double kEffectCeilingDb = -1.5;
    AudioClip buildAtLoudness(std::string name, double loudnessDb) const;

private:
    float nextNoise();
    std::vector<float> buffer_;
    uint32_t noise_;
};

}  // namespace engine
