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

TEST_F(PaintSurfaceFrames, EachCellOfAPictureIsDrawnOnceAsItsNumberOnWhiteOrItsPaint) {
    openPicture(1);
    settle();
    const size_t cells = LevelPaintColorByNumberGenerator::InstanceOf(1)->cubes.size();
    ASSERT_EQ(cells, 280u);
    auto flatFaces = [&] { return static_cast<size_t>(renderer().stats().sprites); };
    EXPECT_EQ(flatFaces(), cells) << "all blank";
    tap(ColorByNumberPictures::Of(1)->colourButton(2));
    hop('W');
    hop('D');
    EXPECT_EQ(flatFaces(), cells) << "two painted";
    tap("deleteColorButton");
    hop('A');
    EXPECT_EQ(flatFaces(), cells) << "one erased";
    // Nothing wider than the picture (20 cells across) under it.
    EXPECT_LE(widestInstance(renderer().lastFrame()), 21.0f);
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

INSTANTIATE_TEST_SUITE_P(Sizes, PaintSurfaceScreenshot, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         PaintSurfaceScreenshot::sizeName);

}  // namespace
