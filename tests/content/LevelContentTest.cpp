// The level files under content/levels/: every one reads, builds and passes the level checks,
// and every campaign level shipped keeps a solution path beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/LevelChecks.h"
#include "campaign/LevelLevelGeneratorScript.h"
#include "campaign/LevelLibrary.h"
#include "scene/CubeTemplates.h"
#include "scene/TemplateRegistry.h"
#include "support/TestWorld.h"

namespace {

TEST(LevelContent, EveryShippedFileBuildsAndPassesTheLevelChecks) {
    testing_support::TestWorld tw;
    scene::registerCubeTemplates(tw.world().assets());
    LevelLibrary& library = LevelLibrary::Of(tw.world().assets());
    const std::vector<std::string> names = LevelLibrary::ShippedNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
        engine::GameObject* level = library.Template(name);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(levels::CheckLevel(LevelLibrary::FileOf(name), *level, *library.ReportOf(name)),
                  std::vector<std::string>{});
    }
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

}  // namespace
