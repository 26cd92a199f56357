#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/Mixer.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> constant(size_t frames, float value, int channels = 1, float right = 0) {
    std::vector<float> s;
    for (size_t i = 0; i < frames; ++i) {
        s.push_back(value);
        if (channels == 2) s.push_back(right);
    }
    return std::make_shared<const AudioClip>("c", channels, std::move(s));
}

std::vector<Mixer::Report> sync(Mixer& m, const std::vector<Mixer::Request>& r) {
    std::vector<Mixer::Report> out;
    m.sync(r, out);
    return out;
}

std::vector<float> mix(Mixer& m, size_t frames) {
    std::vector<float> out(frames * 2, 99.0f);
    m.mix(out.data(), frames);
    return out;
}

}  // namespace

TEST(Mixer, MonoGoesToBothChannelsStereoKeepsThemApartAtTheSourceVolume) {
    Mixer m;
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
    auto r = sync(m, {{1, 1, clip, 1, false}});
    EXPECT_TRUE(r[0].ended);

    Mixer l;
    sync(l, {{1, 1, clip, 1, true}});
    out = mix(l, 7);
    const float looped[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i * 2], looped[i]) << i;
    r = sync(l, {{1, 1, clip, 1, true}});
    EXPECT_FALSE(r[0].ended);
    EXPECT_EQ(r[0].frame, 1u);
}

TEST(Mixer, SumIsClippedToFullScale) {
    Mixer m;
    sync(m, {{1, 1, constant(10, 0.8f), 1, false}, {2, 1, constant(10, 0.8f), 1, false}});
    auto out = mix(m, 4);
    for (float s : out) EXPECT_EQ(s, 1.0f);
}

TEST(Mixer, NewSerialRestartsMissingIdStopsVolumeChangeRamps) {
    Mixer m;
    auto clip = constant(1000, 1.0f);
    sync(m, {{7, 1, clip, 1, false}});
    m.advance(300);
    EXPECT_EQ(sync(m, {{7, 1, clip, 1, false}})[0].frame, 300u) << "same serial continues";
    EXPECT_EQ(sync(m, {{7, 2, clip, 1, false}})[0].frame, 0u) << "a new serial starts over";

    mix(m, 4);
    sync(m, {{7, 2, clip, 0.0f, false}});
    auto out = mix(m, 4);
    EXPECT_FLOAT_EQ(out[0], 1.0f) << "a volume change ramps over one buffer";
    EXPECT_GT(out[2], out[4]);
    EXPECT_GT(out[4], out[6]);
    out = mix(m, 4);
    EXPECT_EQ(out[0], 0.0f);

    sync(m, {});
    EXPECT_EQ(m.voiceCount(), 0u);
    out = mix(m, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f) << "the buffer is cleared when nothing plays";
}

TEST(Mixer, EmptyClipEndsAtOnce) {
    Mixer m;
    auto r = sync(m, {{1, 1, std::make_shared<const AudioClip>("e", 1, std::vector<float>{}), 1, true}});
    EXPECT_TRUE(r[0].ended);
    auto out = mix(m, 4);
    for (float s : out) EXPECT_EQ(s, 0.0f);
}
