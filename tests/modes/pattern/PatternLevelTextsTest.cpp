// The 610 level texts shipped in content/pattern: their form, the pictures they draw, the
// difficulty of each phase, and that each can be cleared in its board's time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "PatternWalk.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"
#include "scene/PatternBoards.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// A human's pace the texts are made for: a hop, and a colour picked on the way.
constexpr float kSecondsPerHop = 0.5f;
constexpr float kSecondsPerColourChange = 0.25f;

struct Board {
    std::string name;
    int phase;  // 0 the start board
    int columns, rows;
};

// Yields the start board, then every size of kPatternGridSizes once for each of three phases. With
// 20 sizes that makes 1 + 3 * 20 = 61 boards, the count asserted below.
std::vector<Board> Boards() {
    std::vector<Board> out{{std::string(scene::kPatternStartBoard), 0, 3, 3}};
    for (int phase = 1; phase <= 3; ++phase)
        for (const PatternGridSize& s : kPatternGridSizes)
            out.push_back({scene::patternBoardName(phase, s.columns, s.rows), phase, s.columns, s.rows});
    return out;
}

// Cuts at each comma and keeps empty pieces, so the result always has one more entry than the text
// has commas: "r,,s" gives "r", "" and "s", "r," gives "r" and "", and an empty text gives one
// empty entry.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        out.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return out;
        from = comma + 1;
    }
}

// What one text adds to its phase's averages. Only colour cubes count towards fill, so coins, the
// start cell and empty cells lower it.
struct Stats {
    int colours = 0;
    float fill = 0;
};

TEST(PatternLevelTexts, EveryTextIsAWellFormedSolvablePicture) {
    const std::vector<Board> boards = Boards();
    ASSERT_EQ(boards.size(), 61u);
    std::map<int, std::vector<Stats>> byPhase;
    int texts = 0;
    for (const Board& b : boards) {
        for (int k = 1; k <= 10; ++k) {
            const std::string path = scene::patternLevelTextPath(b.name, k);
            SCOPED_TRACE(path);
            const TextAssetRef text = scene::patternLevelText(b.name, k);
            ASSERT_TRUE(text) << "present and within the cap";
            ++texts;
            // Split does not trim, so the "b" of "r, b" would come out as " b", which is not a
            // valid token.
            EXPECT_EQ(text->find_first_of(" \t\r\n\v\f"), std::string::npos) << "no blanks or line breaks";

            std::vector<std::string> tokens = Split(*text);
            const size_t cells = static_cast<size_t>(b.columns * b.rows);
            // Only one empty tail is dropped: a 3 x 3 text ending in two commas splits into 11
            // entries, not 10, and fails the count below.
            if (tokens.size() == cells + 1 && tokens.back().empty()) tokens.pop_back();  // a trailing comma
            // Asserted rather than expected, because the mirror check and WalkOf index the tokens
            // by cell and would read past the end of a short list.
            ASSERT_EQ(tokens.size(), cells);

            int starts = 0, cubes = 0;
            std::set<std::string> colours;
            for (const std::string& t : tokens) {
                EXPECT_TRUE(t == "s" || t == "c" || t == "x" || pattern_test::IsColourToken(t))
                    << "token '" << t << "'";
                starts += t == "s";
                if (pattern_test::IsColourToken(t)) ++cubes, colours.insert(t);
            }
            // Together with the mirror check this puts the start in the middle column, as an "s"
            // anywhere else would need a twin.
            EXPECT_EQ(starts, 1);
            EXPECT_GE(cubes, 1);

            // A picture: every row reads the same from either side.
            for (int r = 0; r < b.rows; ++r)
                for (int c = 0; c < b.columns / 2; ++c)
                    EXPECT_EQ(tokens[static_cast<size_t>(r * b.columns + c)],
                              tokens[static_cast<size_t>(r * b.columns + b.columns - 1 - c)])
                        << "row " << r << " is not mirrored";

            // Cleared in time even once the score is past 99, when no board has a time factor.
            const pattern_test::Walk walk = pattern_test::WalkOf(tokens, b.columns, b.rows);
            // Without an "s" the walk comes back at once with 0 hops, which would pass the time
            // limit below, so completeness is settled first.
            ASSERT_TRUE(walk.complete);
            // WalkOf counts the first colour picked as a change too. For example, 10 hops with 2
            // colour picks take 10 * 0.5 + 2 * 0.25 = 5.5 s, which fits a board of 6 cubes at one
            // second a cube.
            EXPECT_LE(static_cast<float>(walk.hops) * kSecondsPerHop +
                          static_cast<float>(walk.colourChanges) * kSecondsPerColourChange,
                      static_cast<float>(cubes))
                << walk.hops << " hops, " << walk.colourChanges << " colour changes for " << cubes << " s";

            byPhase[b.phase].push_back(
                {static_cast<int>(colours.size()), static_cast<float>(cubes) / static_cast<float>(cells)});
        }
    }
    EXPECT_EQ(texts, 610);

    // Difficulty rises by phase: more colours, fuller boards; phase 3 reaches all eight colours.
    const int maxColours[] = {2, 3, 5, 8};
    float lastColours = 0, lastFill = 0;
    for (int phase = 0; phase <= 3; ++phase) {
        const std::vector<Stats>& s = byPhase[phase];
        int most = 0;
        float colours = 0, fill = 0;
        for (const Stats& st : s) {
            most = std::max(most, st.colours);
            colours += static_cast<float>(st.colours);
            fill += st.fill;
        }
        colours /= static_cast<float>(s.size());
        fill /= static_cast<float>(s.size());
        // The limit holds for the most colourful single text of the phase, while the checks below
        // compare averages.
        EXPECT_LE(most, maxColours[phase]) << "phase " << phase;
        EXPECT_GT(colours, lastColours) << "phase " << phase << " has no more colours than the one before";
        // The start board's fill is left out of the comparison; the first pair compared is phase 2
        // against phase 1.
        if (phase > 1) EXPECT_GT(fill, lastFill) << "phase " << phase << " is no fuller than the one before";
        if (phase == 3) EXPECT_EQ(most, 8);
        lastColours = colours;
        lastFill = fill;
    }
}

TEST(PatternLevelTexts, ATextOverTheCapIsRefusedUnreadWithALogLine) {
    const std::string root = testing_support::uniqueTempDir("cubiloom-huge-level-text");
    const std::string board = "pattern3_9_11";
    std::filesystem::create_directories(root + "/pattern/" + board);
    auto write = [&](int text, size_t bytes) {
        std::ofstream f(root + "/" + scene::patternLevelTextPath(board, text), std::ios::binary);
        const std::string chunk = [] {
            std::string c;
            while (c.size() < (1u << 20)) c += "r,";
            return c;
        }();
        for (size_t left = bytes; left > 0;) {
            const size_t n = std::min(left, chunk.size());
            f.write(chunk.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    };
    write(1, 60u << 20);
    // These "r," pairs make far more tokens than the board's 99 cells, yet the text is expected to
    // load: the loader judges size alone, and a text of exactly the cap is still accepted.
    write(2, PatternGridScript::kMaxLevelTextBytes);
    write(3, PatternGridScript::kMaxLevelTextBytes + 1);

    // In a child of its own, so its memory is measured apart from this process.
    const testing_support::ChildReport r = testing_support::runInChild([&](testing_support::Report& rep) {
        engine::TextAssets::setRoot(root);
        engine::Log::setEcho(false);
        engine::Log::startCapture();
        const long before = testing_support::memoryKiB("VmRSS");
        const TextAssetRef huge = scene::patternLevelText(board, 1);
        // VmHWM is the peak, so a buffer allocated for the text and freed again before this line
        // still counts; a second VmRSS reading would miss it.
        rep.set("grewKiB", testing_support::memoryKiB("VmHWM") - before);
        rep.set("huge", huge ? 1 : 0);
        rep.set("logged", engine::Log::contains("textLevel001.txt' has 62914560 bytes, more than the 16384") ? 1 : 0);
        rep.set("atCap", scene::patternLevelText(board, 2) ? 1 : 0);
        rep.set("overCap", scene::patternLevelText(board, 3) ? 1 : 0);
    });
    // Removed before the first assertion, so a failure below does not leave 60 MB in the temp
    // folder.
    std::filesystem::remove_all(root);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r["huge"], "0");
    EXPECT_EQ(r["logged"], "1");
    ASSERT_TRUE(r.has("grewKiB"));
    // Far below 100 MB, and below the text's own 60 MB: it was never held whole.
    EXPECT_LT(std::stol(r["grewKiB"]), 16 * 1024) << "KiB";
    EXPECT_EQ(r["atCap"], "1");
    EXPECT_EQ(r["overCap"], "0");
}

}  // namespace
