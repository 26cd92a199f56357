// What a paint surface puts into a frame: each cell of a picture once, whether it shows its number
// on white or its paint, and nothing under the surface that the whole screen would draw first;
// and, in a window, how that looks: blank cells white under their numbers, painted ones in their
// colour, the table's grey all round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PaintVisit.h"
#include "paint/ColorByNumberPictures.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/PaintCellSurface.h"
#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "support/WindowedGameScene.h"

namespace {

using paint_test::PaintVisit;

// The widest reach, along x or z, of any 3D instance of the last frame near the surface's height
// (the menu's backdrop far above stays in a headless frame, which culls nothing).
float widestInstance(const engine::RenderFrame& f) {
    float widest = 0;
    for (size_t i = 0; i < f.batchCount(); ++i) {
        const engine::MeshBatch& b = f.batch(i);
        const engine::Vec3 lo = b.mesh->boundsMin(), hi = b.mesh->boundsMax();
        for (const engine::InstanceData& d : b.instances) {
            const float* m = d.model;
            if (std::fabs(m[13]) > 10) continue;
            // Half the box's reach along world x (row 0) and world z (row 2).
            for (int row : {0, 2}) {
                const float reach = std::fabs(m[row]) * (hi.x - lo.x) + std::fabs(m[4 + row]) * (hi.y - lo.y) +
                                    std::fabs(m[8 + row]) * (hi.z - lo.z);
                widest = std::max(widest, reach);
            }
        }
    }
    return widest;
}

// The triangles of the last frame that lie at the height of `cell` (a headless frame keeps
// everything, so these are all the picture's cells).
size_t trianglesAtTheCells(const engine::RenderFrame& f, const engine::GameObject& cell) {
    const float height = cell.transform().position().y;
    size_t n = 0;
    for (size_t i = 0; i < f.batchCount(); ++i) {
        const engine::MeshBatch& b = f.batch(i);
        for (const engine::InstanceData& d : b.instances) {
            const engine::Vec3 lo = b.mesh->boundsMin(), hi = b.mesh->boundsMax();
            const float low = d.model[13] + std::min(lo.y, hi.y), high = d.model[13] + std::max(lo.y, hi.y);
            if (std::fabs(low - height) < 0.01f && std::fabs(high - height) < 0.01f) n += b.mesh->triangleCount();
        }
    }
    return n;
}

class PaintSurfaceFrames : public PaintVisit {
protected:
    const engine::Renderer& renderer() { return engine::Renderer::of(tw.world()); }
    void openPicture(int k) {
        script("wait 0.1\ntap playButton\ntap paintButton\ntap paintCBNButton\n");
        tap(ColorByNumberPictures::Of(k)->entryButton());
        script("wait 0.1\n");
        ASSERT_NE(LevelPaintColorByNumberGenerator::InstanceOf(k), nullptr);
    }
};

// A blank cell's number, as a painted cell's paint, is one square drawn once: fewer than two
// squares a cell at the cells' height (with the white ground and the grid's lines under them),
// as many whether blank, painted or erased.
TEST_F(PaintSurfaceFrames, EachCellOfAPictureIsDrawnOnceAsItsNumberOnWhiteOrItsPaint) {
    openPicture(1);
    settle();
    const size_t cells = LevelPaintColorByNumberGenerator::InstanceOf(1)->cubes.size();
    ASSERT_EQ(cells, 280u);
    const engine::GameObject& cell = *LevelPaintColorByNumberGenerator::InstanceOf(1)->cubes.front().get();
    auto triangles = [&] { return trianglesAtTheCells(renderer().lastFrame(), cell); };
    const size_t blank = triangles();
    EXPECT_GE(blank, 2 * cells);
    EXPECT_LT(blank, 4 * cells);
    tap(ColorByNumberPictures::Of(1)->colourButton(2));
    hop('W');
    hop('D');
    EXPECT_EQ(triangles(), blank) << "two painted";
    tap("deleteColorButton");
    hop('A');
    EXPECT_EQ(triangles(), blank) << "one erased";
    // Nothing wider than the picture (20 cells across) under it.
    EXPECT_LE(widestInstance(renderer().lastFrame()), 21.0f);
}

// The cells are drawn as a few meshes that are made again only where a cell changed: a frame in
// which nothing is painted makes none, a painted cell its own block's.
TEST_F(PaintSurfaceFrames, APictureMakesItsCellsMeshesAgainOnlyWhereACellChanged) {
    openPicture(1);
    settle();
    const auto* surface = LevelPaintColorByNumberGenerator::InstanceOf(1)->gameObject().getComponent<PaintCellSurface>();
    ASSERT_NE(surface, nullptr);
    const int first = surface->rebuilds();
    EXPECT_GT(first, 1) << "the picture's blocks";
    EXPECT_LT(first, 280 / 16);
    script("wait 0.5\n");
    EXPECT_EQ(surface->rebuilds(), first) << "nothing painted";
    tap(ColorByNumberPictures::Of(1)->colourButton(2));
    hop('W');
    EXPECT_EQ(surface->rebuilds(), first + 1) << "one cell painted";
    tap("deleteColorButton");
    hop('S');
    hop('W');
    EXPECT_EQ(surface->rebuilds(), first + 2) << "and erased";
}

TEST_F(PaintSurfaceFrames, AFixedCanvasFrameHoldsNothingWiderThanTheCanvasAndItsLines) {
    enter(10);
    settle();
    // The raster's lines run the canvas's length and a little more; a plane under it all would not.
    EXPECT_LE(widestInstance(renderer().lastFrame()), 10.5f);
    EXPECT_GE(renderer().stats().sprites, 100);
}

class PaintSurfaceScreenshot : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        tw->settings().setInt("PaintTutorial", 11);
        reload("Ada");
    }
    engine::Color at(const engine::PixelImage& img, engine::Vec3 world) {
        const engine::Vec3 p = engine::Camera::main(tw->world())->worldToScreenPoint(world);
        return pixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_P(PaintSurfaceScreenshot, BlankCellsShowWhiteUnderTheirNumbersPaintedOnesTheirColourAndTheTableAround) {
    const ColorByNumberPicture& one = *ColorByNumberPictures::Of(1);
    tap("playButton");
    tap("paintButton");
    tap("paintCBNButton");
    tap(one.entryButton());
    tw->advance(1.5);
    tap(one.colourButton(3));
    const engine::Color paint = object(one.colourButton(3)).getComponent<engine::Image>()->color();
    tw->pressKey(engine::Key::W);
    tw->advance(0.4);
    tw->pressKey(engine::Key::S);
    tw->advance(2);  // the camera comes to rest above the character, back on the start cell

    auto img = shoot("paint-picture");
    ASSERT_TRUE(img);
    // Off the number's strokes and frame: a third of a cell from the middle, towards a corner.
    EXPECT_LT(differs(at(*img, {0.33f, 0.5f, 1.33f}), paint), 0.05f) << "the painted cell above the start";
    for (engine::Vec3 blank : {engine::Vec3{2.33f, 0.5f, 2.33f}, engine::Vec3{-3.33f, 0.5f, -2.33f}})
        EXPECT_LT(differs(at(*img, blank), engine::Color::white()), 0.02f) << "a blank cell at " << blank.x;
    // The table's grey beside the picture, as the player saw it when it was a plane under it.
    EXPECT_LT(differs(at(*img, {0, 0.5f, 8.5f}), {173 / 255.0f, 174 / 255.0f, 180 / 255.0f, 1}), 0.01f);
}

// A blank cell's number in ink on the white, upright and the right way round: the middle of each
// of the digit's 3 x 5 pixels, and the middle between two pixels of the one beside it.
TEST_P(PaintSurfaceScreenshot, ANumberShowsItsDigitInInkUprightOnItsBlankCell) {
    const ColorByNumberPicture& one = *ColorByNumberPictures::Of(1);
    tap("playButton");
    tap("paintButton");
    tap("paintCBNButton");
    tap(one.entryButton());
    tw->advance(2);
    auto img = shoot("paint-picture-numbers");
    ASSERT_TRUE(img);
    // Cells of picture 1 with a 2 and a 5 (the grid's fifth line, 13th cell; the ninth line, 8th).
    struct Digit {
        engine::Vec3 cell;
        const char* pixels;  // top line first
    };
    const Digit digits[] = {{{2, 0, 2}, "111001111100111"}, {{-3, 0, -2}, "111100111001111"}};
    const engine::Color ink{0.3f, 0.32f, 0.4f, 1};
    auto* builder = LevelPaintColorByNumberGenerator::InstanceOf(1);
    ASSERT_NE(builder, nullptr);
    for (const Digit& d : digits) {
        const engine::GameObject* cell = nullptr;
        for (const auto& c : builder->cubes) {
            const engine::Vec3 p = c.get()->transform().position();
            if (std::fabs(p.x - d.cell.x) < 0.1f && std::fabs(p.z - d.cell.z) < 0.1f) cell = c.get();
        }
        ASSERT_NE(cell, nullptr);
        // The digit is 0.225 of the cell across and 0.375 high, in the cell's x-y plane, y up the
        // screen; its pixels 0.075 of the cell.
        const engine::Mat4 toWorld = cell->transform().localToWorld();
        auto shade = [&](float x, float y) {
            const engine::Vec3 w = toWorld.transformPoint({x, y, 0});
            return at(*img, w);
        };
        std::string seen;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                const engine::Color c = shade(-0.075f + 0.075f * static_cast<float>(col), 0.15f - 0.075f * static_cast<float>(row));
                // Nearer the ink than the white.
                seen += differs(c, ink) < differs(c, engine::Color::white()) ? '1' : '0';
            }
        EXPECT_EQ(seen, d.pixels) << "the digit on the cell at " << d.cell.x << ", " << d.cell.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaintSurfaceScreenshot, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         PaintSurfaceScreenshot::sizeName);

}  // namespace
