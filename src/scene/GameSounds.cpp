/*
 * Turns a sound's field name into a finished audio clip, made on first request and kept for the
 * rest of the run. Two tables drive it: one pairs a music field with a score file, the other pairs
 * an effect field with a function that layers tones into a Synth. Music is read, parsed and then
 * played through a soundfont, or rendered by the built-in synthesiser if the soundfont cannot be
 * used. A track that cannot be read or parsed becomes an empty clip with a logged error, so
 * callers get a valid pointer either way. The cache and the making of clips share one mutex.
 */
#include "scene/GameSounds.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/audio/FluidMusic.h"
#include "platform/audio/Score.h"
#include "platform/audio/ScoreSynth.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace scene {

namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Env = Synth::Envelope;

// Each track's score under content/music/.
struct Track {
    // The name callers ask for, which also names the clip when loading fails.
    const char* field;
    // The file name without folder or extension: "boss1" becomes "music/boss1.score".
    const char* score;
};

constexpr Track kTracks[] = {
    {"menuMusic", "menu"},      {"levelMusic01", "level1"},    {"levelMusic02", "level2"},   {"levelMusic03", "level3"},
    {"levelMusic04", "level4"}, {"levelMusic05", "level5"},    {"bossMusic01", "boss1"},     {"bossMusic02", "boss2"},
    {"paintMusic", "paint"},    {"charEditorMusic", "editor"}, {"videoBeginMusic", "intro"},
};

// Effects: short, each with its own shape and brightness, nothing of weight below 150 Hz (a
// phone's speaker plays little there), every oscillator band-limited and free of DC.
void gameOver(Synth& s) {
    // Three falling steps and a long sinking note: the run is over.
    const Synth::Tone step{
        .wave = Wave::Saw, .seconds = 0.2f, .gain = 0.35f, .env = {0.006f, 0.05f, 0.75f, 0.05f}, .lowpassHz = 2200};
    // Three one-beat notes at 260 beats a minute last about 0.69 s, so the long notes placed at
    // 0.7 s follow straight on.
    s.melody(Synth::notes("G4 F#4 F4"), 260, step, 0, 0.9f);
    s.tone({.wave = Wave::Saw,
            .hz = Synth::keyToHz(64),
            .toHz = Synth::keyToHz(57),
            .seconds = 0.65f,
            .gain = 0.35f,
            .env = {0.008f, 0.1f, 0.8f, 0.3f},
            .vibratoHz = 6,
            .vibratoDepth = 0.3f,
            .lowpassHz = 1800},
           0.7f);
    // Doubles the sinking note an octave lower, keys 52 to 45 under 64 to 57, with the same length
    // and envelope so that the two move as one.
    s.tone({.wave = Wave::Square,
            .hz = Synth::keyToHz(52),
            .toHz = Synth::keyToHz(45),
            .seconds = 0.65f,
            .gain = 0.15f,
            .env = {0.008f, 0.1f, 0.8f, 0.3f},
            .lowpassHz = 1200},
           0.7f);
}

void levelWin(Synth& s) {
    // A bright rising fanfare that lands on a major chord.
    const Synth::Tone lead{
        .wave = Wave::Square, .gain = 0.3f, .env = {0.004f, 0.05f, 0.7f, 0.04f}, .duty = 0.25f, .lowpassHz = 6000};
    // At 300 beats a minute a beat is 0.2 s. The three half-beat notes fill 0.3 s and the last
    // note another 0.3 s, so t is 0.6 and the chord at t - 0.3 enters together with the final C6.
    const float t = s.melody(Synth::notes("C5:0.5 E5:0.5 G5:0.5 C6:1.5"), 300, lead, 0, 0.92f);
    for (int key : {72, 76, 79, 84})
        s.tone({.wave = Wave::Triangle,
                .hz = Synth::keyToHz(key),
                .seconds = 0.6f,
                .gain = 0.16f,
                .env = {0.01f, 0.2f, 0.6f, 0.3f}},
               t - 0.3f);
}

void powerUp(Synth& s) {
    // A quick sweep up with a shimmer, an octave apart.
    s.tone({.wave = Wave::Square,
            .hz = 330,
            .toHz = 1320,
            .seconds = 0.42f,
            .gain = 0.3f,
            .env = {0.006f, 0.1f, 0.8f, 0.12f},
            .duty = 0.3f,
            .vibratoHz = 16,
            .vibratoDepth = 0.5f,
            .lowpassHz = 5000});
    // Uses the same length, envelope and vibrato as the square, at twice its frequency from start
    // to end, so the octave holds through the sweep.
    s.tone({.wave = Wave::Triangle,
            .hz = 660,
            .toHz = 2640,
            .seconds = 0.42f,
            .gain = 0.18f,
            .env = {0.006f, 0.1f, 0.8f, 0.12f},
            .vibratoHz = 16,
            .vibratoDepth = 0.5f});
}

void coin(Synth& s) {
    // The classic two-note chime: B5 then a ringing E6.
    s.tone({.wave = Wave::Square,
            .hz = Synth::keyToHz(83),
            .seconds = 0.07f,
            .gain = 0.3f,
            .env = {0.002f, 0.0f, 1.0f, 0.006f},
            .duty = 0.25f,
            .lowpassHz = 7000});
    // Starts 5 ms before the first note's 0.07 s are over, which leaves no gap between the two.
    // Its level falls to 0.35 after the attack, where the first note holds at full.
    s.tone({.wave = Wave::Square,
            .hz = Synth::keyToHz(88),
            .seconds = 0.3f,
            .gain = 0.3f,
            .env = {0.002f, 0.12f, 0.35f, 0.1f},
            .duty = 0.25f,
            .lowpassHz = 7000},
           0.065f);
}

void colourCube(Synth& s) {
    // Heard on nearly every hop: a soft, round blip that rises a fifth.
    s.tone({.wave = Wave::Sine,
            .hz = Synth::keyToHz(76),
            .toHz = Synth::keyToHz(83),
            .seconds = 0.14f,
            .gain = 0.5f,
            .env = {0.004f, 0.06f, 0.5f, 0.05f}});
    // An octave above the sine and rising by the same seven keys, but quieter and slightly
    // shorter, so it colours the start of the blip.
    s.tone({.wave = Wave::Triangle,
            .hz = Synth::keyToHz(88),
            .toHz = Synth::keyToHz(95),
            .seconds = 0.12f,
            .gain = 0.15f,
            .env = {0.004f, 0.05f, 0.3f, 0.05f}});
}

void bossAppear(Synth& s) {
    // An ominous swell: a brass-like open fifth (E3, B3, E4) sinking a little, over a dark wind;
    // low enough to loom, high enough for a phone to play it.
    for (auto [hz, gain] : {std::pair{164.8f, 0.22f}, {246.9f, 0.18f}, {329.6f, 0.12f}})
        s.tone({.wave = Wave::Saw,
                .hz = hz,
                .toHz = hz * 0.94f,
                .seconds = 1.5f,
                .gain = gain,
                .env = {0.35f, 0.3f, 0.8f, 0.5f},
                .vibratoHz = 4,
                .vibratoDepth = 0.1f,
                .lowpassHz = 1400,
                .highpassHz = 150});
    // The two filters leave a band from 250 to 900 Hz. It swells a little more slowly than the
    // saws and has the same length, so the layers end together.
    s.tone({.wave = Wave::Noise,
            .hz = 0,
            .seconds = 1.5f,
            .gain = 0.25f,
            .env = {0.4f, 0.4f, 0.6f, 0.5f},
            .lowpassHz = 900,
            .highpassHz = 250});
}

void bossScream(Synth& s) {
    // A falling, wavering howl with breath in it.
    s.tone({.wave = Wave::Saw,
            .hz = 820,
            .toHz = 260,
            .seconds = 1.1f,
            .gain = 0.35f,
            .env = {0.03f, 0.2f, 0.8f, 0.35f},
            .vibratoHz = 11,
            .vibratoDepth = 1.0f,
            .lowpassHz = 3500});
    // Stays a fourth below the first voice, since 615 / 820 and 195 / 260 are both 0.75. The
    // different vibrato rates, 9 and 11 Hz, keep the two from wavering in step.
    s.tone({.wave = Wave::Saw,
            .hz = 615,
            .toHz = 195,
            .seconds = 1.1f,
            .gain = 0.2f,
            .env = {0.05f, 0.2f, 0.8f, 0.35f},
            .vibratoHz = 9,
            .vibratoDepth = 1.2f,
            .lowpassHz = 2500});
    s.tone({.wave = Wave::Noise,
            .hz = 0,
            .seconds = 1.0f,
            .gain = 0.15f,
            .env = {0.02f, 0.3f, 0.5f, 0.4f},
            .lowpassHz = 4000,
            .highpassHz = 800});
}

// The length scales the first three layers: the sine gets 0.6 of it, the saw 0.5 and the noise all
// of it. That is 0.54, 0.45 and 0.9 s when strong, and half of each otherwise.
void landing(Synth& s, bool strong) {
    // A thud: the body of the hit in the 150 to 600 Hz a small speaker plays, a crack of noise on
    // top. The strong one is longer, lands twice and is brighter, so it reads as the bigger one.
    const float seconds = strong ? 0.9f : 0.45f;
    s.tone({.wave = Wave::Sine,
            .hz = strong ? 260.0f : 300.0f,
            .toHz = 110,
            .seconds = seconds * 0.6f,
            .gain = 0.55f,
            .env = {0.002f, 0.15f, 0.2f, 0.1f}});
    s.tone({.wave = Wave::Saw,
            .hz = strong ? 180.0f : 220.0f,
            .toHz = 120,
            .seconds = seconds * 0.5f,
            .gain = 0.25f,
            .env = {0.002f, 0.1f, 0.2f, 0.1f},
            .lowpassHz = 1200,
            .highpassHz = 150});
    s.tone({.wave = Wave::Noise,
            .hz = 0,
            .seconds = seconds,
            .gain = strong ? 0.45f : 0.35f,
            .env = {0.002f, 0.15f, 0.25f, seconds * 0.4f},
            .lowpassHz = strong ? 2500.0f : 1800.0f,
            .highpassHz = 180});
    // The second hit comes at 0.22 s. Its noise is over by 0.72 s, inside the 0.9 s of the first,
    // so it adds a blow without lengthening the sound.
    if (strong) {
        s.tone({.wave = Wave::Sine,
                .hz = 240,
                .toHz = 100,
                .seconds = 0.4f,
                .gain = 0.4f,
                .env = {0.002f, 0.12f, 0.2f, 0.1f}},
               0.22f);
        s.tone({.wave = Wave::Noise,
                .hz = 0,
                .seconds = 0.5f,
                .gain = 0.3f,
                .env = {0.002f, 0.1f, 0.2f, 0.2f},
                .lowpassHz = 3000,
                .highpassHz = 300},
               0.22f);
    }
}

void newHighscore(Synth& s) {
    // A sparkling climb with an echo a sixteenth behind.
    const Synth::Tone lead{
        .wave = Wave::Square, .gain = 0.25f, .env = {0.003f, 0.08f, 0.4f, 0.05f}, .duty = 0.125f, .lowpassHz = 7000};
    s.melody(Synth::notes("G5:0.5 C6:0.5 E6:0.5 G6:0.5 E6:0.5 G6:0.5 C7:2"), 360, lead);
    // The opening rest delays the echo by a quarter beat, about 42 ms at 360. Its last note is
    // shorter by the same amount, so both lines finish after 5 beats.
    s.melody(Synth::notes("R:0.25 G5:0.5 C6:0.5 E6:0.5 G6:0.5 E6:0.5 G6:0.5 C7:1.75"), 360,
             {.wave = Wave::Triangle, .gain = 0.15f, .env = {0.003f, 0.08f, 0.4f, 0.05f}});
}

struct Effect {
    const char* field;
    // A plain function pointer, so only functions and lambdas without captures fit. The two
    // landings use such lambdas to fix the strong argument.
    void (*make)(Synth&);
};

constexpr Effect kEffects[] = {
    {"gameOverSound", gameOver},
    {"levelWinSound", levelWin},
    {"powerUpSound", powerUp},
    {"coinPickup", coin},
    {"colorCubePickup", colourCube},
    {"videoBeginBossAppear", bossAppear},
    {"videoBeginBossScream", bossScream},
    {"bossLandingCamShakeSound", [](Synth& s) { landing(s, false); }},
    {"bossLandingSuperCamShakeSound", [](Synth& s) { landing(s, true); }},
    {"newHighscoreSound", newHighscore},
};

// An environment variable that is set but empty counts as unset, and the default path is used.
std::string soundfontPath() {
    const char* env = std::getenv("CUBILOOM_SOUNDFONT");
    return env && *env ? env : engine::FluidMusic::kDefaultSoundfont;
}

// Both failure paths return a clip under the track's name with no samples, so the game goes on
// without that music.
engine::AudioClip makeTrack(const Track& t) {
    const std::string file = std::string("music/") + t.score + ".score";
    const auto text = engine::TextAssets::read(file);
    if (!text) {
        engine::Log::error("music: cannot read content/" + file);
        return engine::AudioClip(t.field, 1, {});
    }
    std::string why;
    const auto score = engine::Score::parse(*text, t.field, &why);
    if (!score) {
        engine::Log::error("music: " + why);
        return engine::AudioClip(t.field, 1, {});
    }
    return musicClip(*score, soundfontPath());
}

}  // namespace

engine::AudioClip musicClip(const engine::Score& score, const std::string& soundfont) {
    std::string why;
    // The usability test comes before the FluidMusic is built, and its reason goes into the log
    // message if it fails.
    if (engine::FluidMusic::usable(soundfont, &why))
        return engine::AudioClip(score.name, std::make_shared<const engine::FluidMusic>(score, soundfont));
    // Every track without a usable soundfont reaches this line, but the key limits the message to
    // one.
    engine::Log::once("no soundfont",
                      "music: no soundfont at '" + soundfont + "' (" + why + "); playing the synthesised tracks");
    return engine::ScoreSynth::render(score, kMusicLoudness);
}

bool isMusicTrack(std::string_view field) {
    for (const Track& t : kTracks)
        if (field == t.field) return true;
    return false;
}

// The list is built from the table on the first call and keeps its order. Later calls return the
// same vector, so the reference stays valid.
const std::vector<std::string>& musicTracks() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Track& t : kTracks) out.emplace_back(t.field);
        return out;
    }();
    return names;
}

const std::vector<std::string>& soundEffects() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Effect& e : kEffects) out.emplace_back(e.field);
        return out;
    }();
    return names;
}

// Gives an empty string for a name that is not a music track, effects included.
std::string musicScoreFile(std::string_view field) {
    for (const Track& t : kTracks)
        if (field == t.field) return std::string("music/") + t.score + ".score";
    return {};
}

std::shared_ptr<const engine::AudioClip> gameSound(std::string_view field) {
    static std::mutex mutex;
    // The transparent comparison std::less<> lets find take the string_view without building a
    // string first.
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> made;
    // Held while the clip is made, so two threads asking for the same name cannot both render it.
    // Other callers wait meanwhile, even for clips already made. The code run under the lock must
    // not call gameSound again, as a std::mutex cannot be locked twice by one thread.
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = made.find(field); it != made.end()) return it->second;
    // Stays default-constructed if neither table knows the name. That clip is cached and returned
    // like the others, so the result is not null.
    engine::AudioClip clip;
    for (const Track& t : kTracks)
        if (field == t.field) clip = makeTrack(t);
    for (const Effect& e : kEffects)
        if (field == e.field) {
            Synth s;
            e.make(s);
            clip = s.buildAtLoudness(e.field, kEffectLoudness);
        }
    // The map keeps its own share of the clip, so it survives after callers drop theirs and a
    // later request gets the same object.
    auto shared = std::make_shared<const engine::AudioClip>(std::move(clip));
    made.emplace(std::string(field), shared);
    return shared;
}

}  // namespace scene
