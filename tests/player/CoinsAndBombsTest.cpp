// The magnet's pull on coins and the two blasts over the small test board, made from the scene's
// templates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "player/CoinScript.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerContactFakes.h"
#include "player/PlayerTestScene.h"
#include "scene/CubeTemplates.h"
#include "scene/PickUpTemplates.h"

namespace {

using engine::Vec3;
using player_test::PlayerScene;

// Writes down its object's position after each physics step (it is added after the coin's own
// component, so it runs after it).
struct StepProbe : engine::Behaviour<StepProbe> {
    // Holds one entry per physics step, oldest first. The magnet test clears it when it switches
    // the pull on, so that index 0 is the first step with both flags set.
    std::vector<Vec3> positions;
    void fixedUpdate() override { positions.push_back(transform().position()); }
};

// Puts fake links in place of the scene's pattern sequence, snake and campaign controller, so that
// a blast's calls to them can be counted. Board cells run over x -1 to 1 and z 0 to 2, with the
// middle at (0, 1).
class CoinsAndBombs : public PlayerScene {
protected:
    player_test::FakeSequence* sequence = nullptr;
    player_test::FakeSnake* snake = nullptr;
    player_test::FakeCampaign* campaign = nullptr;

    // The scene's own components of a link give way to the stand-ins.
    template <class Link>
    void removeAll() {
        // The search takes in inactive children too. A link is looked up by its interface, so the
        // dynamic_cast crosses over to the component that has to be removed.
        for (const auto& root : world().roots())
            for (Link* link : root->template getComponentsInChildren<Link>(true))
                if (auto* c = dynamic_cast<engine::Component*>(link)) c->gameObject().removeComponent(*c);
    }

    void SetUp() override {
        PlayerScene::SetUp();
        // The removals come before the fakes are added, because removeAll finds whatever
        // implements a link and would take the fakes out as well.
        removeAll<PatternSequenceLink>();
        removeAll<SnakeCubeLink>();
        removeAll<CampaignControllerLink>();
        engine::GameObject& s = world().createObject("stand-ins");
        sequence = &s.addComponent<player_test::FakeSequence>();
        snake = &s.addComponent<player_test::FakeSnake>();
        campaign = &s.addComponent<player_test::FakeCampaign>();
        gm->isGameStarted = true;
    }

    const ColourMaterialSet& materials() { return scene::colourMaterials(assets()); }
    // The board table is written as seen from above, with the far row first, so z is flipped and x
    // shifted: cell (1, 2) reads kBoard[0][2] and cell (-1, 0) reads kBoard[2][0].
    int colourAt(int x, int z) const {
        return player_test::kBoard[static_cast<size_t>(2 - z)][static_cast<size_t>(x + 1)];
    }
    // Comparing two of these pointers tells whether the cube uses the very same material object,
    // not just one of equal colour.
    const std::shared_ptr<engine::Material>& materialOf(engine::GameObject& c) {
        return c.getComponent<engine::MeshRenderer>()->sharedMaterial();
    }
    // A blast where a bomb floating over the board's middle cell would leave it.
    engine::Ref<engine::GameObject> blast(engine::GameObject& blastTemplate) {
        // The returned Ref turns false once the blast is destroyed, which is how the tests see its
        // end.
        return engine::Ref<engine::GameObject>(&world().instantiate(blastTemplate, {0, 0.9f, 1}, engine::Quat{}));
    }
    // Sets the filled state by hand, without sinking or hiding the cube and without touching
    // cubeNumberTillWin, so a test stays in charge of the count.
    void fill(int x, int z) {
        cubeScript(x, z).touched = true;
        cube(x, z).getComponent<engine::MeshRenderer>()->setMaterial(materials().Filled(colourAt(x, z)));
    }
    // A filled cell of the next ring round the board, which no blast over the middle may reach.
    engine::GameObject& outsideCell(bool filled) {
        engine::GameObject& cell =
            world().instantiate(scene::cubeTemplate(assets(), 1), {2, -scene::kCubeCellSurface, 1}, engine::Quat{});
        tw.step();  // a cube starts out unfilled
        // The flag has to be set after the step above, or the cube's start would overwrite it. The
        // cube is returned rather than its cell, so callers destroy its parent to remove both.
        scene::cubeOfCell(cell).getComponent<ColoredCubeScript>()->touched = filled;
        return scene::cubeOfCell(cell);
    }
};

TEST_F(CoinsAndBombs, TheMagnetPullsACoinNinePercentOfTheWayEachStepAfterOneStepToArm) {
    engine::GameObject& character = spawn({0, 0.3f, -3});
    engine::GameObject& coin =
        world().instantiate(scene::pickUpTemplate(assets(), scene::PickUpKind::Coin), {4, 0.9f, 6}, engine::Quat{});
    auto& probe = coin.addComponent<StepProbe>();
    auto* script = coin.getComponent<CoinScript>();

    // The magnet without a round, or a round without the magnet: the coin stays.
    for (auto [magnet, round] : {std::pair{true, false}, std::pair{false, true}}) {
        gm->isMagnetActivated = magnet;
        gm->isPatternRoundStarted = round;
        tw.advance(0.5);
        EXPECT_FALSE(script->following);
        EXPECT_TRUE(engine::approx(coin.transform().position(), {4, 0.9f, 6}));
    }

    gm->isMagnetActivated = gm->isPatternRoundStarted = true;
    // Dropping the positions from the two waiting phases makes index 0 the arming step.
    probe.positions.clear();
    tw.advance(0.2);
    // 0.2 s holds about ten steps of 0.02 s, and eight leaves room for rounding.
    ASSERT_GE(probe.positions.size(), 8u);
    EXPECT_TRUE(script->following);
    EXPECT_EQ(probe.positions[0], Vec3(4, 0.9f, 6)) << "the first step only arms the pull";
    const Vec3 target = character.transform().position();
    // A step covers 9% of the distance that is left, so the coin slows as it nears. With the
    // character at x 0, the coin's x goes 4, 3.64, 3.3124 and so on.
    for (size_t i = 1; i < probe.positions.size(); ++i) {
        const Vec3 from = probe.positions[i - 1];
        EXPECT_TRUE(engine::approx(probe.positions[i], from + (target - from) * 0.09f, 1e-4f)) << "step " << i;
    }

    // Once pulled, a coin keeps coming after the magnet and the round are over.
    gm->isMagnetActivated = gm->isPatternRoundStarted = false;
    const float before = engine::distance(coin.transform().position(), target);
    tw.advance(0.2);
    // Ten steps would leave 0.91^10, about 0.39 of the distance. The bound of 0.6 already holds
    // after six steps, at about 0.57.
    EXPECT_LT(engine::distance(coin.transform().position(), target), before * 0.6f);

    // Shown again, it starts unarmed.
    coin.setActive(false);
    // No step runs before the check, so the reset has to come from switching the object off and
    // on.
    coin.setActive(true);
    EXPECT_FALSE(script->following);
}

TEST_F(CoinsAndBombs, ANegativeBlastEmptiesFilledCubesAndInPatternRaisesThemAndCountsThemAgain) {
    buildBoard();
    tw.step();
    struct Case {
        const char* mode;
        std::function<void()> set;
        bool pattern;
    };
    const Case cases[] = {
        {"Pattern", [this] { gm->endlessGame = true; }, true},
        {"campaign level", [this] { gm->levelGame = true; }, false},
        {"Snake", [this] { gm->snakeGame = true; }, false},
    };
    // A diagonal through the middle, which puts one filled cube in each row and each column of the
    // board.
    const std::vector<std::pair<int, int>> filled = {{-1, 2}, {0, 1}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gm->endlessGame = gm->levelGame = gm->snakeGame = false;
        c.set();
        for (auto [x, z] : filled) {
            fill(x, z);
            // fill() sets the state and material, and MoveDown adds the visible part: sinking in
            // Pattern, hiding in the other two modes. The 0.1 s below lets that finish before the
            // blast.
            cubeScript(x, z).MoveDown();
        }
        engine::GameObject& outside = outsideCell(true);
        tw.advance(0.1);
        // Three emptied cubes bring the count to 4 + 3 = 7 in Pattern. Had the filled cell outside
        // been reached too, it would be 8.
        gm->cubeNumberTillWin = 4;

        engine::Ref<engine::GameObject> b = blast(scene::negativeBlastTemplate(assets()));
        tw.advance(0.2);
        EXPECT_FALSE(b) << "gone after 0.1 s";
        EXPECT_EQ(gm->cubeNumberTillWin, c.pattern ? 7 : 4);
        for (int z = 0; z < 3; ++z)
            for (int x = -1; x <= 1; ++x) {
                SCOPED_TRACE(testing::Message() << "cube " << x << ", " << z);
                EXPECT_FALSE(cubeScript(x, z).touched);
                EXPECT_EQ(materialOf(cube(x, z)), materials().Unfilled(colourAt(x, z)));
            }
        for (auto [x, z] : filled) {
            // Outside Pattern an emptied cube gets its state and material back, but its renderer
            // stays off.
            if (c.pattern)
                EXPECT_NEAR(cube(x, z).transform().localPosition().y, 0.1f, 1e-5f) << "risen back";
            else
                EXPECT_FALSE(cube(x, z).getComponent<engine::MeshRenderer>()->enabled()) << "stays hidden";
        }
        EXPECT_TRUE(outside.getComponent<ColoredCubeScript>()->touched) << "out of the blast's reach";
        // The next pass puts a new cell in the same place, so the whole cell goes, not just its
        // cube.
        world().destroyImmediate(*outside.parent());
    }
}

TEST_F(CoinsAndBombs, AColourBlastFillsEveryColourAndCountsAsTheModeCountsALanding) {
    struct Case {
        const char* mode;
        std::function<void()> set;
        int countAfter;  // `cubeNumberTillWin` after the blast, from the 8 cubes left to fill
    };
    // In Pattern and the campaign, eight fillings take the count from 8 to 0. Snake scores them
    // instead, and the last two modes count nothing.
    const Case cases[] = {
        {"Pattern", [this] { gm->endlessGame = true; }, 0},
        {"Snake", [this] { gm->snakeGame = true; }, 8},
        {"campaign level", [this] { gm->levelGame = true; }, 0},
        {"Swapped", [this] { gm->swappedGame = true; }, 8},
        {"no mode", [] {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        buildBoard();
        tw.step();
        gm->endlessGame = gm->levelGame = gm->snakeGame = gm->swappedGame = false;
        c.set();
        gm->localHighscore = 0;
        gm->cubeNumberTillWin = 8;
        sequence->patternNumber = 4;
        // The fakes live through all the passes, so their records are emptied before each one.
        snake->scoreAtCall.clear();
        campaign->deciderSawCount.clear();
        // One of the nine cubes is filled beforehand, which leaves the 8 that cubeNumberTillWin
        // starts from.
        fill(1, 2);  // already filled: left alone
        engine::GameObject& outside = outsideCell(false);
        // Hung under a cube so that the test can see whether filling that cube lets go of what
        // rides on it.
        engine::GameObject& riding = world().createObject("pick-up on a cube", &cube(0, 0));

        engine::Ref<engine::GameObject> b = blast(scene::colorBlastTemplate(assets()));
        tw.advance(0.2);
        EXPECT_FALSE(b);
        for (int z = 0; z < 3; ++z)
            for (int x = -1; x <= 1; ++x) {
                SCOPED_TRACE(testing::Message() << "cube " << x << ", " << z);
                EXPECT_TRUE(cubeScript(x, z).touched);
                EXPECT_EQ(materialOf(cube(x, z)), materials().Filled(colourAt(x, z)));
            }
        EXPECT_FALSE(outside.getComponent<ColoredCubeScript>()->touched);
        EXPECT_EQ(gm->cubeNumberTillWin, c.countAfter);

        const std::string mode = c.mode;
        if (mode == "Pattern") {
            // Eight cubes are filled but the number rises by one, from 4 to 5, so only the filling
            // that brings the count to 0 may complete the board.
            EXPECT_EQ(sequence->patternNumber, 5) << "the board is complete, once";
            EXPECT_EQ(riding.parent(), nullptr);
            EXPECT_NEAR(cube(0, 0).transform().localPosition().y, ColoredCubeScript::kSunkHeight, 1e-4f);
        } else {
            EXPECT_EQ(sequence->patternNumber, 4);
        }
        if (mode == "Snake") {
            EXPECT_EQ(snake->scoreAtCall.size(), 8u) << "the path grows once per filled cube";
            EXPECT_EQ(gm->localHighscore, 8);
        } else {
            EXPECT_TRUE(snake->scoreAtCall.empty());
        }
        if (mode == "campaign level") {
            // The first recorded value is 7, not 8, so the count must drop before the decider is
            // called.
            EXPECT_EQ(campaign->deciderSawCount, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
            EXPECT_EQ(riding.parent(), nullptr);
        } else {
            EXPECT_TRUE(campaign->deciderSawCount.empty());
        }
        if (mode == "Swapped" || mode == "no mode") {
            EXPECT_EQ(gm->localHighscore, 0);
            EXPECT_EQ(riding.parent(), &cube(0, 0)) << "only recoloured and marked";
        }
        world().destroyImmediate(*outside.parent());
        // The board is removed by name so that buildBoard can start the next pass with nine
        // unfilled cubes.
        world().destroyImmediate(*world().find("TestBoard"));
        tw.step();
    }
}

}  // namespace
