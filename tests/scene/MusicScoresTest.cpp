#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/audio/FluidMusic.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Score.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"
#include "scene/GameSounds.h"

using engine::Score;

TEST(MusicScores, EveryTrackIsAPieceOfItsOwnOfAtLeast45SecondsInWhichEveryVoicePlays) {
    std::set<std::string> files;
    for (const std::string& track : scene::musicTracks()) {
        const std::string file = scene::musicScoreFile(track);
        EXPECT_TRUE(files.insert(file).second) << track << " shares " << file;
        const auto text = engine::TextAssets::read(file);
        ASSERT_TRUE(text) << file;
        std::string error;
        const auto score = Score::parse(*text, track, &error);
        ASSERT_TRUE(score) << error;
        EXPECT_GE(score->seconds(), 45.0) << track << " before it loops";
        EXPECT_GE(score->voices.size(), 4u) << track;
        std::set<int> playing;
        for (const Score::Note& n : score->notes) playing.insert(n.voice);
        for (size_t v = 0; v < score->voices.size(); ++v)
            EXPECT_TRUE(playing.count(static_cast<int>(v)))
                << track << ": voice '" << score->voices[v].name << "' is silent";
    }
    EXPECT_EQ(files.size(), 11u);
    EXPECT_TRUE(scene::musicScoreFile("coinPickup").empty());
}

TEST(MusicScores, WithoutASoundfontATrackIsSynthesisedAtTheMusicLevel) {
    const auto text = engine::TextAssets::read(scene::musicScoreFile("menuMusic"));
    ASSERT_TRUE(text);
    const auto score = Score::parse(*text, "menuMusic");
    ASSERT_TRUE(score);

    const engine::AudioClip streamed = scene::musicClip(*score, engine::FluidMusic::kDefaultSoundfont);
    EXPECT_TRUE(streamed.stream());
    EXPECT_NEAR(streamed.length(), score->seconds(), 1e-3);

    engine::Log::setEcho(false);
    engine::Log::startCapture();
    const engine::AudioClip made = scene::musicClip(*score, "/nonexistent/GM.sf2");
    engine::Log::stopCapture();
    engine::Log::setEcho(true);
    EXPECT_FALSE(made.stream());
    EXPECT_NEAR(made.length(), score->seconds(), 1e-3);
    EXPECT_NEAR(engine::Loudness::measure(made), scene::kMusicLoudness, 0.1);
    // The line is written once a run; an earlier test of this process may have written it.
    size_t lines = 0;
    for (const std::string& l : engine::Log::captured())
        lines += l.find("no soundfont at '/nonexistent/GM.sf2'") != std::string::npos;
    EXPECT_LE(lines, 1u);
    engine::Log::clearCapture();
}
