/*
 * Drives the Mixer by hand, without a world: sync hands it the whole list of wanted voices and
 * returns a report for them, then mix renders stereo frames or advance moves the positions without
 * rendering. A voice is known by its id and serial: a kept pair goes on, a new serial restarts,
 * and an id left out of the list stops. Positions and ends are read from the next sync's reports,
 * so the order sync, mix, sync recurs throughout. Samples are interleaved, which is why frame i is
 * read at out[i * 2] for the left channel and one further for the right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"

using namespace engine;

namespace {

// With two channels each frame holds `value` on the left and `right` on the right; with one
// channel `right` is ignored.
std::shared_ptr<const AudioClip> constant(size_t frames, float value, int channels = 1, float right = 0) {
    std::vector<float> s;
    for (size_t i = 0; i < frames; ++i) {
        s.push_back(value);
        if (channels == 2) s.push_back(right);
    }
    return std::make_shared<const AudioClip>("c", channels, std::move(s));
}

// Replaces the playing list and returns the reports in the order of the requests. The fields of a
// request are id, serial, clip, volume and loop.
std::vector<Mixer::Report> sync(Mixer& m, const std::vector<Mixer::Request>& r) {
    std::vector<Mixer::Report> out;
    m.sync(r, out);
    return out;
}

std::vector<float> mix(Mixer& m, size_t frames) {
    // Filled with a value no test expects, so that a sample mix leaves unwritten shows up instead
    // of passing as silence.
    std::vector<float> out(frames * 2, 99.0f);
    m.mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, MonoGoesToBothChannelsStereoKeepsThemApartAtTheSourceVolume) {
    Mixer m;
    // Voice 1 gives 0.5 * 0.5 = 0.25 on both sides. Voice 2 adds 0.2 on the left and -0.4 on the
    // right, so the sums are 0.45 and -0.15.
    sync(m, {{1, 1, constant(100, 0.5f), 0.5f, false}, {2, 1, constant(100, 0.2f, 2, -0.4f), 1.0f, false}});
    auto out = mix(m, 10);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_FLOAT_EQ(out[i * 2], 0.25f + 0.2f);
        EXPECT_FLOAT_EQ(out[i * 2 + 1], 0.25f - 0.4f);
    }
}

TEST(Mixer, OneShotEndsWithSilenceAfterItLoopWraps) {
    Mixer m;
    std::vector<float> ramp{0.1f, 0.2f, 0.3f};
    auto clip = std::make_shared<const AudioClip>("r", 1, ramp);
    sync(m, {{1, 1, clip, 1, false}});
    auto out = mix(m, 5);
    const float oneShot[] = {0.1f, 0.2f, 0.3f, 0, 0};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(out[i * 2], oneShot[i]) << i;
    // The end is not returned by mix; the caller learns of it from the report of the following
    // sync.
    auto r = sync(m, {{1, 1, clip, 1, false}});
    EXPECT_TRUE(r[0].ended);

    Mixer l;
    sync(l, {{1, 1, clip, 1, true}});
    out = mix(l, 7);
    const float looped[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i * 2], looped[i]) << i;
    r = sync(l, {{1, 1, clip, 1, true}});
    EXPECT_FALSE(r[0].ended);
    // Seven frames through a clip of three leave the position at 7 mod 3 = 1.
    EXPECT_EQ(r[0].frame, 1u);
}

TEST(Mixer, LoudSumsAreTurnedDownBelowFullScaleAndTheGainComesBackSmoothly) {
    Mixer m;
    sync(m, {{1, 1, constant(2000, 0.8f), 1, false}, {2, 1, constant(2000, 0.8f), 1, false}});
    auto loud = mix(m, 2000);  // 1.6 summed
    for (float s : loud) {
        EXPECT_LE(s, Mixer::kLimit + 1e-6f);
        // The lower bound matters as much as the upper one: the gain has to suit the very first
        // sample and then hold steady.
        EXPECT_GE(s, Mixer::kLimit - 1e-4f) << "held at the limit, not squashed below it";
    }
    // A quiet voice after the loud ones: turned down at first, then back to its own level with no
    // step on the way.
    sync(m, {{3, 1, constant(44100, 0.3f), 1, false}});
    auto quiet = mix(m, 44100);
    // The gain left over from the loud part is about kLimit / 1.6, so the first quiet sample lies
    // well under its own level of 0.3.
    EXPECT_LT(quiet[0], 0.3f * 0.6f);
    float step = 0;
    // Left samples of neighbouring frames are compared. A gain that snapped back would show as a
    // step of more than 0.1.
    for (size_t i = 1; i < 44100; ++i) step = std::max(step, std::fabs(quiet[i * 2] - quiet[(i - 1) * 2]));
    EXPECT_LT(step, 0.001f);
    EXPECT_FLOAT_EQ(quiet.back(), 0.3f) << "a quiet sum passes unchanged";
}

TEST(Mixer, NewSerialRestartsMissingIdStopsVolumeChangeRamps) {
    Mixer m;
    auto clip = constant(1000, 0.4f);
    sync(m, {{7, 1, clip, 1, false}});
    m.advance(300);
    EXPECT_EQ(sync(m, {{7, 1, clip, 1, false}})[0].frame, 300u) << "same serial continues";
    // Same id and clip, so the serial alone tells the mixer that the sound was played again.
    EXPECT_EQ(sync(m, {{7, 2, clip, 1, false}})[0].frame, 0u) << "a new serial starts over";

    mix(m, Mixer::kFadeFrames);  // the voice played before fades out under the new one
    sync(m, {{7, 2, clip, 0.0f, false}});
    // Four frames are the whole buffer the ramp is spread over: the first is still at the old
    // volume, the next ones fall, and the following buffer is at 0.
    auto out = mix(m, 4);
    EXPECT_FLOAT_EQ(out[0], 0.4f) << "a volume change ramps over one buffer";
    EXPECT_GT(out[2], out[4]);
    EXPECT_GT(out[4], out[6]);
    out = mix(m, 4);
    EXPECT_EQ(out[0], 0.0f);

    sync(m, {});
    EXPECT_EQ(m.voiceCount(), 0u);
    // Lets a full fade length pass, so the buffer checked next holds no remainder of the dropped
    // voice.
    mix(m, Mixer::kFadeFrames);
    out = mix(m, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f) << "the buffer is cleared when nothing plays";
}

TEST(Mixer, AVoiceStoppedOrPlayedAgainFadesOutInsteadOfBeingCut) {
    // A rising ramp, so a restart from the top would jump from the middle of it to nothing.
    std::vector<float> ramp(4000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 5000.0f;
    auto clip = std::make_shared<const AudioClip>("ramp", 1, ramp);
    // Joins the two buffers before measuring, so a jump on the border between them counts too.
    // Steps of two keep to the left channel.
    auto largestStep = [](const std::vector<float>& a, const std::vector<float>& b) {
        std::vector<float> joined = a;
        joined.insert(joined.end(), b.begin(), b.end());
        float most = 0;
        for (size_t i = 2; i < joined.size(); i += 2) most = std::max(most, std::fabs(joined[i] - joined[i - 2]));
        return most;
    };
    const float fadeStep = 0.6f / Mixer::kFadeFrames;  // the fade's own slope from the level reached

    struct Change {
        const char* what;
        std::function<void(Mixer&)> apply;
    };
    // Four ways for a voice to lose its place. Each runs between two mixes of a fresh mixer, so
    // none inherits another's fade.
    const Change changes[] = {
        {"dropped from the playing list", [](Mixer& m) { sync(m, {}); }},
        {"stopped by id", [](Mixer& m) { m.stop(1); }},
        {"cleared with its scene", [](Mixer& m) { m.clear(); }},
        {"played again from the start",
         [&](Mixer& m) {
             sync(m, {{1, 2, clip, 1, false}});
         }},
    };
    for (const Change& c : changes) {
        Mixer m;
        sync(m, {{1, 1, clip, 1, false}});
        // Frame 2999 of the ramp is 2999 / 5000, nearly 0.6; a hard cut here would be a step of
        // that size.
        auto before = mix(m, 3000);  // ends at 0.6
        c.apply(m);
        auto after = mix(m, Mixer::kFadeFrames + 100);
        // The extra 0.001 makes room for the ramp's own rise of 1 / 5000 a frame and for rounding.
        EXPECT_LT(largestStep(before, after), fadeStep + 1e-3f) << c.what;
        // The restarted voice is left out because its new pass is still sounding at the end of the
        // buffer.
        if (std::string(c.what) != "played again from the start")
            EXPECT_EQ(after.back(), 0.0f) << c.what << ": silent once faded";
    }

    // Without a device nothing is heard, so a stopped voice just goes.
    Mixer silent;
    sync(silent, {{1, 1, clip, 1, false}});
    // Moved on by advance alone, so the stopped voice must leave no fade behind for the mix below.
    silent.advance(100);
    sync(silent, {});
    silent.advance(1);
    auto out = mix(silent, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f);
}

namespace {

// A stream whose samples tell the frame they came from, and which counts its players.
struct CountingStream : AudioStream {
    // Mutable because open() is const and still has to count.
    mutable int opened = 0;
    size_t frameCount() const override { return 100; }
    std::unique_ptr<AudioPlayer> open() const override {
        ++opened;
        struct Player : AudioPlayer {
            size_t at = 0;
            void render(float* out, size_t frames) override {
                // The player wraps by itself after frame 99, matching frameCount(). Frame 149
                // therefore carries 49 / 200 = 0.245.
                for (size_t i = 0; i < frames; ++i, at = (at + 1) % 100) {
                    out[i * 2] = static_cast<float>(at) / 200.0f;
                    out[i * 2 + 1] = -static_cast<float>(at) / 200.0f;
                }
            }
        };
        return std::make_unique<Player>();
    }
};

}  // namespace

TEST(Mixer, AStreamIsMadeByAPlayerOnlyWhereItIsHeard) {
    auto stream = std::make_shared<CountingStream>();
    auto clip = std::make_shared<const AudioClip>("stream", stream);
    EXPECT_EQ(clip->frameCount(), 100u);
    EXPECT_EQ(clip->channels(), 2);

    Mixer silent;
    EXPECT_EQ(sync(silent, {{1, 1, clip, 1, true}})[0].frame, 0u);
    // 250 frames are two passes of 100 and 50 frames more.
    silent.advance(250);
    EXPECT_EQ(sync(silent, {{1, 1, clip, 1, true}})[0].frame, 50u) << "the position loops without a player";
    EXPECT_EQ(stream->opened, 0) << "nothing heard, nothing made";

    Mixer heard;
    sync(heard, {{1, 1, clip, 1, true}});
    // The sync alone opened nothing, as the silent mixer showed, so the player is made here, on
    // the first mix.
    auto out = mix(heard, 150);
    EXPECT_EQ(stream->opened, 1);
    EXPECT_FLOAT_EQ(out[99 * 2], 99 / 200.0f);
    EXPECT_FLOAT_EQ(out[99 * 2 + 1], -99 / 200.0f);
    EXPECT_FLOAT_EQ(out[149 * 2], 49 / 200.0f) << "the player goes on from the top";
    EXPECT_EQ(sync(heard, {{1, 1, clip, 1, true}})[0].frame, 50u);

    // A device back end opens players on the caller's thread, in sync, not on the audio thread.
    stream->opened = 0;
    Mixer device;
    device.setOpensPlayers(true);
    sync(device, {{1, 1, clip, 1, true}});
    EXPECT_EQ(stream->opened, 1);
    mix(device, 10);
    sync(device, {{1, 1, clip, 1, true}});
    EXPECT_EQ(stream->opened, 1) << "a voice that goes on keeps its player";
    sync(device, {{1, 2, clip, 1, true}});
    EXPECT_EQ(stream->opened, 2) << "played again: a new player from the top, the old one fades out";
}

TEST(Mixer, EmptyClipEndsAtOnce) {
    Mixer m;
    // Looping is asked for on purpose: a clip of no frames has nowhere to wrap to, so it has to
    // report its end at the first sync instead of looping forever.
    auto r = sync(m, {{1, 1, std::make_shared<const AudioClip>("e", 1, std::vector<float>{}), 1, true}});
    EXPECT_TRUE(r[0].ended);
    auto out = mix(m, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f);
}
