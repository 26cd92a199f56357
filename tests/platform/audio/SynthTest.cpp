#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/audio/Loudness.h"
#include "platform/audio/SoundPresets.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "support/AudioAnalysis.h"

using namespace engine;

namespace {

// Sign changes per second over a stretch of samples: twice the pitch of a plain tone.
double crossingsPerSecond(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n * static_cast<double>(AudioClip::kSampleRate) / static_cast<double>(to - from);
}

// Normalised correlation of the common start of two sounds.
double similarity(const AudioClip& a, const AudioClip& b) {
    const size_t n = std::min(a.frameCount(), b.frameCount());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += double(a.samples()[i]) * b.samples()[i];
        aa += double(a.samples()[i]) * a.samples()[i];
        bb += double(b.samples()[i]) * b.samples()[i];
    }
    return aa > 0 && bb > 0 ? std::fabs(ab) / std::sqrt(aa * bb) : 0;
}

}  // namespace

TEST(Synth, TonesHaveTheirPitchAndSweepsMove) {
    Synth s;
    s.tone({.wave = Synth::Wave::Sine, .hz = 440, .seconds = 1, .gain = 0.5f});
    AudioClip a = s.build("a", 0);
    EXPECT_EQ(a.frameCount(), 44100u);
    EXPECT_NEAR(crossingsPerSecond(a.samples(), 4410, 39690), 880, 10);
    EXPECT_NEAR(a.peak(), 0.5f, 0.01f) << "peak 0 keeps the level as made";

    for (Synth::Wave w : {Synth::Wave::Square, Synth::Wave::Triangle, Synth::Wave::Saw}) {
        Synth t;
        t.tone({.wave = w, .hz = 220, .seconds = 0.5f});
        AudioClip c = t.build("w");
        EXPECT_NEAR(crossingsPerSecond(c.samples(), 2205, 19845), 440, 15) << int(w);
        EXPECT_NEAR(c.peak(), 0.8f, 1e-5f);
    }

    Synth up;
    up.tone({.wave = Synth::Wave::Sine, .hz = 200, .toHz = 1600, .seconds = 1});
    AudioClip sweep = up.build("up");
    const double early = crossingsPerSecond(sweep.samples(), 2205, 6615);
    const double late = crossingsPerSecond(sweep.samples(), 37485, 41895);
    EXPECT_NEAR(early / 2, 200 * std::pow(8.0, 0.1), 30);
    EXPECT_NEAR(late / 2, 200 * std::pow(8.0, 0.9), 120);
}

TEST(Synth, EnvelopeStartsAndEndsInSilenceAndLayersAdd) {
    Synth s;
    s.tone({.wave = Synth::Wave::Square,
            .hz = 300,
            .seconds = 0.2f,
            .gain = 0.4f,
            .env = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0.05f}});
    AudioClip c = s.build("e", 0);
    const auto& v = c.samples();
    EXPECT_LT(std::fabs(v.front()), 0.01f);
    EXPECT_LT(std::fabs(v.back()), 0.01f);
    EXPECT_NEAR(std::fabs(v[4410]), 0.4f, 1e-4f) << "full level between attack and release";

    Synth layered;
    layered.tone({.wave = Synth::Wave::Sine, .hz = 300, .seconds = 0.1f}, 0.5f);
    EXPECT_NEAR(layered.length(), 0.6f, 1e-4f) << "a sound placed later grows the buffer";
    AudioClip l = layered.build("l", 0);
    for (size_t i = 0; i < 22050; ++i) ASSERT_EQ(l.samples()[i], 0.0f);
    layered.padTo(2);
    EXPECT_NEAR(layered.length(), 2.0f, 1e-4f);
}

TEST(Synth, NoteTextGivesKeysAndLengths) {
    Log::setEcho(false);
    Log::startCapture();
    const auto n = Synth::notes("A4 C4:2 F#4:0.5  Bb3 R:1.5 c5 H2 E5:x");
    Log::stopCapture();
    const int keys[] = {69, 60, 66, 58, -1, 72, -1, 76};
    const float beats[] = {1, 2, 0.5f, 1, 1.5f, 1, 1, 1};
    ASSERT_EQ(n.size(), 8u);
    for (size_t i = 0; i < n.size(); ++i) {
        EXPECT_EQ(n[i].key, keys[i]) << i;
        EXPECT_EQ(n[i].beats, beats[i]) << i;
    }
    EXPECT_TRUE(Log::contains("'H2' not understood"));
    EXPECT_TRUE(Log::contains("'E5:x': bad length"));
    Log::clearCapture();
    Log::setEcho(true);
    EXPECT_NEAR(Synth::keyToHz(81), 880.0f, 1e-3f);

    Synth s;
    const float seconds = s.melody(Synth::notes("C5 R E5:2"), 120, {.wave = Synth::Wave::Sine});
    EXPECT_FLOAT_EQ(seconds, 2.0f);
    AudioClip m = s.build("m");
    EXPECT_EQ(m.samples()[static_cast<size_t>(0.6 * 44100)], 0.0f) << "the rest is silent";
    EXPECT_NEAR(crossingsPerSecond(m.samples(), 44100, 44100 + 22050), 2 * Synth::keyToHz(76), 12);
}

TEST(SoundPresets, EverySoundIsAudibleBoundedAndOfSaneLength) {
    for (const std::string& name : SoundPresets::names()) {
        auto clip = SoundPresets::get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->rms(), 0.02f) << name;
        EXPECT_LE(clip->peak(), 1.0f) << name;
        EXPECT_GT(clip->peak(), 0.3f) << name;
        const bool music = name.ends_with("-music");
        EXPECT_GE(clip->length(), music ? 3.0 : 0.02) << name;
        EXPECT_LE(clip->length(), music ? 12.0 : 2.0) << name;
        if (music) {
            // Loops are cut at a silent point, so the seam does not click.
            EXPECT_LT(std::fabs(clip->samples().back() - clip->samples().front()), 0.02f) << name;
        }
    }
    EXPECT_EQ(SoundPresets::get("coin"), SoundPresets::get("coin")) << "made once, shared after";
    EXPECT_EQ(SoundPresets::make("coin").samples(), SoundPresets::get("coin")->samples()) << "the same on every run";
}

TEST(SoundPresets, EffectsAreDistinctFromEachOther) {
    const std::vector<std::string>& names = SoundPresets::names();
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            const AudioClip& a = *SoundPresets::get(names[i]);
            const AudioClip& b = *SoundPresets::get(names[j]);
            EXPECT_LT(similarity(a, b), 0.6) << names[i] << " and " << names[j];
        }
}

TEST(SoundPresets, UnknownNameGivesNothing) {
    Log::setEcho(false);
    Log::startCapture();
    EXPECT_EQ(SoundPresets::get("kazoo"), nullptr);
    EXPECT_TRUE(SoundPresets::make("kazoo").empty());
    EXPECT_TRUE(Log::contains("no stock sound 'kazoo'"));
    Log::stopCapture();
    Log::clearCapture();
    Log::setEcho(true);
}

TEST(Synth, SquareAndSawAreBandLimitedAndSquaresHaveNoDcAtAnyDuty) {
    // A high square wave: a naive one folds its upper harmonics back below the fundamental, where
    // a band-limited one has next to nothing.
    for (Synth::Wave w : {Synth::Wave::Square, Synth::Wave::Saw}) {
        Synth s;
        const float hz = 2637;  // E7
        s.tone({.wave = w, .hz = hz, .seconds = 0.5f, .gain = 0.5f, .env = {0.0f, 0.0f, 1.0f, 0.0f}, .duty = 0.25f});
        const auto spectrum = testing_support::averageSpectrum(s.buffer(), 4096, 20);
        EXPECT_LT(testing_support::shareBelow(spectrum, hz * 0.8), 0.003) << int(w) << ": aliasing below the note";
    }
    for (float duty : {0.125f, 0.25f, 0.5f, 0.8f}) {
        Synth s;
        s.tone({.wave = Synth::Wave::Square,
                .hz = 441,
                .seconds = 1,
                .gain = 0.5f,
                .env = {0.0f, 0.0f, 1.0f, 0.0f},
                .duty = duty});
        double sum = 0;
        for (float x : s.buffer()) sum += x;
        EXPECT_NEAR(sum / static_cast<double>(s.buffer().size()), 0, 0.002) << duty;
    }
}

TEST(Synth, BuildAtLoudnessHitsItsLevelWithoutDcAndEndsOnSilence) {
    Synth s;
    // A low square with a lopsided duty and a sweep: a DC offset the filter must take out.
    s.tone({.wave = Synth::Wave::Square, .hz = 80, .toHz = 60, .seconds = 0.4f, .gain = 0.6f, .duty = 0.2f});
    s.tone({.wave = Synth::Wave::Sine, .hz = 30, .seconds = 0.1f, .gain = 0.4f, .env = {0.0f, 0.0f, 1.0f, 0.0f}});
    AudioClip c = s.buildAtLoudness("thud", -16);
    EXPECT_NEAR(Loudness::momentaryMax(c), -16, 0.05);
    EXPECT_LT(std::fabs(testing_support::dcOffset(c)), 0.002);
    EXPECT_GT(c.length(), s.length()) << "room for the filter to settle";
    EXPECT_EQ(c.samples().back(), 0.0f);
    EXPECT_LT(std::fabs(c.samples().front()), 0.002f);
}

// The broadcast standard's own test signals (1 kHz tones; a level in dBFS is the tone's peak) and
// the figures it requires of a meter.
TEST(Loudness, ReadsTheStandardsTestSignals) {
    auto tone = [](std::vector<float>& out, int channels, double dbfs, double seconds, double hz = 1000,
                   double phase = 0) {
        const double a = std::pow(10.0, dbfs / 20);
        const size_t n = static_cast<size_t>(seconds * 44100);
        const size_t from = out.size() / static_cast<size_t>(channels);
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                out.push_back(static_cast<float>(
                    a * std::sin(2 * std::numbers::pi * hz * static_cast<double>(from + i) / 44100 + phase)));
    };
    std::vector<float> stereo23, stereo33, mono20, gated, burst;
    tone(stereo23, 2, -23, 20);
    tone(stereo33, 2, -33, 20);
    tone(mono20, 1, -20, 20);
    EXPECT_NEAR(Loudness::integrated(stereo23, 2), -23.0, 0.1);
    EXPECT_NEAR(Loudness::integrated(stereo33, 2), -33.0, 0.1);
    EXPECT_NEAR(Loudness::integrated(mono20, 1), -23.0, 0.1) << "one channel: half the energy of two";
    EXPECT_NEAR(Loudness::momentaryMax(stereo23, 2), -23.0, 0.1);
    // The relative gate: quiet passages 20 dB down do not lower a piece's loudness.
    tone(gated, 2, -36, 10);
    tone(gated, 2, -23, 60);
    tone(gated, 2, -36, 10);
    EXPECT_NEAR(Loudness::integrated(gated, 2), -23.0, 0.1);
    // An effect of 0.2 s fills half of the 400 ms window at its loudest.
    tone(burst, 2, -23, 0.2);
    EXPECT_NEAR(Loudness::momentaryMax(burst, 2), -26.0, 0.15);
    EXPECT_EQ(Loudness::integrated(burst, 2), Loudness::kSilence) << "shorter than one gating block";

    // A tone at a quarter of the sample rate, sampled 45 degrees off its crests: the samples reach
    // -9 dB, the wave itself -6 dB.
    std::vector<float> between;
    tone(between, 1, -6.02, 1, 44100 / 4.0, std::numbers::pi / 4);
    EXPECT_NEAR(20 * std::log10(AudioClip("t", 1, between).peak()), -9.03, 0.05);
    EXPECT_NEAR(Loudness::truePeak(between, 1), -6.02, 0.4);

    for (int channels : {1, 2}) {
        EXPECT_EQ(Loudness::integrated(std::vector<float>(1000 * channels, 0.0f), channels), Loudness::kSilence);
        EXPECT_EQ(Loudness::momentaryMax({}, channels), Loudness::kSilence);
        EXPECT_EQ(Loudness::truePeak({}, channels), Loudness::kSilence);
    }
    EXPECT_EQ(Loudness::integrated(stereo23, 7), Loudness::kSilence) << "a layout the game never makes";
    EXPECT_NEAR(Loudness::gain(-26, -20), 2.0f, 0.01f);
    EXPECT_EQ(Loudness::gain(Loudness::kSilence, -20), 1.0f) << "silence is not blown up";
}
