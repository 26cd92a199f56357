#include "scene/GameSounds.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/audio/Synth.h"

namespace scene {

namespace {

using engine::Synth;
using Wave = Synth::Wave;

// A loop of 16 beats: lead, bass and an optional beat of noise hits, each track in its own key,
// tempo and timbre.
struct Track {
    const char* name;
    float bpm;
    Wave lead;
    float leadGain;
    const char* melody;
    Wave bass;
    const char* bassLine;
    bool drums;
    float lowpassHz;
};

constexpr Track kTracks[] = {
    {"menuMusic", 112, Wave::Triangle, 0.45f, "C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5:2", Wave::Sine,
     "C3:4 F3:4 G3:4 C3:4", false, 0},
    {"levelMusic01", 128, Wave::Square, 0.22f, "G4 B4 D5 B4 C5 E5 D5 B4 A4 C5 B4 G4 A4 F#4 G4:2", Wave::Triangle,
     "G2:2 G2:2 C3:2 C3:2 D3:2 D3:2 G2:4", true, 3000},
    {"levelMusic02", 136, Wave::Saw, 0.2f, "A4 C5 E5 A5 G5 E5 C5 E5 F5 D5 B4 D5 E5 C5 A4:2", Wave::Square,
     "A2:2 A2:2 F2:2 F2:2 G2:2 G2:2 E2:4", true, 2200},
    {"levelMusic03", 104, Wave::Sine, 0.5f, "D5:1.5 F5:0.5 A5 G5 F5:1.5 E5:0.5 D5 C5 D5 E5 F5 G5 A5:3", Wave::Triangle,
     "D3:4 C3:4 Bb2:4 A2:4", false, 0},
    {"levelMusic04", 148, Wave::Square, 0.2f, "E5 E5 G5 E5 D5 B4 D5 E5 G5 A5 G5 E5 D5 B4 E5:2", Wave::Saw,
     "E2 E2 E3 E2 C3 C3 D3 D3 E2 E2 E3 E2 B2 B2 E2:2", true, 1800},
    {"levelMusic05", 120, Wave::Triangle, 0.45f, "F5 A5 C6 A5 Bb5 G5 E5 G5 A5 F5 D5 F5 G5 E5 F5:2", Wave::Square,
     "F2:2 F3:2 Bb2:2 Bb3:2 C3:2 C4:2 F2:4", true, 2600},
    {"bossMusic01", 160, Wave::Saw, 0.22f, "C4 C4 Eb4 C4 G4 F4 Eb4 D4 C4 C4 Eb4 G4 Ab4 G4 F4 G4", Wave::Saw,
     "C2 C2 C2 C2 Ab1 Ab1 Bb1 Bb1 C2 C2 C2 C2 G1 G1 G1 G1", true, 1200},
    {"bossMusic02", 172, Wave::Square, 0.2f, "D5 D5 F5 D5 A5 G5 F5 E5 D5 C#5 D5 E5 F5 E5 D5:2", Wave::Saw,
     "D2 D2 D3 D2 Bb1 Bb1 C2 C2 D2 D2 D3 D2 A1 A1 A1:2", true, 1500},
    {"paintMusic", 92, Wave::Sine, 0.5f, "Bb4:2 D5 F5 Eb5:2 C5 Eb5 D5:2 Bb4 G4 A4:2 F4:2", Wave::Sine,
     "Bb2:4 Eb3:4 G2:4 F2:4", false, 0},
    {"charEditorMusic", 100, Wave::Triangle, 0.45f, "Eb5 G5 Bb5 G5 Ab5 F5 D5 F5 G5 Eb5 C5 Eb5 F5 D5 Eb5:2",
     Wave::Triangle, "Eb3:2 Bb2:2 Ab2:2 Eb3:2 C3:2 G2:2 Bb2:4", false, 0},
    {"videoBeginMusic", 76, Wave::Saw, 0.25f, "A3:2 C4:2 E4:2 D4:2 C4:2 B3:2 G#3:4", Wave::Sine,
     "A1:4 F1:4 D2:4 E1:4", true, 800},
};

engine::AudioClip makeTrack(const Track& t) {
    Synth s;
    const float beat = 60.0f / t.bpm;
    Synth::Tone lead{.wave = t.lead, .gain = t.leadGain, .env = {0.01f, 0.08f, 0.6f, 0.05f}, .duty = 0.35f};
    lead.lowpassHz = t.lowpassHz;
    if (t.lead == Wave::Sine) lead.vibratoHz = 5, lead.vibratoDepth = 0.15f;
    s.melody(Synth::notes(t.melody), t.bpm, lead);
    Synth::Tone bass{.wave = t.bass, .gain = 0.35f, .env = {0.01f, 0.1f, 0.7f, 0.08f}};
    bass.lowpassHz = 900;
    s.melody(Synth::notes(t.bassLine), t.bpm, bass, 0, 0.95f);
    if (t.drums) {
        for (int b = 0; b < 16; ++b) {
            const float at = beat * static_cast<float>(b);
            if (b % 2 == 0) {
                s.tone({.wave = Wave::Sine, .hz = 140, .toHz = 45, .seconds = 0.12f, .gain = 0.5f,
                        .env = {0.001f, 0.1f, 0.0f, 0.01f}},
                       at);
            } else {
                s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 0.06f, .gain = 0.15f,
                        .env = {0.001f, 0.05f, 0.0f, 0.01f}, .lowpassHz = 6000},
                       at);
            }
        }
    }
    // A whole number of beats, so the loop closes on the beat.
    s.padTo(16 * beat);
    return s.build(t.name, 0.7f);
}

engine::AudioClip makeEffect(std::string_view name) {
    Synth s;
    const std::string n(name);
    if (name == "gameOverSound") {
        s.tone({.wave = Wave::Saw, .hz = 440, .toHz = 110, .seconds = 0.9f, .gain = 0.5f, .lowpassHz = 2500});
        s.tone({.wave = Wave::Square, .hz = 220, .toHz = 55, .seconds = 0.9f, .gain = 0.25f}, 0.05f);
    } else if (name == "levelWinSound") {
        Synth::Tone v{.wave = Wave::Square, .gain = 0.4f, .env = {0.005f, 0.05f, 0.6f, 0.05f}, .duty = 0.25f};
        s.melody(Synth::notes("C5:0.5 E5:0.5 G5:0.5 C6:1.5"), 180, v);
    } else if (name == "powerUpSound") {
        s.tone({.wave = Wave::Square, .hz = 300, .toHz = 1200, .seconds = 0.3f, .gain = 0.4f, .duty = 0.3f});
    } else if (name == "coinPickup") {
        s.tone({.wave = Wave::Square, .hz = 988, .seconds = 0.07f});
        s.tone({.wave = Wave::Square, .hz = 1319, .seconds = 0.25f}, 0.07f);
    } else if (name == "colorCubePickup") {
        s.tone({.wave = Wave::Sine, .hz = 660, .toHz = 990, .seconds = 0.12f, .gain = 0.6f});
    } else if (name == "videoBeginBossAppear") {
        s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 1.5f, .gain = 0.5f, .env = {0.3f, 0.4f, 0.6f, 0.5f},
                .lowpassHz = 300});
        s.tone({.wave = Wave::Saw, .hz = 55, .toHz = 41, .seconds = 1.5f, .gain = 0.4f, .lowpassHz = 400});
    } else if (name == "videoBeginBossScream") {
        s.tone({.wave = Wave::Saw, .hz = 820, .toHz = 210, .seconds = 1.2f, .gain = 0.5f, .vibratoHz = 11,
                .vibratoDepth = 1.2f, .lowpassHz = 3500});
    } else if (name == "bossLandingCamShakeSound") {
        s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 0.5f, .gain = 0.6f, .env = {0.002f, 0.2f, 0.3f, 0.2f},
                .lowpassHz = 700});
    } else if (name == "bossLandingSuperCamShakeSound") {
        s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 1.0f, .gain = 0.7f, .env = {0.002f, 0.3f, 0.4f, 0.4f},
                .lowpassHz = 500});
        s.tone({.wave = Wave::Sine, .hz = 60, .toHz = 32, .seconds = 1.0f, .gain = 0.6f});
    } else if (name == "newHighscoreSound") {
        Synth::Tone v{.wave = Wave::Triangle, .gain = 0.5f};
        s.melody(Synth::notes("G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5 G5:2"), 150, v);
    } else {
        return {};
    }
    return s.build(n, 0.8f);
}

}  // namespace

bool isMusicTrack(std::string_view field) {
    for (const Track& t : kTracks)
        if (field == t.name) return true;
    return false;
}

std::shared_ptr<const engine::AudioClip> gameSound(std::string_view field) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = made.find(field); it != made.end()) return it->second;
    engine::AudioClip clip;
    bool known = false;
    for (const Track& t : kTracks)
        if (field == t.name) {
            clip = makeTrack(t);
            known = true;
        }
    if (!known) clip = makeEffect(field);
    auto shared = std::make_shared<const engine::AudioClip>(std::move(clip));
    made.emplace(std::string(field), shared);
    return shared;
}

}  // namespace scene
