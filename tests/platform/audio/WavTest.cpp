#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>

#include <unistd.h>

#include "platform/audio/Wav.h"

using namespace engine;

namespace {

// Every 16-bit value a PCM file can hold, as the reader gives it back.
AudioClip allPcmValues(int channels) {
    std::vector<float> s;
    for (int v = -32768; v <= 32767; v += 7) s.push_back(static_cast<float>(v) / 32768.0f);
    s.push_back(32767.0f / 32768.0f);
    if (s.size() % 2) s.push_back(-1.0f);
    return AudioClip("all", channels, s);
}

void set16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

TEST(Wav, Pcm16RoundTripIsExactForSamplesAndBytes) {
    for (int channels : {1, 2}) {
        AudioClip clip = allPcmValues(channels);
        auto bytes = Wav::encode(clip, Wav::Encoding::Pcm16);
        EXPECT_EQ(bytes.size(), 44 + clip.samples().size() * 2);
        auto back = Wav::decode(bytes, "back");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->channels(), channels);
        EXPECT_EQ(back->frameCount(), clip.frameCount());
        EXPECT_EQ(back->samples(), clip.samples());
        EXPECT_EQ(back->name(), "back");
        EXPECT_EQ(Wav::encode(*back, Wav::Encoding::Pcm16), bytes);
    }
}

TEST(Wav, Float32RoundTripIsBitExactAndPcmClipsOutOfRange) {
    AudioClip odd("odd", 1, {0.0f, -0.0f, 1e-30f, 0.123456789f, -1.0f, 1.0f, 1.5f, -2.0f, 3.0f});
    auto back = Wav::decode(Wav::encode(odd, Wav::Encoding::Float32), "f");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->samples().size(), odd.samples().size());
    for (size_t i = 0; i < odd.samples().size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(back->samples()[i]), std::bit_cast<uint32_t>(odd.samples()[i]));

    auto pcm = Wav::decode(Wav::encode(odd, Wav::Encoding::Pcm16), "p");
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples()[6], 32767.0f / 32768.0f);
    EXPECT_EQ(pcm->samples()[7], -1.0f);
}

TEST(Wav, OddLengthDataIsPaddedAndExtraChunksAreSkipped) {
    // One 16-bit mono sample is two bytes; a stereo float file has even sizes. Make an odd-sized
    // unknown chunk before the data to check the pad byte is honoured.
    AudioClip clip("c", 1, {0.5f, -0.25f});
    auto bytes = Wav::encode(clip);
    std::vector<uint8_t> withList(bytes.begin(), bytes.begin() + 36);
    const uint8_t list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    withList.insert(withList.end(), std::begin(list), std::end(list));
    withList.insert(withList.end(), bytes.begin() + 36, bytes.end());
    set32(withList, 4, static_cast<uint32_t>(withList.size() - 8));
    auto back = Wav::decode(withList, "c");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples(), clip.samples());
}

TEST(Wav, EveryTruncationIsRejected) {
    auto bytes = Wav::encode(AudioClip("c", 2, {0.1f, 0.2f, 0.3f, 0.4f}), Wav::Encoding::Float32);
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string why;
        EXPECT_FALSE(Wav::decode(std::span(bytes.data(), n), "t", &why)) << n << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

TEST(Wav, MalformedHeadersAreRejectedWithAReason) {
    const auto good = Wav::encode(AudioClip("c", 1, {0.1f, 0.2f, 0.3f, 0.4f}), Wav::Encoding::Float32);
    ASSERT_TRUE(Wav::decode(good, "c"));
    const struct {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        const char* reason;
    } cases[] = {
        {"not RIFF", [](auto& b) { b[0] = 'X'; }, "RIFF"},
        {"RIFF size beyond the file", [](auto& b) { set32(b, 4, 0xFFFFFFFFu); }, "truncated"},
        {"chunk size beyond the file", [](auto& b) { set32(b, 40, 0xFFFFFFF0u); }, "past the end"},
        {"8-bit samples",
         [](auto& b) {
             set16(b, 20, 1);
             set16(b, 34, 8);
         },
         "sample format"},
        {"compressed format", [](auto& b) { set16(b, 20, 2); }, "sample format"},
        {"three channels", [](auto& b) { set16(b, 22, 3); }, "channel"},
        {"no channels", [](auto& b) { set16(b, 22, 0); }, "channel"},
        {"48 kHz", [](auto& b) { set32(b, 24, 48000); }, "44100"},
        {"block size wrong", [](auto& b) { set16(b, 32, 3); }, "inconsistent"},
        {"byte rate wrong", [](auto& b) { set32(b, 28, 1); }, "inconsistent"},
        {"short format chunk", [](auto& b) { set32(b, 16, 8); }, "too short"},
        {"data before format", [](auto& b) { std::memcpy(&b[12], "data", 4); }, "before format"},
        {"no data chunk", [](auto& b) { std::memcpy(&b[36], "junk", 4); }, "no data"},
        {"partial sample frame", [](auto& b) { set32(b, 40, 6); }, "whole sample"},
        {"not-a-number sample",
         [](auto& b) { set32(b, 44, std::bit_cast<uint32_t>(std::numeric_limits<float>::quiet_NaN())); }, "finite"},
    };
    for (const auto& c : cases) {
        auto bad = good;
        c.damage(bad);
        std::string why;
        EXPECT_FALSE(Wav::decode(bad, "x", &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(Wav, RandomBytesAndFlippedBytesNeverCrash) {
    std::mt19937 rng(7);
    const auto good = Wav::encode(AudioClip("c", 2, std::vector<float>(64, 0.25f)));
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> b = good;
        if (round % 2) {
            b.resize(rng() % 200);
            for (auto& x : b) x = static_cast<uint8_t>(rng());
            if (b.size() >= 12 && round % 4 == 1) {
                std::memcpy(b.data(), "RIFF", 4);
                std::memcpy(b.data() + 8, "WAVE", 4);
            }
        } else {
            for (int k = 0; k < 3; ++k) b[rng() % b.size()] = static_cast<uint8_t>(rng());
        }
        if (auto clip = Wav::decode(b, "r")) {
            ++accepted;
            EXPECT_LE(clip->samples().size() * 2, b.size());
        }
    }
    EXPECT_GT(accepted, 0) << "byte flips in sample data still read";
}

TEST(Wav, SaveAndLoadFiles) {
    const auto dir = std::filesystem::temp_directory_path() / ("cubiloom-wav-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    AudioClip clip = allPcmValues(2);
    const std::string path = (dir / "tune.wav").string();
    ASSERT_TRUE(Wav::save(clip, path));
    auto back = Wav::load(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), "tune");
    EXPECT_EQ(back->samples(), clip.samples());
    EXPECT_FALSE(Wav::load((dir / "missing.wav").string()));
    std::filesystem::remove_all(dir);
}
