/*
 * Holds the recipes for the stock sounds and looks them up by name. Each recipe layers tones in a
 * fresh Synth and normalises the result to its own peak; the songs share one arranger, music(),
 * driven by a table. makers() joins both kinds in a single map, which names(), make() and get()
 * all read. make() synthesises on every call, while get() keeps finished clips in a cache guarded
 * by a mutex. A new effect therefore needs a function and a map entry, and a new song only a table
 * row.
 */
#include "platform/audio/SoundPresets.h"

#include <functional>
#include <map>
#include <mutex>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

using Wave = Synth::Wave;
using Env = Synth::Envelope;

// Falls to 30 percent and holds there until the release, so longer notes keep ringing.
constexpr Env kPluck{0.002f, 0.08f, 0.3f, 0.05f};
// Decays to silence 31 ms after the start, whatever length the tone has.
constexpr Env kHit{0.001f, 0.03f, 0.0f, 0.02f};

AudioClip click() {
    Synth s;
    s.tone({.wave = Wave::Square, .hz = 1800, .toHz = 1200, .seconds = 0.035f, .gain = 0.5f, .env = kHit});
    s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 0.012f, .gain = 0.3f, .env = kHit, .lowpassHz = 5000});
    return s.build("click", 0.6f);
}

AudioClip coin() {
    Synth s;
    // Two notes, B5 and then E6. The second starts at 0.07 s, just as the first ends. A decay of 0
    // keeps the first at full level until its release.
    s.tone({.wave = Wave::Square,
            .hz = Synth::keyToHz(83),
            .seconds = 0.07f,
            .gain = 0.5f,
            .env = {0.002f, 0.0f, 1.0f, 0.01f},
            .duty = 0.25f});
    s.tone({.wave = Wave::Square,
            .hz = Synth::keyToHz(88),
            .seconds = 0.3f,
            .gain = 0.5f,
            .env = {0.002f, 0.2f, 0.2f, 0.08f},
            .duty = 0.25f},
           0.07f);
    return s.build("coin", 0.7f);
}

AudioClip hop() {
    Synth s;
    s.tone({.wave = Wave::Square,
            .hz = 180,
            .toHz = 620,
            .seconds = 0.16f,
            .gain = 0.5f,
            .env = {0.005f, 0.08f, 0.5f, 0.05f},
            .duty = 0.5f,
            .lowpassHz = 2500});
    return s.build("hop", 0.7f);
}

AudioClip colourSwitch() {
    Synth s;
    // At 480 beats a minute a beat lasts 0.125 s, so the 2.5 beats take about 0.31 s, roughly as
    // long as the sine sweep laid over them.
    s.melody(Synth::notes("C6:0.5 E6:0.5 G6:0.5 C7:1"), 480,
             {.wave = Wave::Triangle, .gain = 0.5f, .env = kPluck, .vibratoHz = 12, .vibratoDepth = 0.2f}, 0, 0.95f);
    s.tone({.wave = Wave::Sine,
            .hz = 1200,
            .toHz = 2400,
            .seconds = 0.3f,
            .gain = 0.15f,
            .env = {0.05f, 0.1f, 0.5f, 0.1f}});
    return s.build("colour-switch", 0.7f);
}

AudioClip cubeFill() {
    Synth s;
    // The two layers are an octave apart, so they fuse into one bright note.
    s.tone({.wave = Wave::Sine, .hz = Synth::keyToHz(76), .seconds = 0.12f, .gain = 0.6f, .env = kPluck});
    s.tone({.wave = Wave::Triangle, .hz = Synth::keyToHz(88), .seconds = 0.1f, .gain = 0.3f, .env = kPluck});
    return s.build("cube-fill", 0.6f);
}

AudioClip powerUp() {
    Synth s;
    // The sweep is even in pitch, not in hertz: halfway through it has reached about 671 Hz, not
    // 900. The vibrato swings 0.8 of a semitone either way.
    s.tone({.wave = Wave::Square,
            .hz = 300,
            .toHz = 1500,
            .seconds = 0.45f,
            .gain = 0.4f,
            .env = {0.01f, 0.1f, 0.8f, 0.1f},
            .duty = 0.3f,
            .vibratoHz = 18,
            .vibratoDepth = 0.8f});
    return s.build("power-up", 0.7f);
}

AudioClip fail() {
    Synth s;
    const Synth::Tone step{
        .wave = Wave::Saw, .seconds = 0.22f, .gain = 0.4f, .env = {0.005f, 0.05f, 0.8f, 0.06f}, .lowpassHz = 1800};
    s.melody(Synth::notes("G4 F#4 F4"), 240, step, 0, 0.95f);
    // The three notes above take one beat of 0.25 s each, so this last slide, an octave down,
    // enters at 0.75 s, when they are over. Change the tempo or the notes and this start has to
    // move too.
    s.tone({.wave = Wave::Saw,
            .hz = Synth::keyToHz(64),
            .toHz = Synth::keyToHz(52),
            .seconds = 0.7f,
            .gain = 0.4f,
            .env = {0.005f, 0.1f, 0.8f, 0.3f},
            .vibratoHz = 6,
            .vibratoDepth = 0.3f,
            .lowpassHz = 1500},
           0.75f);
    return s.build("fail", 0.7f);
}

AudioClip win() {
    Synth s;
    const Synth::Tone lead{.wave = Wave::Square, .gain = 0.4f, .env = {0.003f, 0.05f, 0.7f, 0.04f}, .duty = 0.25f};
    // The melody is 4 beats of 0.2 s, so t is 0.8.
    const float t = s.melody(Synth::notes("C5:0.5 E5:0.5 G5:0.5 C6:0.5 G5:0.5 C6:1.5"), 300, lead);
    // A C major chord under the last note: that note starts after 2.5 beats, at 0.5 s, which is t
    // - 0.3. The chord rings on until 1.3 s.
    for (int key : {72, 76, 79}) {
        s.tone({.wave = Wave::Triangle,
                .hz = Synth::keyToHz(key),
                .seconds = 0.8f,
                .gain = 0.25f,
                .env = {0.01f, 0.2f, 0.6f, 0.4f}},
               t - 0.3f);
    }
    return s.build("win", 0.75f);
}

AudioClip highscore() {
    Synth s;
    const Synth::Tone lead{.wave = Wave::Square, .gain = 0.4f, .env = kPluck, .duty = 0.125f};
    s.melody(Synth::notes("G5:0.5 C6:0.5 E6:0.5 G6:0.5 E6:0.5 G6:0.5 C7:2"), 360, lead);
    // An echo of the lead, a quarter of a beat (about 42 ms) late. Its last note is shorter by the
    // same quarter, so both lines end on beat 5.
    s.melody(Synth::notes("R:0.25 G5:0.5 C6:0.5 E6:0.5 G6:0.5 E6:0.5 G6:0.5 C7:1.75"), 360,
             {.wave = Wave::Triangle, .gain = 0.2f, .env = kPluck});
    return s.build("highscore", 0.75f);
}

AudioClip countdown() {
    Synth s;
    // The steady envelope makes a plain beep, and the quiet octave above it adds some edge.
    s.tone({.wave = Wave::Sine, .hz = 880, .seconds = 0.16f, .gain = 0.6f, .env = {0.003f, 0.0f, 1.0f, 0.04f}});
    s.tone({.wave = Wave::Sine, .hz = 1760, .seconds = 0.16f, .gain = 0.1f, .env = {0.003f, 0.0f, 1.0f, 0.04f}});
    return s.build("countdown", 0.6f);
}

AudioClip confetti() {
    Synth s;
    s.tone({.wave = Wave::Noise,
            .hz = 0,
            .seconds = 0.09f,
            .gain = 0.7f,
            .env = {0.001f, 0.05f, 0.2f, 0.03f},
            .lowpassHz = 3000});
    s.tone({.wave = Wave::Sine, .hz = 500, .toHz = 120, .seconds = 0.08f, .gain = 0.5f, .env = kHit});
    // A sprinkle of high blips after the pop.
    Synth::Tone blip{.wave = Wave::Sine, .seconds = 0.04f, .gain = 0.15f, .env = kHit};
    // The pitches are a fixed list, so the sprinkle is the same each time. The blips start from
    // 0.08 s to 0.255 s, 35 ms apart.
    const float hz[] = {2400, 3100, 2700, 3600, 2900, 3300};
    for (int i = 0; i < 6; ++i) {
        blip.hz = hz[i];
        s.tone(blip, 0.08f + 0.035f * static_cast<float>(i));
    }
    return s.build("confetti", 0.75f);
}

AudioClip rumble(bool strong) {
    Synth s;
    const float seconds = strong ? 0.9f : 0.5f;
    // For noise, hz is how often the random value changes: at 90 a second it is a coarse, low
    // rumble. The strong version is longer, lower and duller, and is built to a higher peak.
    s.tone({.wave = Wave::Noise,
            .hz = strong ? 90.0f : 140.0f,
            .seconds = seconds,
            .gain = 0.8f,
            .env = {0.01f, 0.2f, 0.6f, seconds * 0.5f},
            .lowpassHz = strong ? 250.0f : 400.0f});
    s.tone({.wave = Wave::Sine,
            .hz = strong ? 70.0f : 95.0f,
            .toHz = 40,
            .seconds = seconds,
            .gain = 0.6f,
            .env = {0.005f, 0.1f, 0.5f, seconds * 0.5f}});
    return s.build(strong ? "rumble-strong" : "rumble", strong ? 0.9f : 0.7f);
}

AudioClip roar() {
    Synth s;
    // A falling saw gives the growl its pitch, with a wide, fast wobble of 1.2 semitones. The
    // noise layer has the same length and release, so the two die away together.
    s.tone({.wave = Wave::Saw,
            .hz = 140,
            .toHz = 70,
            .seconds = 1.2f,
            .gain = 0.5f,
            .env = {0.08f, 0.2f, 0.8f, 0.5f},
            .vibratoHz = 9,
            .vibratoDepth = 1.2f,
            .lowpassHz = 1200});
    s.tone({.wave = Wave::Noise,
            .hz = 2000,
            .seconds = 1.2f,
            .gain = 0.35f,
            .env = {0.05f, 0.3f, 0.6f, 0.5f},
            .lowpassHz = 1800});
    return s.build("roar", 0.85f);
}

// A loop of four bars: bass, arpeggiated chords, a lead line and light drums.
struct Song {
    const char* name;
    float bpm;
    int chords[4];  // root keys; negative for a minor chord
    // Notes in the form Synth::notes() reads. The beats, rests included, should add up to 16 to
    // fill the four bars, as in each song below.
    const char* lead;
    Wave leadWave;
    bool drums;
};

AudioClip music(const Song& song) {
    // A fixed seed makes the drum noise identical whenever the song is built.
    Synth s(0x1234567u);
    const float beat = 60.0f / song.bpm;
    for (int bar = 0; bar < 4; ++bar) {
        // The sign carries only the chord type: -69 gives root 69 and a third of 3 semitones, so
        // the arpeggio plays 69, 72, 76 and 81.
        const int root = std::abs(song.chords[bar]);
        const int third = song.chords[bar] < 0 ? 3 : 4;
        const float barStart = static_cast<float>(bar) * 4 * beat;
        // Bass: root and fifth in eighths.
        for (int e = 0; e < 8; ++e) {
            // Two octaves below the chord. Eighths 2 and 6 of the bar take the fifth, 7 semitones
            // up, and the others the root.
            const int key = root - 24 + (e % 4 == 2 ? 7 : 0);
            s.tone({.wave = Wave::Triangle,
                    .hz = Synth::keyToHz(key),
                    .seconds = beat * 0.45f,
                    .gain = 0.5f,
                    .env = {0.004f, 0.06f, 0.6f, 0.03f}},
                   barStart + static_cast<float>(e) * beat * 0.5f);
        }
        // Arpeggio: the chord's tones in sixteenths.
        const int arp[4] = {root, root + third, root + 7, root + 12};
        // Four sixteenths make a beat, so the pattern climbs all four tones once per beat. Each
        // sounds for 0.2 of a beat, leaving a small gap before the next.
        for (int k = 0; k < 16; ++k) {
            s.tone({.wave = Wave::Square,
                    .hz = Synth::keyToHz(arp[k % 4]),
                    .seconds = beat * 0.2f,
                    .gain = 0.08f,
                    .env = kPluck,
                    .duty = 0.25f},
                   barStart + static_cast<float>(k) * beat * 0.25f);
        }
        if (song.drums) {
            for (int b = 0; b < 4; ++b) {
                const float t = barStart + static_cast<float>(b) * beat;
                // Kick on the first and third beats and a noise snare on the second and fourth;
                // the tick half a beat later follows both.
                if (b % 2 == 0)
                    s.tone({.wave = Wave::Sine, .hz = 150, .toHz = 45, .seconds = 0.12f, .gain = 0.6f, .env = kHit}, t);
                else
                    s.tone(
                        {.wave = Wave::Noise, .hz = 0, .seconds = 0.1f, .gain = 0.25f, .env = kHit, .lowpassHz = 4000},
                        t);
                s.tone({.wave = Wave::Noise, .hz = 0, .seconds = 0.03f, .gain = 0.08f, .env = kHit}, t + beat * 0.5f);
            }
        }
    }
    s.melody(Synth::notes(song.lead), song.bpm,
             {.wave = song.leadWave,
              .gain = 0.25f,
              .env = {0.01f, 0.1f, 0.7f, 0.06f},
              .duty = 0.5f,
              .vibratoHz = 5,
              .vibratoDepth = 0.15f});
    // The last notes stop short of the bar line: the final bass eighth ends at beat 15.95. Padding
    // to 16 beats, 9.6 s at 100 beats a minute, keeps the loop in time.
    s.padTo(16 * beat);
    return s.build(song.name, 0.7f);
}

const Song kSongs[] = {
    {"menu-music", 100, {72, -69, 65, 67}, "E5 G5 C6:2 A5 C6 E5:2 F5 A5 C6 A5 G5:2 R:2", Wave::Triangle, false},
    {"game-music",
     132,
     {-69, 65, 72, 67},
     "A5:0.5 C6:0.5 E6 D6:0.5 C6:0.5 A5:2 F5:0.5 A5:0.5 C6 E6:2 G5:0.5 C6:0.5 E6 D6 B5:2 R:2",
     Wave::Square,
     true},
    {"boss-music",
     150,
     {-64, -64, -72, -71},
     "E5:0.5 E5:0.5 G5 E5:0.5 B5:0.5 A5:2 E5:0.5 E5:0.5 C6 B5:0.5 A5:0.5 G5:2 F#5:2 B5:2 R:2",
     Wave::Saw,
     true},
    {"calm-music", 84, {65, 72, -74, 67}, "A5:2 C6:2 G5:2 E5:2 F5:2 A5:2 D5:3 R:1", Wave::Sine, false},
};

using Maker = std::function<AudioClip()>;
// Built on the first call, and C++ makes that safe when several threads arrive at once. The
// transparent comparison lets find() take a string_view without creating a string.
const std::map<std::string, Maker, std::less<>>& makers() {
    static const std::map<std::string, Maker, std::less<>> m = [] {
        std::map<std::string, Maker, std::less<>> r{
            {"click", click},
            {"coin", coin},
            {"hop", hop},
            {"colour-switch", colourSwitch},
            {"cube-fill", cubeFill},
            {"power-up", powerUp},
            {"fail", fail},
            {"win", win},
            {"highscore", highscore},
            {"countdown", countdown},
            {"confetti", confetti},
            {"rumble", [] { return rumble(false); }},
            {"rumble-strong", [] { return rumble(true); }},
            {"roar", roar},
        };
        // The captured reference points into kSongs itself, which lives as long as the program, so
        // the stored makers may use it at any later time.
        for (const Song& song : kSongs) r.emplace(song.name, [&song] { return music(song); });
        return r;
    }();
    return m;
}

}  // namespace

// The names come out in the map's alphabetical order, not in the order the table lists them. The
// list is built once, and the reference stays valid.
const std::vector<std::string>& SoundPresets::names() {
    static const std::vector<std::string> n = [] {
        std::vector<std::string> out;
        for (const auto& [name, maker] : makers()) out.push_back(name);
        return out;
    }();
    return n;
}

AudioClip SoundPresets::make(std::string_view name) {
    auto it = makers().find(name);
    if (it == makers().end()) {
        Log::error("no stock sound '" + std::string(name) + "'");
        return AudioClip(std::string(name), 1, {});
    }
    return it->second();
}

// The lock is held while a clip is being made. Two threads asking for the same sound thus get one
// shared clip, but a request for any other sound waits as well, even for a cached one.
std::shared_ptr<const AudioClip> SoundPresets::get(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // Checked before make(), which answers an unknown name with an empty clip that would otherwise
    // be cached. A failed name is not remembered, so each request logs again.
    if (makers().find(name) == makers().end()) {
        Log::error("no stock sound '" + std::string(name) + "'");
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(make(name));
    // The cache keeps its own reference, so a clip stays in memory after its last user lets go.
    cache.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
