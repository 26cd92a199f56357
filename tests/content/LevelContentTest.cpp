// The level files under content/levels/: every one reads, builds and passes the level checks
// (a Swapped path its own), and every campaign level, challenge stage and Swapped path shipped
// keeps a solution path beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/LevelChecks.h"
#include "campaign/LevelLevelGeneratorScript.h"
#include "campaign/LevelLibrary.h"
#include "controller/ChallengeSeries.h"
#include "scene/CharacterTemplates.h"
#include "scene/CubeTemplates.h"
#include "scene/TemplateRegistry.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelContent, EveryShippedFileBuildsAndPassesTheLevelChecks) {
    testing_support::TestWorld tw;
    // The cube templates go into the same asset store that the library is taken from on the next
    // line, so the levels are built against that store.
    scene::registerCubeTemplates(tw.world().assets());
    LevelLibrary& library = LevelLibrary::Of(tw.world().assets());
    const std::vector<std::string> names = LevelLibrary::ShippedNames();
    // An empty list would let the loop below pass without having checked a file.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        // ASSERT leaves the whole test, so the first unreadable file ends the run. The EXPECT
        // checks further down only record a failure and let the loop go on to the next file.
        ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
        engine::GameObject* level = library.Template(name);
        ASSERT_NE(level, nullptr);
        const std::string file = LevelLibrary::FileOf(name);
        // Stays null for an ordinary level; a tier whose level name equals this file's name
        // selects the Swapped checks instead.
        const challenge_series::SwappedTier* swapped = nullptr;
        for (const challenge_series::SwappedTier& t : challenge_series::SwappedTiers())
            if (t.level == name) swapped = &t;
        if (swapped) {
            // Only the first colourCount entries of the tier's colours count, so the copy stops
            // there and does not run to the end of the container.
            const std::vector<GameColour> colours(swapped->colours.begin(),
                                                  swapped->colours.begin() + swapped->colourCount);
            // Comparing with an empty list, instead of asking for empty(), makes a failure print
            // the problems themselves.
            EXPECT_EQ(levels::CheckSwappedPath(file, *level, colours, {0, scene::kCharacterFootDepth, 0}),
                      std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(levels::CheckLevel(file, *level, *library.ReportOf(name)), std::vector<std::string>{});
        // A substring match catches the stages whatever stands before or after it in the name.
        // This check comes on top of CheckLevel and does not replace it.
        if (name.find("RememberChallengeLevel") != std::string::npos) {
            EXPECT_EQ(levels::CheckRememberStage(file, *level), std::vector<std::string>{});
        }
    }
    // Asked once after the loop, about the log of the one world that built all the levels.
    EXPECT_FALSE(tw.logged("level file")) << "no file was faulty";
}

TEST(LevelContent, TheTutorialAndTheFirstLevelsAreShippedWithTheirSolutions) {
    for (int n = 0; n <= 4; ++n) {
        const std::string name = LevelLevelGeneratorScript::TemplateNameOf(n);
        SCOPED_TRACE(name);
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
        EXPECT_TRUE(doc->hasSolution);
        EXPECT_FALSE(doc->solution.empty());
    }
}

TEST(LevelContent, EveryStageOfTheSeriesAndBothSwappedPathsAreShippedWithTheirSolutions) {
    std::vector<std::string> names;
    // Stages count from 1 and the last one is included: a tier with 3 stages adds
    // StageTemplate(1), (2) and (3).
    for (const challenge_series::LevelTier& t : challenge_series::LevelTiers())
        for (int stage = 1; stage <= t.stages; ++stage) names.push_back(t.StageTemplate(stage));
    for (const challenge_series::SwappedTier& t : challenge_series::SwappedTiers()) names.emplace_back(t.level);
    // Pins the total over both tables, so adding or dropping a stage or a Swapped path means
    // changing this number too.
    EXPECT_EQ(names.size(), 27u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
        EXPECT_FALSE(doc->solution.empty());
    }
}

}  // namespace
