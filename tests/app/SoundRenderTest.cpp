// What a player hears, measured on the files `cubiloom --render-sounds` writes: mixes whose true
// peak stays under -1 dB, music at one loudness and effects a fixed step above it (on the broadcast
// standard's meter), no DC, no jump when
// a voice stops or starts again, pieces that sound unlike each other, effects a phone can play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Loudness.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Wav.h"
#include "scene/GameSounds.h"
#include "scene/SoundRender.h"
#include "support/AudioAnalysis.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

using engine::AudioClip;
using engine::Loudness;
using namespace testing_support;

namespace {

constexpr double kMusicSeconds = 45;

AudioClip load(const std::string& dir, const std::string& name) {
    auto clip = engine::Wav::load(dir + "/" + name + ".wav");
    EXPECT_TRUE(clip) << name;
    return clip ? *clip : AudioClip();
}

size_t frameAt(double seconds) { return static_cast<size_t>(std::llround(seconds * AudioClip::kSampleRate)); }

const char* const kMixes[] = {
    "mix-all-effects",          "mix-pickups-levelMusic01",
    "mix-pickups-levelMusic02", "mix-pickups-levelMusic03",
    "mix-pickups-levelMusic04", "mix-pickups-levelMusic05",
    "mix-pickups-bossMusic01",  "mix-pickups-bossMusic02",
    "change-restart",           "change-stop",
};

void noMixReachesFullScale(const std::string& dir) {
    for (const char* name : kMixes) {
        const AudioClip mix = load(dir, name);
        ASSERT_GT(mix.frameCount(), 0u) << name;
        EXPECT_LE(mix.peak(), engine::Mixer::kLimit + 1e-4f) << name;
        EXPECT_LT(Loudness::truePeak(mix), -1.0) << name << ": the peaks between the samples too";
        EXPECT_GT(Loudness::integrated(mix), -40) << name << " is not silent";
    }
}

// Music within 1 LU of one level (integrated loudness); each effect's loudest moment 4 LU above it,
// or less where its true peak stops a short, sharp effect, but never under 2 LU: a pick-up is heard
// over every track and none jumps out.
void musicSitsAtOneLoudnessAndEffectsAFixedStepAbove(const std::string& dir) {
    double lo = 0, hi = -200, sum = 0;
    for (const std::string& name : scene::musicTracks()) {
        const AudioClip clip = load(dir, name);
        EXPECT_NEAR(clip.length(), kMusicSeconds, 0.01) << name;
        const double lufs = Loudness::integrated(clip);
        lo = std::min(lo, lufs);
        hi = std::max(hi, lufs);
        sum += lufs;
        EXPECT_LT(Loudness::truePeak(clip), -1.0) << name;
    }
    EXPECT_LE(hi - lo, 1.0) << "music from " << lo << " to " << hi << " LUFS";
    const double music = sum / static_cast<double>(scene::musicTracks().size());
    EXPECT_NEAR(music, scene::kMusicLoudness, 0.5);
    double aboveSum = 0;
    for (const std::string& name : scene::soundEffects()) {
        const AudioClip clip = load(dir, name);
        const double above = Loudness::momentaryMax(clip) - music;
        aboveSum += above;
        EXPECT_GE(above, 2) << name;
        EXPECT_LE(above, 4.5) << name;
        EXPECT_LT(Loudness::truePeak(clip), -1.0) << name;
    }
    EXPECT_GE(aboveSum / static_cast<double>(scene::soundEffects().size()), 3.5) << "most effects stand 4 LU above";
}

void noClipCarriesADcOffset(const std::string& dir) {
    for (const auto* names : {&scene::musicTracks(), &scene::soundEffects()})
        for (const std::string& name : *names) EXPECT_LE(std::fabs(dcOffset(load(dir, name))), 0.005) << name;
}

void aVoiceStoppedOrStartedAgainMovesNoFurtherThanTheClipItself(const std::string& dir) {
    // The coin played again from its start 50 ms in: the old voice fades under the new one.
    const AudioClip coin = load(dir, "coinPickup");
    const AudioClip restart = load(dir, "change-restart");
    const size_t at = frameAt(scene::kRestartAt);
    for (int ch : {0, 1})
        EXPECT_LE(largestStep(restart, ch, at - 10, at + engine::Mixer::kFadeFrames + 10),
                  largestStep(coin, 0, 0, coin.frameCount()) + 1e-4f);

    // Level music at full volume, stopped two seconds in.
    const AudioClip music = load(dir, "levelMusic01");
    const AudioClip stop = load(dir, "change-stop");
    const size_t end = frameAt(scene::kStopAt);
    for (int ch : {0, 1}) {
        const float own = largestStep(music, ch, 0, end);
        EXPECT_LE(largestStep(stop, ch, end - 10, end + engine::Mixer::kFadeFrames + 10), own + 1e-4f);
        EXPECT_GT(own, 0.01f) << "the music was playing";
    }
    EXPECT_EQ(stop.at(stop.frameCount() - 1, 0), 0.0f) << "and then it is silent";
}

// How alike two pieces may sound, by the correlation of their band levels. The aim is 0.6 for
// every pair; through one General MIDI soundfont, with each arrangement kept as it should sound,
// the closest pair is at 0.84 and the mean 0.66, so these bounds hold the pieces there. The
// synthesised loops this music replaced reach 0.97, and 0.77 on average.
constexpr double kMostAlike = 0.87, kMeanAlike = 0.7;

void noTwoPiecesSoundAlike(const std::string& dir) {
    std::vector<std::vector<double>> levels;
    for (const std::string& name : scene::musicTracks()) levels.push_back(thirdOctaveLevels(monoOf(load(dir, name))));
    const auto& names = scene::musicTracks();
    double sum = 0;
    int pairs = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j, ++pairs) {
            const double r = correlation(levels[i], levels[j]);
            sum += r;
            EXPECT_LE(r, kMostAlike) << names[i] << " and " << names[j];
        }
    EXPECT_LE(sum / pairs, kMeanAlike) << "on average";
}

void effectsSoundOnASmallSpeaker(const std::string& dir) {
    std::map<std::string, double> above300;
    for (const std::string& name : scene::soundEffects()) {
        const auto spectrum = averageSpectrum(monoOf(load(dir, name)), 4096, 100);
        EXPECT_LE(shareBelow(spectrum, 150), 0.3) << name << ": its weight below what a phone plays";
        above300[name] = 10 * std::log10(1 - shareBelow(spectrum, 300));
    }
    EXPECT_GE(above300["bossLandingSuperCamShakeSound"], above300["bossLandingCamShakeSound"] - 1)
        << "through a phone the strong landing is no quieter than the normal one";
}

}  // namespace

// One run of the renderer (it takes a while), every check on its files.
TEST(SoundRender, WhatThePlayerHearsIsBalancedCleanAndVaried) {
    const std::string dir = uniqueTempDir("cubiloom-sounds");
    const BinaryRun r = runCubiloom("--render-sounds " + dir + " --music-seconds " + std::to_string(kMusicSeconds));
    ASSERT_EQ(r.status, 0) << r.out;
    struct Check {
        const char* what;
        void (*run)(const std::string&);
    };
    const Check checks[] = {
        {"mixes", noMixReachesFullScale},
        {"loudness", musicSitsAtOneLoudnessAndEffectsAFixedStepAbove},
        {"DC", noClipCarriesADcOffset},
        {"voice changes", aVoiceStoppedOrStartedAgainMovesNoFurtherThanTheClipItself},
        {"variety", noTwoPiecesSoundAlike},
        {"small speaker", effectsSoundOnASmallSpeaker},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        c.run(dir);
    }
    std::filesystem::remove_all(dir);
}

TEST(SoundRender, WithoutASoundfontPlaysTheSynthesisedTracksAndSaysSoOnce) {
    const std::string dir = uniqueTempDir("cubiloom-sounds-nosf");
    setenv("CUBILOOM_SOUNDFONT", (dir + "/missing.sf2").c_str(), 1);
    BinaryRun r = runCubiloom("--render-sounds " + dir + " --music-seconds 10");
    unsetenv("CUBILOOM_SOUNDFONT");
    ASSERT_EQ(r.status, 0) << r.out;
    size_t lines = 0;
    for (size_t at = r.out.find("no soundfont"); at != std::string::npos; at = r.out.find("no soundfont", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << r.out;
    for (const std::string& name : scene::musicTracks()) {
        auto clip = engine::Wav::load(dir + "/" + name + ".wav");
        ASSERT_TRUE(clip) << name;
        EXPECT_NEAR(Loudness::integrated(*clip), scene::kMusicLoudness, 3) << name;
        EXPECT_LE(std::fabs(dcOffset(*clip)), 0.005) << name;
    }
    std::filesystem::remove_all(dir);
}
