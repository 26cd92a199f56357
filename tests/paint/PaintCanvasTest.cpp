// The fixed canvases: the cells and raster lines each size gives, the raster toggle, and the
// landing rule as the character hops over the canvas.
#include <gtest/gtest.h>

#include "PaintVisit.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"

namespace {

using paint_test::PaintVisit;

// The tests enter a canvas with enter(side), act through the screen's buttons, keys and waits, and
// then read the result from the canvas builder, its cells and the character. Cells count from x 0
// and z 1, and the character starts at (0, 0) in front of them, so the first hop with 'W' lands on
// cell (0, 1). Painting happens on landing: a tap only chooses what the next landing does, which
// is why the tests hop off a cell and back to see a new choice act on it.
class PaintCanvas : public PaintVisit {};

TEST_F(PaintCanvas, TenByTenHasItsCellsRowByRowAndNineLinesEachWay) {
    enter(10);
    LevelPaintFixedGenerator& b = *builder(10);
    ASSERT_EQ(b.cubes.size(), 100u);
    EXPECT_EQ(b.width, 10);
    EXPECT_EQ(b.height, 10);
    // Cell 37 stands at x = 37 % 10 = 7 and z = 37 / 10 + 1 = 4; the integer division gives the
    // row.
    for (size_t i = 0; i < b.cubes.size(); ++i) {
        const engine::Vec3 p = b.cubes[i]->transform().position();
        EXPECT_EQ(p.x, static_cast<float>(i % 10)) << i;
        EXPECT_EQ(p.y, 0.5f) << i;
        EXPECT_EQ(p.z, static_cast<float>(i / 10 + 1)) << i;
        EXPECT_EQ(b.cubes[i]->tag(), "2DColorableSprite");
        EXPECT_FALSE(touched(*b.cubes[i]));
    }
    ASSERT_EQ(b.sizeOfRasterList, 18);
    ASSERT_EQ(b.raster.size(), 18u);
    for (int k = 0; k < 9; ++k) {
        const engine::Transform& h = b.raster[static_cast<size_t>(k)]->transform();
        EXPECT_EQ(h.position().x, 4.5f);
        EXPECT_EQ(h.position().y, 0.01f);
        EXPECT_EQ(h.position().z, 1.5f + static_cast<float>(k));
        const engine::Transform& v = b.raster[static_cast<size_t>(9 + k)]->transform();
        EXPECT_EQ(v.position().x, 0.5f + static_cast<float>(k));
        EXPECT_EQ(v.position().z, 5.5f);
        for (const engine::Transform* line : {&h, &v}) {
            EXPECT_FLOAT_EQ(line->localScale().x, 0.05f);
            EXPECT_FLOAT_EQ(line->localScale().z, 10.1f);
        }
        // A horizontal line runs along x, a vertical one along z.
        EXPECT_NEAR(std::abs((h.rotation() * engine::Vec3{0, 0, 1}).x), 1, 1e-5f);
        EXPECT_NEAR(std::abs((v.rotation() * engine::Vec3{0, 0, 1}).z), 1, 1e-5f);
    }
}

TEST_F(PaintCanvas, EachSizeHasSideSquaredCellsAndTwiceSideLessOneLines) {
    for (int side : {20, 30, 40}) {
        SCOPED_TRACE(side);
        tw.world().loadSceneNow(scene::kGameScene);
        enter(side);
        EXPECT_EQ(builder(side)->cubes.size(), static_cast<size_t>(side * side));
        EXPECT_EQ(builder(side)->sizeOfRasterList, 2 * (side - 1));
        EXPECT_EQ(gm().maxCamOffsetZ, side * 2 + 11);
    }
}

TEST_F(PaintCanvas, ASecondBuilderOfACanvasLeavesTheFirstRegistered) {
    enter(10);
    LevelPaintFixedGenerator* first = builder(10);
    // The step gives the new copy a frame in which it could register itself.
    tw.world().instantiate(*screens().canvasTemplates[0].get());
    tw.step();
    EXPECT_EQ(builder(10), first);
    EXPECT_EQ(builder(20), nullptr);
}

TEST_F(PaintCanvas, TheRuleMakesNoCellsForAnEmptySideAndLinesOfWidthZeroStillCount) {
    enter(10);
    LevelPaintFixedGenerator& b = *builder(10);
    // The lists are emptied so that the counts below come from CreatePattern alone.
    b.cubes.clear();
    b.raster.clear();
    b.CreatePattern(1, 1);
    EXPECT_EQ(b.cubes.size(), 1u);
    EXPECT_EQ(b.sizeOfRasterList, 0);
    b.cubes.clear();
    // Width 0 and height 3 give no cells but 3 - 1 = 2 horizontal lines. Their centre is (0 - 1) /
    // 2 = -0.5 and their length 0 + 0.1, the same sums that give 4.5 and 10.1 for width 10.
    b.CreatePattern(0, 3);
    EXPECT_TRUE(b.cubes.empty());
    ASSERT_EQ(b.sizeOfRasterList, 2);
    EXPECT_EQ(b.raster[0]->transform().position().x, -0.5f);
    EXPECT_FLOAT_EQ(b.raster[0]->transform().localScale().z, 0.1f);
}

TEST_F(PaintCanvas, TheRasterButtonHidesAndShowsTheLines) {
    enter(10);
    LevelPaintFixedGenerator& b = *builder(10);
    EXPECT_TRUE(b.isRasterOn);
    tap("raster10OnOffButton");
    EXPECT_FALSE(b.isRasterOn);
    for (const auto& line : b.raster) EXPECT_FALSE(line->activeSelf());
    tap("raster10OnOffButton");
    EXPECT_TRUE(b.isRasterOn);
    for (const auto& line : b.raster) EXPECT_TRUE(line->activeSelf());
}

TEST_F(PaintCanvas, TheCharacterStandsOnTheStartSurfaceAndTheCameraFollowsFromAbove) {
    enter(10);
    script("wait 2\n");  // the follow closes in on its height from the menu camera's, far above
    engine::GameObject& c = character();
    EXPECT_EQ(builder(10)->localPlayer.get(), &c);
    EXPECT_FALSE(c.getComponent<PlayerLevelMovement>()->enabled());
    EXPECT_NEAR(c.transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(c.transform().position().z, 0, 1e-3f);
    EXPECT_GT(c.transform().position().y, 0.5f) << "on the surface, not below it";
    EXPECT_LT(c.transform().position().y, 1.0f);
    CameraFollowScript& rig = *CameraFollowScript::instance.get();
    EXPECT_TRUE(rig.isPaintFollowing);
    // The tolerance of 0.5 allows for a follow that is still closing in.
    EXPECT_NEAR(rig.transform().position().y, c.transform().position().y + 25, 0.5f);
}

TEST_F(PaintCanvas, AHopPaintsTheBlankCellInTheChosenColourAndTheEraserBlanksIt) {
    enter(10);
    settle();
    // No colour yet: the landing leaves the cell blank, and the ground colour shows white.
    hop('W');
    engine::GameObject& first = cell(10, 0, 1);
    EXPECT_FALSE(touched(first));
    engine::Image* ground = screens().colorOfGroundButton->gameObject().getComponent<engine::Image>();
    // The ground colour starts from a value that is not white, so the check below shows that the
    // landing itself set it.
    ground->setColor({0, 0, 0, 0});
    hop('S');
    hop('W');
    EXPECT_EQ(ground->color(), engine::Color::white());

    tap("colorPaint1_4");
    hop('W');
    engine::GameObject& second = cell(10, 0, 2);
    EXPECT_TRUE(touched(second));
    EXPECT_EQ(colourOf(second), (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(ground->color(), colourOf(second));

    // Another colour leaves a painted cell as it is.
    tap("colorPaint1_7");
    // 'S' lands on the blank first cell and paints it red; 'W' then lands on the second, which
    // keeps its colour.
    hop('S');
    hop('W');
    EXPECT_EQ(colourOf(second), (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(colourOf(first), (engine::Color{1, 0, 0, 1}));

    // The eraser blanks painted cells and leaves blank ones blank.
    tap("deleteColorButton");
    hop('D');
    EXPECT_FALSE(touched(cell(10, 1, 2)));
    hop('A');
    EXPECT_FALSE(touched(second));
    EXPECT_EQ(colourOf(second), engine::Color::white());
    // After the eraser, a colour paints again.
    tap("nextPaletteButton01");
    tap("nextPaletteButton02");
    tap("colorPaint3_11");
    // The character already stands on the second cell, so it has to hop off and land again for the
    // new colour to act.
    hop('S');
    hop('W');
    EXPECT_EQ(colourOf(second), (engine::Color{0, 0, 0, 1}));
    // 35 is (3 - 1) * 12 + 11, which fits twelve colours to a palette, numbered on from one
    // palette to the next.
    EXPECT_EQ(character().getComponent<PlayerInteraction>()->playerColor, 35);
}

// The game's colour keys offer no colour of the paint screen: after "No colour" a key and a hop
// leave the cell blank, and after a palette colour they paint that colour, not the key's.
TEST_F(PaintCanvas, TheColourKeysPickNothingOnACanvas) {
    enter(10);
    settle();
    PlayerInteraction& pi = *character().getComponent<PlayerInteraction>();
    tap("blankColorButton");
    script("key F1\n");
    // With no colour chosen the number is 0 and the character wears its start material; the key
    // changes neither.
    EXPECT_EQ(pi.playerColor, 0);
    EXPECT_EQ(pi.rend->material().name(), pi.startColor->name());
    hop('W');
    EXPECT_FALSE(touched(cell(10, 0, 1)));
    EXPECT_EQ(colourOf(cell(10, 0, 1)), engine::Color::white());

    tap("colorPaint1_4");
    script("key F3\n");
    hop('W');
    EXPECT_TRUE(touched(cell(10, 0, 2)));
    EXPECT_EQ(colourOf(cell(10, 0, 2)), (engine::Color{0.0039f, 0.9921f, 0.5019f, 1}));
    EXPECT_EQ(pi.playerColor, 4);
}

TEST_F(PaintCanvas, ACharacterThatFallsOffTheCanvasComesBackAtTheStart) {
    enter(10);
    settle();
    hop('A');
    // Directly after the hop the character is still one step to the left; the return to the start
    // has come by the end of the wait.
    EXPECT_NEAR(character().transform().position().x, -1, 1e-3f) << "off the start surface";
    script("wait 1.5\n");
    const engine::Vec3 p = character().transform().position();
    EXPECT_NEAR(p.x, 0, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    EXPECT_GT(p.y, 0.4f);
}

}  // namespace
