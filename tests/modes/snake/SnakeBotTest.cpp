// A whole Snake run played from the start page's Play button by a bot that taps and hops as a
// person does: 1,000 path cubes over more than 30 rounds with no stall, no death it did not cause
// and no growth of the scene; then a wrong colour ends the run with the continue offer, and
// continuing starts a fresh path from a fresh generator with the score kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SnakeBot.h"
#include "SnakeTestScene.h"
#include "platform/core/Entity.h"
#include "platform/core/Ref.h"

namespace {

using snake_test::Cell;
using snake_test::CellOf;
using snake_test::SnakeBot;

constexpr int kCubes = 1000;

class SnakeRun : public snake_test::SnakeScene {};

TEST_F(SnakeRun, ABotPlaysAThousandCubesFromThePlayButtonLosesAndContinuesWithItsScore) {
    SnakeBot bot(world(), [this](float dt) { world().runFrame(dt); });
    ASSERT_TRUE(bot.Press("playButton")) << bot.error;
    ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error;
    ASSERT_TRUE(gm().snakeGame);
    ASSERT_TRUE(gm().isGameStarted);

    uint32_t entitiesAt100 = 0, most = 0, least = ~0u;
    while (bot.filled < kCubes) {
        SCOPED_TRACE("cube " + std::to_string(bot.filled) + ", round " +
                     std::to_string(generator().totalRoundsCounter));
        ASSERT_TRUE(bot.HopOn()) << bot.error;
        if (bot.filled < 100) continue;
        const uint32_t live = engine::Entity::liveCount();
        if (entitiesAt100 == 0) entitiesAt100 = live;
        most = std::max(most, live);
        least = std::min(least, live);
    }
    EXPECT_GE(generator().totalRoundsCounter, 33);
    // Every ground but the one laid last, about 30 cubes ahead.
    EXPECT_GE(bot.grounds, generator().totalRoundsCounter - 2) << "the bot landed on every ground it reached";
    EXPECT_GE(gm().localHighscore, kCubes) << "a point a cube, more under the multiplier";
    EXPECT_FLOAT_EQ(generator().moveCubeAwayTime, 1.5f);
    // The scene holds about the same from cube 100 to cube 1,000: elements behind the character
    // go as new ones are laid ahead.
    EXPECT_LT(most - least, 150u) << "live objects from " << least << " to " << most << " (" << entitiesAt100
                                  << " at cube 100)";

    // A wrong colour ends the run; with coins in hand the continue is offered.
    // A handle rather than an address: the allocator may put the new generator where the old one was.
    const engine::Ref<LevelSnakeGeneratorScript> first(&generator());
    bot.HopOn(true);
    bot.Seconds(1.0);
    ASSERT_TRUE(gm().HasRunEnded());
    ASSERT_NE(tw.find("continueSnakeCoinsButton"), nullptr) << "the continue offer is shown";

    // Continuing reloads the scene; the new scene's generator lays a fresh path, the score stays.
    const int score = gm().localHighscore;
    bot.error.clear();
    ASSERT_TRUE(bot.Press("continueSnakeCoinsButton")) << bot.error;
    bot.Seconds(2.0);
    LevelSnakeGeneratorScript* again = LevelSnakeGeneratorScript::instance.get();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(first.alive()) << "the old scene's generator is gone";
    EXPECT_TRUE(gm().snakeGame);
    EXPECT_EQ(gm().localHighscore, score);
    EXPECT_EQ(again->totalRoundsCounter, 1);
    EXPECT_EQ(again->cubesSpawndCounter, 30);
    EXPECT_FLOAT_EQ(again->moveCubeAwayTime, 4.0f);
    EXPECT_EQ(PathCubes().size(), 30u);
    ASSERT_NE(again->localPlayer.get(), nullptr);
    EXPECT_EQ(CellOf(again->localPlayer->transform().position()), (Cell{0, 0}));
    ASSERT_NE(again->localTestSnakePrefab.get(), nullptr);
    EXPECT_EQ(again->localTestSnakePrefab.get(), PathCubes().back()) << "the path is the new generator's";

    // And the continued run plays on.
    bot.error.clear();
    const int filled = bot.filled;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(bot.HopOn()) << bot.error;
    EXPECT_EQ(bot.filled, filled + 5);
    EXPECT_GE(gm().localHighscore, score + 5);
}

}  // namespace
