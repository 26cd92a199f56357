/*
 * Plays one short score through two synthesisers and measures the sound instead of comparing it
 * with recordings. FluidMusic is a stream: open() gives a player that renders block after block
 * and loops. ScoreSynth renders a finished mono clip of one pass at a requested loudness. The
 * tests compare loudness in time windows that follow the score's beats, and the share of treble.
 * The FluidMusic tests need the default soundfont to be usable, which the first test checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/FluidMusic.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Score.h"
#include "platform/audio/ScoreSynth.h"
#include "support/AudioAnalysis.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Two bars at 120 a minute: a piano chord and a kick for one bar, then a bar of rest. 4 s.
Score tune(double levelDb = 0) {
    // A beat lasts 0.5 s, so the chord's three beats end at 1.5 s and the rest bar runs from 2 s
    // to 4 s; the windows measured below depend on these times. The level is applied to the whole
    // tune.
    const std::string text = "tempo 120\nlevel " + std::to_string(levelDb) +
                             "\nvoice piano program 1 velocity 100\nvoice kit drums\n"
                             "section on 1\npiano C4+E4+G4:3 R:1\nkit kick x...\n"
                             "section off 1\npiano R:4\nplay on off\n";
    std::string error;
    auto s = Score::parse(text, "tune", &error);
    EXPECT_TRUE(s) << error;
    // ASSERT cannot be used in a function that returns a value, so a failed parse is recorded
    // above and an empty score handed back.
    return s ? *s : Score{};
}

std::vector<float> play(AudioPlayer& p, size_t frames) {
    std::vector<float> out(frames * 2);
    // Renders in blocks of 1000 frames, the last one shorter, so the player has to keep its place
    // between calls. The offset is doubled because a frame is two samples.
    for (size_t at = 0; at < frames; at += 1000) p.render(out.data() + at * 2, std::min<size_t>(1000, frames - at));
    return out;
}

double loudnessOf(const std::vector<float>& stereo, double fromSeconds, double toSeconds) {
    // The time is turned into whole frames before doubling, so a window starts on a left sample
    // and the channels stay in order.
    const auto a = stereo.begin() + static_cast<long>(fromSeconds * 44100) * 2;
    const auto b = stereo.begin() + static_cast<long>(toSeconds * 44100) * 2;
    return Loudness::integrated(std::vector<float>(a, b), 2);
}

}  // namespace

TEST(FluidMusic, TellsAUsableSoundfontFromAMissingOrForeignFile) {
    std::string why;
    EXPECT_TRUE(FluidMusic::usable(FluidMusic::kDefaultSoundfont, &why)) << why;
    const std::string dir = testing_support::uniqueTempDir("cubiloom-sf");
    EXPECT_FALSE(FluidMusic::usable(dir + "/none.sf2", &why));
    EXPECT_FALSE(why.empty());
    FILE* f = std::fopen((dir + "/fake.sf2").c_str(), "wb");
    std::fputs("RIFF\x10\0\0\0WAVEfmt ", f);
    std::fclose(f);
    EXPECT_FALSE(FluidMusic::usable(dir + "/fake.sf2", &why));
    EXPECT_EQ(why, "not a SoundFont 2 file");
    std::filesystem::remove_all(dir);
}

TEST(FluidMusic, PlaysTheScoreInTimeLoopsWithoutAGapAndAppliesItsLevel) {
    const Score score = tune();
    auto music = std::make_shared<FluidMusic>(score, FluidMusic::kDefaultSoundfont);
    AudioClip clip("tune", music);
    EXPECT_EQ(clip.frameCount(), 4u * 44100u);
    EXPECT_EQ(clip.channels(), 2);

    auto player = music->open();
    const std::vector<float> out = play(*player, 6 * 44100);  // one and a half passes
    const double on = loudnessOf(out, 0, 1.4);
    EXPECT_GT(on, -40) << "the chord sounds";
    // Measured 1.5 s into the rest bar, which gives releases and reverb time to fade.
    EXPECT_LT(loudnessOf(out, 3.5, 4.0), on - 30) << "the rest bar has died away";
    // The same 1.4 s window as the first one, moved on by one pass of 4 s.
    EXPECT_NEAR(loudnessOf(out, 4.0, 5.4), on, 1.0) << "after the last frame the piece starts again";
    EXPECT_LT(std::fabs(testing_support::dcOffset(AudioClip("o", 2, out))), 0.001);

    // Another player of the same music gives the same sound; a level of +6 dB doubles it.
    auto again = music->open();
    // Exact equality: every player starts from the top with a state of its own, untouched by the
    // six seconds the first one has rendered.
    EXPECT_EQ(play(*again, 44100), std::vector<float>(out.begin(), out.begin() + 2 * 44100));
    // 6.0206 dB is 20 * log10(2), a factor of 2 in amplitude. The FluidMusic is a temporary that
    // ends with this statement, so the player has to go on without it.
    auto louder = FluidMusic(tune(6.0206), FluidMusic::kDefaultSoundfont).open();
    const std::vector<float> twice = play(*louder, 44100);
    // The stride is odd, so the samples checked alternate between left and right.
    for (size_t i = 1000; i < twice.size(); i += 997) EXPECT_NEAR(twice[i], 2 * out[i], 1e-4f) << i;
}

TEST(ScoreSynth, PlaysTheScoreAtTheLoudnessAskedForOnePassLong) {
    const Score score = tune();
    const AudioClip clip = ScoreSynth::render(score, -20);
    EXPECT_EQ(clip.frameCount(), 4u * 44100u);
    EXPECT_NEAR(Loudness::integrated(clip), -20, 0.1);
    const std::vector<float>& s = clip.samples();
    auto level = [&](double from, double to) {
        return Loudness::integrated(
            std::vector<float>(s.begin() + static_cast<long>(from * 44100), s.begin() + static_cast<long>(to * 44100)),
            1);
    };
    EXPECT_GT(level(0, 1.4), -25);
    // From half a second into the rest the synth is compared with exact silence, unlike the
    // soundfont player, which may leave a tail.
    EXPECT_EQ(level(2.5, 4.0), Loudness::kSilence) << "silent in the rest bar";
    EXPECT_LT(std::fabs(testing_support::dcOffset(clip)), 0.005);
}

// A voice's tone moves its filter down: the same notes carry far less treble, through FluidSynth
// and through our own synthesiser alike.
TEST(FluidMusic, AVoiceWithALowerToneIsDarker) {
    double fluid[2], ours[2];
    for (int i = 0; i < 2; ++i) {
        // Pass 0 has the plain tone and pass 1 the lowered one; nothing else in the score changes.
        const std::string text = std::string("tempo 120\nvoice saw program 82 tone ") + (i ? "-36" : "0") +
                                 "\nsection A 1\nsaw C4+G4+C5:4\nplay A\n";
        const auto score = Score::parse(text, "saw");
        ASSERT_TRUE(score);
        auto player = FluidMusic(*score, FluidMusic::kDefaultSoundfont).open();
        const std::vector<float> stereo = play(*player, 44100);
        std::vector<float> mono(44100);
        for (size_t k = 0; k < mono.size(); ++k) mono[k] = 0.5f * (stereo[2 * k] + stereo[2 * k + 1]);
        // One minus the share of energy below 2000 Hz is the share above it, the treble.
        fluid[i] = 1 - testing_support::shareBelow(testing_support::averageSpectrum(mono), 2000);
        ours[i] = 1 - testing_support::shareBelow(
                          testing_support::averageSpectrum(ScoreSynth::render(*score, -20).samples()), 2000);
    }
    // Makes sure the plain voice has treble to lose before the ratio is judged.
    EXPECT_GT(fluid[0], 0.01);
    EXPECT_LT(fluid[1], fluid[0] / 4);
    EXPECT_LT(ours[1], ours[0] / 4);
}
