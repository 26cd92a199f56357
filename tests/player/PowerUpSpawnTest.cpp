// The three kinds of spawn point with the scene's pick-up templates: how often each pick-up comes
// with the first-run chances and with edge values, where it is placed and what carries it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/storage/Settings.h"
#include "player/LevelPowerUpSpawnScript.h"
#include "player/PatternPowerUpSpawnScript.h"
#include "player/PlayerTestScene.h"
#include "player/SnakePowerUpSpawnScript.h"
#include "scene/PickUpTemplates.h"

namespace {

using engine::Vec3;
using player_test::PlayerScene;

// Tests spawn points by calling their decision directly many times for the rates, or by scripting
// the random draws for a single known outcome. Both ways read the result from `localObjectHolder`,
// which is empty when nothing was placed. No board is needed: `holder` stands in for a cell.
class SpawnPoints : public PlayerScene {
protected:
    engine::GameObject* holder = nullptr;

    void SetUp() override {
        PlayerScene::SetUp();
        holder = &world().createObject("cell");
        holder->transform().setPosition({30, 0, 30});
    }
    void TearDown() override {
        // The random source is shared and outlives a test, so a fixed seed here keeps scripted
        // draws from reaching the next one.
        engine::Random::seed(12345);
        PlayerScene::TearDown();
    }

    // Runs the spawn point's decision `n` times and counts what it placed, by tag; each placed
    // pick-up is removed again.
    template <class Spawner>
    std::map<std::string, int> decide(Spawner& s, int n) {
        // Tags that were never placed get no entry, so the map's size tells how many different
        // pick-ups came up.
        std::map<std::string, int> placed;
        for (int i = 0; i < n; ++i) {
            // Called directly, without stepping a frame, so 100000 decisions need no simulated
            // time.
            s.start();
            if (engine::GameObject* p = s.localObjectHolder.get()) {
                ++placed[p->tag()];
                // Removed at once, not at the end of a frame: no frame runs inside this loop and
                // the pick-ups would pile up.
                world().destroyImmediate(*p);
            }
            // Emptied so that the next round reports only what it placed itself.
            s.localObjectHolder.reset();
        }
        return placed;
    }

    // Raw draws for the next calls of Random: range(lo, hi) yields lo + raw % (hi - lo).
    static void script(std::vector<uint32_t> raws) {
        // Draw number i gets `raws[i]`, and the last value repeats for any draw beyond the list.
        // The list must hold at least one value, as `raws.size() - 1` wraps round for an empty
        // one.
        engine::Random::setSource(std::make_unique<engine::ScriptedRandom>(
            [raws](uint64_t i) { return raws[std::min<size_t>(static_cast<size_t>(i), raws.size() - 1)]; }));
    }
};

// Within four standard deviations of n * p.
void expectRate(const std::map<std::string, int>& placed, const std::string& tag, int n, double p) {
    const auto it = placed.find(tag);
    const double got = it == placed.end() ? 0 : it->second;
    // Standard deviation of a count of n independent tries. For the Snake coin, n * p = 100000 * 3
    // / 35 is about 8571 and the deviation about 89, so counts within roughly 354 of it pass.
    const double sd = std::sqrt(n * p * (1 - p));
    EXPECT_NEAR(got, n * p, 4 * sd) << tag;
}

TEST_F(SpawnPoints, WithTheFirstRunChancesEachPickUpComesAtItsRate) {
    constexpr int n = 100000;
    auto& snake = scene::addSnakeSpawnPoint(assets(), *holder, {});
    std::map<std::string, int> placed = decide(snake, n);
    // The rates are products of two draws: one among 7 kinds, then one against that kind's chance.
    // Coins take 3 of the 7 with 1 in 5, which gives 3/35; 1/63 is 1/7 * 1/9, and 5/693 is 1/7 *
    // 5/99.
    expectRate(placed, "Coin", n, 3.0 / 35);
    expectRate(placed, "paintbrush", n, 1.0 / 63);
    expectRate(placed, "highscoreMultiplier", n, 1.0 / 63);
    expectRate(placed, "colorBomb", n, 5.0 / 693);
    expectRate(placed, "highscorePointer", n, 5.0 / 693);
    EXPECT_EQ(placed.size(), 5u) << "nothing else";

    auto& pattern = scene::addPatternSpawnPoint(assets(), *holder, {});
    placed = decide(pattern, n);
    // Here each of the seven tags has one kind of its own, so the negative bomb comes at 1/7 *
    // 15/99.
    expectRate(placed, "negativBomb", n, 15.0 / 693);
    for (const char* tag : {"colorBomb", "highscorePointer", "clock"}) expectRate(placed, tag, n, 5.0 / 693);
    for (const char* tag : {"paintbrush", "magnet", "highscorePatternMultiplier"}) expectRate(placed, tag, n, 1.0 / 63);
    EXPECT_EQ(placed.count("Coin"), 0u);
    EXPECT_EQ(placed.size(), 7u);

    auto& level = scene::addLevelSpawnPoint(assets(), *holder, {});
    placed = decide(level, 20000);
    // One draw decides here: 2 of 14 values give a coin.
    expectRate(placed, "Coin", 20000, 2.0 / 14);
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(SpawnPoints, StoredChancesAtTheirEdges) {
    auto& pattern = scene::addPatternSpawnPoint(assets(), *holder, {});
    struct Case {
        const char* key;
        int stored;
        void (PatternPowerUpSpawnScript::*function)();
        double rate;
    };
    // Two rules show in the rates. The bombs compare a draw from 99 values with the stored number
    // as a threshold, so 50 gives 50/99 and 99 or more always hits. The magnet needs an exact
    // match with one of nine values: 1 and 9 both give 1/9, while 0 and 10 can never match.
    const Case cases[] = {
        {"ColorBombSpawn", 0, &PatternPowerUpSpawnScript::ColorBombFunction, 0},
        {"ColorBombSpawn", 99, &PatternPowerUpSpawnScript::ColorBombFunction, 1},
        {"ColorBombSpawn", 250, &PatternPowerUpSpawnScript::ColorBombFunction, 1},
        {"NegativBombSpawn", 50, &PatternPowerUpSpawnScript::NegativBombFunction, 50.0 / 99},
        {"MagnetSpawn", 0, &PatternPowerUpSpawnScript::MagnetFunction, 0},
        {"MagnetSpawn", 10, &PatternPowerUpSpawnScript::MagnetFunction, 0},
        {"MagnetSpawn", 1, &PatternPowerUpSpawnScript::MagnetFunction, 1.0 / 9},
        {"MagnetSpawn", 9, &PatternPowerUpSpawnScript::MagnetFunction, 1.0 / 9},
        {"PaintbrushSpawn", -1, &PatternPowerUpSpawnScript::PaintbrushFunction, 0},
    };
    constexpr int n = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        engine::Settings::SetInt(c.key, c.stored);
        int placed = 0;
        // Calling the pick-up's own function skips the draw among the kinds, so the rates lack the
        // factor 1/7.
        for (int i = 0; i < n; ++i) {
            (pattern.*c.function)();
            if (engine::GameObject* p = pattern.localObjectHolder.get()) {
                ++placed;
                world().destroyImmediate(*p);
            }
            pattern.localObjectHolder.reset();
        }
        // At rate 0 or 1 the deviation is 0 and the count must be exactly 0 or 5000; the 1e-9 only
        // absorbs rounding. At 1/9 about 556 are expected, give or take 89.
        EXPECT_NEAR(placed, n * c.rate, 4 * std::sqrt(n * c.rate * (1 - c.rate)) + 1e-9);
    }
}

TEST_F(SpawnPoints, APickUpFloatsAboveItsSpawnPointUprightAndTravelsWithTheBoard) {
    struct Case {
        const char* name;
        std::vector<uint32_t> draws;
        int kind;         // 0 level, 1 Snake, 2 Pattern spawn point
        const char* tag;  // "" for nothing
        float height;
    };
    const Case cases[] = {
        {"level coin", {1}, 0, "Coin", 0.9f},
        {"level, no coin", {2}, 0, "", 0},
        {"Snake paintbrush", {0, 0}, 1, "paintbrush", 0.8f},
        {"Snake coin", {4, 0}, 1, "Coin", 0.9f},
        {"Snake, no coin", {6, 1}, 1, "", 0},
        {"Snake multiplier missed, no coin either", {3, 1}, 1, "", 0},
        {"Pattern magnet", {5, 0}, 2, "magnet", 0.9f},
        {"Pattern paintbrush", {4, 0}, 2, "paintbrush", 0.8f},
        {"Pattern negative bomb", {0, 0}, 2, "negativBomb", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tilted, turned board; the spawn point on top of a cell.
        engine::GameObject& board = world().createObject("board");
        board.transform().setPosition({5, 1, 8});
        board.transform().setEulerAngles({20, 35, 0});
        engine::GameObject& cell = board.createChild("cell");
        cell.transform().setLocalPosition({1, 0, 2});
        const Vec3 top{0, 0.2f, 0};
        // Copied out of the branch because `s` ends with it and has a different type in each.
        engine::Ref<engine::GameObject> placed;
        engine::GameObject* spawnPoint = nullptr;
        // Must be in place before the step below, in which the spawn point starts and draws. With
        // {4, 0} the first draw picks the Snake coin and the second lets it appear; {6, 1} picks a
        // coin too but misses.
        script(c.draws);
        if (c.kind == 0) {
            auto& s = scene::addLevelSpawnPoint(assets(), cell, top);
            tw.step();
            placed = s.localObjectHolder;
            spawnPoint = &s.gameObject();
        } else if (c.kind == 1) {
            auto& s = scene::addSnakeSpawnPoint(assets(), cell, top);
            tw.step();
            placed = s.localObjectHolder;
            spawnPoint = &s.gameObject();
        } else {
            auto& s = scene::addPatternSpawnPoint(assets(), cell, top);
            tw.step();
            placed = s.localObjectHolder;
            spawnPoint = &s.gameObject();
        }
        // Ends the script before more frames run; otherwise its last value would answer each later
        // draw.
        engine::Random::seed(1);
        if (std::string(c.tag).empty()) {
            EXPECT_FALSE(placed);
            EXPECT_EQ(spawnPoint->childCount(), 0);
            // Takes the cell and the spawn point with it, so the next case begins without them.
            world().destroyImmediate(board);
            continue;
        }
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->tag(), c.tag);
        EXPECT_EQ(placed->parent(), spawnPoint);
        // The height is added along the world's y axis although the board is tilted by 20 degrees;
        // an offset in the spawn point's own axes would lean with it and miss.
        EXPECT_TRUE(engine::approx(placed->transform().position(),
                                   spawnPoint->transform().position() + Vec3{0, c.height, 0}, 1e-4f));
        EXPECT_TRUE(engine::approx(placed->transform().up(), {0, 1, 0}, 1e-4f)) << "the template's own rotation";

        // The board is only shifted, by (-9, 1, -5), and not turned, so a pick-up that travels
        // with it keeps this offset unchanged.
        const Vec3 offset = placed->transform().position() - board.transform().position();
        board.transform().setPosition({-4, 2, 3});
        tw.step(3);
        ASSERT_TRUE(placed);
        EXPECT_TRUE(engine::approx(placed->transform().position(), Vec3{-4, 2, 3} + offset, 1e-3f));
        world().destroyImmediate(board);
    }
}

TEST_F(SpawnPoints, BreakingTheConnectionLeavesThePickUpWhereItIs) {
    auto& s = scene::addPatternSpawnPoint(assets(), *holder, {});
    s.BreakConnectionToParent();  // nothing placed yet: nothing to do
    // With 99 stored the clock's draw cannot miss, so one direct call is enough to place it.
    engine::Settings::SetInt("ClockTimeSpawn", 99);
    s.ClockFunction();
    engine::Ref<engine::GameObject> clock = s.localObjectHolder;
    ASSERT_TRUE(clock);
    const Vec3 at = clock->transform().position();
    s.BreakConnectionToParent();
    EXPECT_EQ(clock->parent(), nullptr);
    EXPECT_TRUE(engine::approx(clock->transform().position(), at));
    // A pick-up still attached would move along by (-30, 0, -30).
    holder->transform().setPosition({0, 0, 0});
    EXPECT_TRUE(engine::approx(clock->transform().position(), at)) << "no longer carried";
    // A second call finds no parent and must leave the pick-up free.
    s.BreakConnectionToParent();
    EXPECT_EQ(clock->parent(), nullptr);
}

}  // namespace
