// The Snake path generator in the game scene: the start (first scenario, start ground, character,
// 30 cubes arriving one after another), the end of a round (the 31st cube and the scenario-change
// ground), the direction and colour rules over a long walk, and the round table.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SnakeTestScene.h"
#include "platform/tween/Tween.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

namespace {

using snake_test::Cell;
using snake_test::CellOf;
using snake_test::WithDraws;
using Self = LevelSnakeGeneratorScript;

constexpr float kFrame = 1.0f / 60;

class SnakePath : public snake_test::SnakeScene {
protected:
    // The controller's Snake start, as the mode menu's button calls it.
    void StartRun() { gm().SnakePlayButton_isClicked(); }

    // Each cube's target cell (it is laid 20 cells further forwards) in the order laid.
    std::vector<Cell> TargetsOf(const std::vector<engine::GameObject*>& cubes) {
        std::vector<Cell> out;
        for (engine::GameObject* c : cubes) {
            Cell cell = CellOf(c->transform().position());
            cell.z -= 20;
            out.push_back(cell);
        }
        return out;
    }
};

// Offsets of the draws of a forward step with colour `colour` (offset) from an unrestricted cell.
std::vector<uint32_t> Forwards(int steps, uint32_t colour = 0) {
    std::vector<uint32_t> d;
    for (int i = 0; i < steps; ++i) d.insert(d.end(), {1, colour});
    return d;
}

TEST_F(SnakePath, TheStartShowsItsScenarioStandsTheCharacterOnItsCellAndLaysThirtyCubesThatArriveInTurn) {
    QuietSpawnPoints();
    const double t0 = Now();
    StartRun();
    const int scenario = generator().szenario;
    EXPECT_GE(scenario, 1);
    EXPECT_LE(scenario, 7);
    EXPECT_EQ(generator().currentSzenario, scenario);
    EXPECT_EQ(ShownColours(), ColoursOf(scenario)) << "the scenario's buttons show at once";
    EXPECT_EQ(generator().cubesSpawndCounter, 30);
    EXPECT_EQ(generator().totalRoundsCounter, 1);
    ASSERT_NE(character(), nullptr);
    EXPECT_EQ(gm().playerInformation.get(), character());
    EXPECT_FALSE(character()->getComponent<PlayerLevelMovement>()->enabled());
    EXPECT_TRUE(character()->getComponent<PlayerMovement>()->enabled());

    std::vector<engine::GameObject*> cubes = PathCubes();
    ASSERT_EQ(cubes.size(), 30u);
    const std::vector<Cell> cells = TargetsOf(cubes);
    Cell last{0, 0};
    std::set<int> colours;
    for (size_t k = 0; k < cells.size(); ++k) {
        const int dx = cells[k].x - last.x, dz = cells[k].z - last.z;
        EXPECT_TRUE((dz == 1 && dx == 0) || (dz == 0 && (dx == 1 || dx == -1)))
            << "cube " << k + 1 << " is next to the last";
        last = cells[k];
        const int kind = ColoredCubeScript::KindOfTag(cubes[k]->tag());
        EXPECT_TRUE(ColoursOf(scenario).count(kind)) << "cube " << k + 1 << " has a colour of the scenario";
        colours.insert(kind);
    }

    // Each cube waits at its start point for a tenth of a second per cube laid before it, then
    // arrives over a second.
    std::vector<double> began(30, -1), arrived(30, -1);
    for (int f = 0; f < 5 * 60; ++f) {
        tw.step();
        for (size_t k = 0; k < 30; ++k) {
            const float z = cubes[k]->transform().position().z, target = static_cast<float>(cells[k].z);
            if (began[k] < 0 && z < target + 20 - 1e-4f) began[k] = Now() - t0;
            if (arrived[k] < 0 && std::abs(z - target) < 1e-4f) arrived[k] = Now() - t0;
        }
    }
    for (size_t k = 0; k < 30; ++k) {
        SCOPED_TRACE("cube " + std::to_string(k + 1));
        const double delay = 0.1 * static_cast<double>(k + 1);
        EXPECT_NEAR(began[k], delay, 1.5 * kFrame);
        EXPECT_NEAR(arrived[k], delay + 1.0, 1.5 * kFrame);
        EXPECT_NEAR(cubes[k]->transform().position().x, static_cast<float>(cells[k].x), 1e-5f);
    }

    // The character still stands on the start ground's cell (0, 0).
    const engine::Vec3 at = character()->transform().position();
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    EXPECT_NEAR(at.y, 0.3f, 0.02f) << "the feet on the ground, not falling";
    EXPECT_FALSE(gm().HasRunEnded());
}

TEST_F(SnakePath, TheFirstFillLaysThe31stCubeAndTheScenarioGroundBeyondItAtOnceWithTheNextScenario) {
    QuietSpawnPoints();
    // Scenario 1 (red, green, blue) and 30 forward steps of red.
    std::vector<uint32_t> start{0};
    for (uint32_t d : Forwards(30)) start.push_back(d);
    WithDraws(start, [this] { StartRun(); });
    tw.step();
    // A forward step of blue, then round 2's scenario: 5 (yellow, blue, turquoise).
    const double t0 = Now();
    WithDraws({1, 2, 4}, [this] { generator().GenerateCube(); });

    std::vector<engine::GameObject*> cubes = PathCubes();
    ASSERT_EQ(cubes.size(), 31u);
    engine::GameObject* cube31 = cubes.back();
    EXPECT_EQ(cube31->tag(), "BlueCube");
    EXPECT_EQ(CellOf(cube31->transform().position()), (Cell{0, 51}));
    std::vector<engine::GameObject*> grounds = Grounds();
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_TRUE(engine::approx(grounds[0]->transform().position(), {0, -0.2f, 32}))
        << "one cell beyond the 31st, at the template's height";
    EXPECT_FALSE(engine::Tween::isTweening(*grounds[0])) << "the ground stands at once";
    EXPECT_EQ(generator().localTestSnakePrefab.get(), grounds[0]);
    EXPECT_EQ(generator().cubesSpawndCounter, 0);
    EXPECT_EQ(generator().totalRoundsCounter, 2);
    EXPECT_EQ(generator().posZ, 32);
    EXPECT_EQ(generator().forwardCounter, 32);
    EXPECT_EQ(generator().szenario, 5);
    EXPECT_EQ(generator().currentSzenario, 5);
    EXPECT_EQ(grounds[0]->getComponent<SzenarioChangeGroundScript>()->szenario, 5) << "the ground keeps its scenario";
    EXPECT_FLOAT_EQ(generator().moveCubeAwayTime, 4.0f) << "round 2 keeps the slide time";
    EXPECT_EQ(ShownColours(), ColoursOf(1)) << "the buttons wait for the landing on the ground";

    // The next cube is the first of round 2: the new scenario's colours, a tenth of a second.
    WithDraws({1, 0}, [this] { generator().GenerateCube(); });
    engine::GameObject* cube32 = PathCubes().back();
    EXPECT_EQ(cube32->tag(), "YellowCube");
    EXPECT_EQ(generator().cubesSpawndCounter, 1);

    double arrived31 = -1, began32 = -1;
    for (int f = 0; f < 5 * 60; ++f) {
        tw.step();
        if (arrived31 < 0 && std::abs(cube31->transform().position().z - 31) < 1e-4f) arrived31 = Now() - t0;
        if (began32 < 0 && cube32->transform().position().z < 53 - 1e-4f) began32 = Now() - t0;
    }
    EXPECT_NEAR(arrived31, 3.1 + 1.0, 1.5 * kFrame) << "the 31st waits 3.1 s";
    EXPECT_NEAR(began32, 0.1, 1.5 * kFrame);
    EXPECT_EQ(ShownColours(), ColoursOf(1));
}

// A side step of the 31st cube and the round end's forward move: the move counts as one forward
// step, so the turn to the other side stays barred.
TEST_F(SnakePath, TheRoundEndsForwardMoveCountsTowardsTheTurnRule) {
    QuietSpawnPoints();
    std::vector<uint32_t> start{0};
    for (uint32_t d : Forwards(30)) start.push_back(d);
    WithDraws(start, [this] { StartRun(); });
    WithDraws({0, 0, 0}, [this] { generator().GenerateCube(); });  // left, red; scenario 1
    EXPECT_EQ(generator().posX, -1);
    EXPECT_EQ(generator().posZ, 31);
    EXPECT_EQ(generator().forwardCounter, 1);
    EXPECT_TRUE(generator().nextNotRight);
    EXPECT_FALSE(generator().nextNotLeft);
    ASSERT_EQ(Grounds().size(), 1u);
    EXPECT_EQ(CellOf(Grounds()[0]->transform().position()), (Cell{-1, 31}));
}

// The walk over 100,000 path steps (about 3,200 rounds), with the draws of the seeded source: every
// step one cell left, forwards or right of the last element; never a turn to the other side
// before two forward steps in a row; no cell twice; 31 cubes a round; the directions and colours
// with their chances, the colour whatever the direction; the slide time and the scenario's size
// by round.
TEST_F(SnakePath, AHundredThousandStepsKeepTheWalkRuleAndUseNoCellTwice) {
    generator().BindTemplatesNow();
    // Bare elements in place of the path's templates, tagged with what they stand for.
    auto bare = [this](const std::string& tag) {
        engine::GameObject& t = world().assets().create("probe" + tag);
        t.setTag(tag);
        return Self::Object(&t);
    };
    for (const GameColourRow& row : kGameColourTable)
        generator().*Self::PathCubeField(row.colour) = bare(std::to_string(code(row.colour)));
    generator().szenarioChangeCube = bare("ground");
    StartRun();

    struct Step {
        Cell cell;
        int colour;  // 0 for a ground
    };
    std::vector<Step> steps;
    std::vector<int> scenarioOfCube(30, generator().szenario);  // the scenario each cube was laid in
    std::map<int, std::pair<float, int>> bandOfRound;           // round -> slide time, scenario
    auto collect = [&] {
        std::vector<engine::GameObject*> laid;
        for (const auto& r : world().roots())
            if (r->name().rfind("probe", 0) == 0) laid.push_back(r.get());
        for (engine::GameObject* g : laid) {
            const bool ground = g->tag() == "ground";
            Cell cell = CellOf(g->transform().position());
            if (!ground) cell.z -= 20;
            steps.push_back({cell, ground ? 0 : std::stoi(g->tag())});
        }
        // The last laid first: each leaves the end of the scene's list of objects.
        for (auto g = laid.rbegin(); g != laid.rend(); ++g) world().destroyImmediate(**g);
        tw.step();  // the arrival tweens of the removed cubes end
    };
    collect();
    constexpr int kSteps = 100000;
    while (static_cast<int>(scenarioOfCube.size()) < kSteps) {
        for (int i = 0; i < 1000; ++i) {
            scenarioOfCube.push_back(generator().szenario);
            const int roundBefore = generator().totalRoundsCounter;
            generator().GenerateCube();
            if (generator().totalRoundsCounter != roundBefore)
                bandOfRound[generator().totalRoundsCounter] = {generator().moveCubeAwayTime, generator().szenario};
        }
        collect();
    }
    ASSERT_GE(steps.size(), static_cast<size_t>(kSteps));

    std::set<Cell> used{{0, 0}};
    Cell last{0, 0};
    int side = 0;      // -1 after a left step, +1 after a right one, until two forward steps
    int forwards = 0;  // forward steps in a row
    int cubesInRound = 0;
    std::array<std::array<int, 3>, 2> directions{};        // [restricted?][left, forwards, right]
    std::map<std::pair<int, int>, int> colourByDirection;  // (direction, colour) -> count
    int violations = 0, reused = 0, jumps = 0, shortRounds = 0;
    for (const Step& s : steps) {
        const int dx = s.cell.x - last.x, dz = s.cell.z - last.z;
        int d = -1;
        if (dz == 1 && dx == 0)
            d = 1;
        else if (dz == 0 && dx == -1)
            d = 0;
        else if (dz == 0 && dx == 1)
            d = 2;
        if (d < 0) {
            ++jumps;
            break;
        }
        if ((d == 0 && side == 1) || (d == 2 && side == -1)) ++violations;
        if (s.colour != 0) ++directions[side != 0 ? 1 : 0][static_cast<size_t>(d)];
        if (d == 1) {
            if (++forwards > 1) side = 0;
        } else {
            side = d == 0 ? -1 : 1;
            forwards = 0;
        }
        if (!used.insert(s.cell).second) ++reused;
        if (s.colour == 0) {
            if (cubesInRound != 31) ++shortRounds;
            cubesInRound = 0;
        } else {
            ++cubesInRound;
            ++colourByDirection[{d, s.colour}];
        }
        last = s.cell;
    }
    EXPECT_EQ(jumps, 0) << "every element is next to the last";
    EXPECT_EQ(violations, 0) << "a turn to the other side before two forward steps";
    EXPECT_EQ(reused, 0) << "a cell used twice";
    EXPECT_EQ(shortRounds, 0) << "a round of other than 31 cubes";

    // Unrestricted: a third each; restricted: a half each for the two allowed.
    const auto& free = directions[0];
    const double nFree = free[0] + free[1] + free[2];
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(free[static_cast<size_t>(d)] / nFree, 1.0 / 3, 0.015);
    const auto& barred = directions[1];
    const double nBarred = barred[0] + barred[1] + barred[2];
    EXPECT_NEAR(barred[1] / nBarred, 0.5, 0.015) << "forwards after a side step";

    // The round table: rounds 2 and 3 keep 4 s and three colours; rounds from 12 on 1.5 s.
    for (const auto& [round, band] : bandOfRound) {
        SCOPED_TRACE("round " + std::to_string(round));
        const float slide = round <= 3 ? 4.0f : round <= 7 ? 3.0f : round <= 11 ? 2.0f : 1.5f;
        EXPECT_FLOAT_EQ(band.first, slide);
        const int top = round <= 3 ? 7 : round <= 7 ? 14 : 18;
        EXPECT_GE(band.second, 1);
        EXPECT_LE(band.second, top);
    }
    // Every colour of a cube's scenario has the same chance, whatever the direction of its step.
    std::map<std::pair<int, int>, int> byScenario;  // (scenario, colour) -> count
    std::map<int, int> ofScenario;
    size_t cube = 0;
    for (const Step& s : steps) {
        if (s.colour == 0) continue;
        const int scenario = scenarioOfCube[cube++];
        EXPECT_TRUE(ColoursOf(scenario).count(s.colour)) << "cube " << cube << " of scenario " << scenario;
        ++byScenario[{scenario, s.colour}];
        ++ofScenario[scenario];
    }
    for (const auto& [key, n] : byScenario) {
        const double expected = static_cast<double>(ofScenario[key.first]) / snakeScenario(key.first).count;
        EXPECT_NEAR(n, expected, 0.1 * expected + 20) << "scenario " << key.first << ", colour " << key.second;
    }
    std::map<int, int> byColour, byDirection;
    int all = 0;
    for (const auto& [key, n] : colourByDirection) byColour[key.second] += n, byDirection[key.first] += n, all += n;
    for (const auto& [key, n] : colourByDirection) {
        const double expected = static_cast<double>(byColour[key.second]) * byDirection[key.first] / all;
        EXPECT_NEAR(n, expected, 0.08 * expected + 30) << "direction " << key.first << ", colour " << key.second;
    }
}

// GetNextSzenario by round, with the first draw and the range draw scripted: the slide time and the
// range each value of the first draw picks, at both ends of the range.
TEST_F(SnakePath, TheRoundTableSetsTheSlideTimeAndTheScenarioRange) {
    struct Case {
        int round;
        std::vector<uint32_t> draws;  // offsets: the first draw (if any), then the range draw
        float slide;
        int scenario;
    };
    const Case cases[] = {
        {2, {0}, 4, 1},         {2, {6}, 4, 7},         {3, {6}, 4, 7},         {4, {1, 0}, 3, 1},
        {4, {1, 6}, 3, 7},      {4, {0, 0}, 3, 8},      {7, {0, 6}, 3, 14},     {8, {2, 0}, 2, 1},
        {8, {2, 6}, 2, 7},      {8, {1, 0}, 2, 8},      {8, {1, 6}, 2, 14},     {8, {0, 0}, 2, 15},
        {11, {0, 3}, 2, 18},    {12, {0, 0}, 1.5f, 1},  {12, {1, 6}, 1.5f, 7},  {12, {2, 0}, 1.5f, 8},
        {12, {4, 6}, 1.5f, 14}, {12, {5, 0}, 1.5f, 15}, {12, {8, 3}, 1.5f, 18}, {40, {8, 0}, 1.5f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("round " + std::to_string(c.round) + ", first offset " + std::to_string(c.draws[0]));
        generator().moveCubeAwayTime = 4;  // as a run starts
        generator().totalRoundsCounter = c.round;
        WithDraws(
            c.draws, [this] { generator().GetNextSzenario(); }, 1000);
        EXPECT_FLOAT_EQ(generator().moveCubeAwayTime, c.slide);
        EXPECT_EQ(generator().szenario, c.scenario);
        EXPECT_EQ(generator().currentSzenario, c.scenario);
    }
}

}  // namespace
