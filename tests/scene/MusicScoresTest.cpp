#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/FluidMusic.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/Score.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"
#include "scene/GameSounds.h"

using engine::Score;

namespace {

Score scoreOf(const std::string& track) {
    const auto text = engine::TextAssets::read(scene::musicScoreFile(track));
    if (!text) return {};
    return Score::parse(*text, track).value_or(Score{});
}

// A tune as steps from one note to the next: the interval in semitones and the time between the
// two starts (in twelfths of a beat, so sixteenths and triplets both count). Of a chord the top note counts. Equal runs
// of steps are the same phrase whatever the key.
using Steps = std::vector<std::pair<int, long>>;
Steps tuneSteps(const Score& s, int voice) {
    std::map<long, int> top;  // start -> highest key
    for (const Score::Note& n : s.notes)
        if (n.voice == voice) {
            const long at = std::lround(n.beat * 12);
            top[at] = std::max(top.count(at) ? top[at] : 0, n.key);
        }
    Steps out;
    for (auto a = top.begin(), b = std::next(top.begin()); !top.empty() && b != top.end(); ++a, ++b)
        out.emplace_back(b->second - a->second, b->first - a->first);
    return out;
}

// Whether `a` and `b` have a run of `length` equal steps in common.
bool sharePhrase(const Steps& a, const Steps& b, size_t length) {
    if (a.size() < length || b.size() < length) return false;
    std::set<Steps> runs;
    for (size_t i = 0; i + length <= a.size(); ++i) runs.emplace(a.begin() + i, a.begin() + i + length);
    for (size_t i = 0; i + length <= b.size(); ++i)
        if (runs.count(Steps(b.begin() + i, b.begin() + i + length))) return true;
    return false;
}

// The bar the drums play most often: each hit as (key, step in the bar in sixteenths).
std::set<std::pair<int, long>> mainGroove(const Score& s) {
    std::map<long, std::set<std::pair<int, long>>> bars;
    for (const Score::Note& n : s.notes)
        if (s.voices[n.voice].drums) {
            const long step = std::lround(n.beat * 4), perBar = 4L * s.beatsPerBar;
            bars[step / perBar].emplace(n.key, step % perBar);
        }
    std::map<std::set<std::pair<int, long>>, int> count;
    for (const auto& [bar, hits] : bars) ++count[hits];
    std::set<std::pair<int, long>> most;
    int best = 0;
    for (const auto& [hits, n] : count)
        if (n > best) best = n, most = hits;
    return most;
}

// Eight notes in a row with the same intervals and rhythm are one melody, not a chance likeness.
constexpr size_t kPhrase = 7;

}  // namespace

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
    EXPECT_NEAR(engine::Loudness::integrated(made), scene::kMusicLoudness, 0.1);
    // The line is written once a run; an earlier test of this process may have written it.
    size_t lines = 0;
    for (const std::string& l : engine::Log::captured())
        lines += l.find("no soundfont at '/nonexistent/GM.sf2'") != std::string::npos;
    EXPECT_LE(lines, 1u);
    engine::Log::clearCapture();
}

// Each track is its own music: no tune of one is another's moved to a new key, and no two share
// a beat. The tune is the first voice of a score.
TEST(MusicScores, NoTwoTracksShareATuneUpToKeyOrADrumGroove) {
    std::vector<std::string> names;
    std::vector<Steps> tunes;
    std::vector<std::set<std::pair<int, long>>> grooves;
    for (const std::string& track : scene::musicTracks()) {
        const Score s = scoreOf(track);
        ASSERT_FALSE(s.voices.empty()) << track;
        ASSERT_FALSE(s.voices[0].drums) << track << " begins with the drums";
        names.push_back(track);
        tunes.push_back(tuneSteps(s, 0));
        grooves.push_back(mainGroove(s));
        EXPECT_GT(tunes.back().size(), 2 * kPhrase) << track;
        EXPECT_FALSE(grooves.back().empty()) << track << " has no drums";
    }
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(sharePhrase(tunes[i], tunes[j], kPhrase)) << names[i] << " and " << names[j];
            EXPECT_NE(grooves[i], grooves[j]) << names[i] << " and " << names[j];
        }
}

// The likeness checks above see a tune moved to another key, and a beat played at another tempo.
TEST(MusicScores, ATransposedTuneAndARetimedGrooveAreFound) {
    Score a = scoreOf("levelMusic01");
    ASSERT_FALSE(a.notes.empty());
    Score moved = a;
    moved.tempo = 150;
    for (Score::Note& n : moved.notes)
        if (n.voice == 0) n.key += 5;
    EXPECT_TRUE(sharePhrase(tuneSteps(a, 0), tuneSteps(moved, 0), kPhrase));
    EXPECT_EQ(mainGroove(a), mainGroove(moved));

    // One note in four moved by a semitone breaks the likeness.
    Score changed = a;
    int seen = 0;
    for (Score::Note& n : changed.notes)
        if (n.voice == 0 && ++seen % 4 == 0) n.key += 1;
    EXPECT_FALSE(sharePhrase(tuneSteps(a, 0), tuneSteps(changed, 0), kPhrase));
}
