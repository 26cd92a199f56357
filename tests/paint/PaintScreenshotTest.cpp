// A painted canvas in a window: painted cells show their colour and blank ones white, the raster
// shows between the cells until it is switched off, and the paint screen's buttons lie apart and
// on the screen.
#include <gtest/gtest.h>

#include "controller/GameManager.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;

// The window's size is the test's parameter, and colours are read from a shot at world positions,
// so the same checks serve either size.
class PaintScreenshot : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        // 11 is what the tutorial stores after its last step. Set before the reload, it keeps the
        // panels from opening over the paint screen.
        tw->settings().setInt("PaintTutorial", 11);
        reload("Ada");
    }
    void hop(engine::Key key) {
        tw->pressKey(key);
        tw->advance(0.4);
    }
    // The pixel of the image where the camera shows `world`.
    engine::Color at(const engine::PixelImage& img, engine::Vec3 world) {
        // The casts below drop the fraction, so 270.8 reads pixel 270.
        const engine::Vec3 p = engine::Camera::main(tw->world())->worldToScreenPoint(world);
        return pixel(img, static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_P(PaintScreenshot, PaintedCellsShowTheirColourAndTheRasterShowsBetweenThem) {
    tap("playButton");
    tap("paintButton");
    tap("paint10_10PlayButton");
    tw->advance(1.5);
    tap("colorPaint1_7");
    hop(engine::Key::W);
    tap("colorPaint1_6");
    hop(engine::Key::D);
    // One more hop, onto (1, 2), takes the character off the blue cell at (1, 1) before the shot.
    hop(engine::Key::W);
    tw->advance(2);  // the camera comes to rest above the character

    auto img = shoot("paint-canvas");
    ASSERT_TRUE(img);
    EXPECT_LT(differs(at(*img, {0, 0.5f, 1}), {1, 0, 0, 1}), 0.05f) << "the red cell";
    EXPECT_LT(differs(at(*img, {1, 0.5f, 1}), {0, 0.5f, 1, 1}), 0.05f) << "the blue cell";
    EXPECT_LT(differs(at(*img, {3, 0.5f, 4}), engine::Color::white()), 0.05f) << "a blank cell";
    // Cells are centred on whole numbers, so x 2.5 is the border between columns 2 and 3; z 4.2
    // lies within row 4, which ends at 4.5, clear of a crossing line.
    const engine::Vec3 lineBetween{2.5f, 0.5f, 4.2f};
    const engine::Color lineOn = at(*img, lineBetween);
    EXPECT_GT(differs(lineOn, engine::Color::white()), 0.6f) << "the raster line between two blank cells";

    tap("raster10OnOffButton");
    auto off = shoot("paint-canvas-raster-off");
    ASSERT_TRUE(off);
    EXPECT_GT(differs(at(*off, lineBetween), lineOn), 0.3f) << "the table shows where the line was";
    EXPECT_LT(differs(at(*off, {0, 0.5f, 1}), {1, 0, 0, 1}), 0.05f);

    // The paint screen's buttons lie apart, on the screen.
    std::vector<std::pair<std::string, ScreenRect>> buttons;
    std::vector<engine::GameObject*> todo{&object("paintHolder")};
    while (!todo.empty()) {
        engine::GameObject* g = todo.back();
        todo.pop_back();
        // An inactive object is dropped with all its children, so hidden palette pages and the
        // other sizes' buttons are not counted.
        if (!g->activeInHierarchy()) continue;
        if (g->getComponent<engine::Button>())
            buttons.emplace_back(g->name(), engine::RectTransform::placementOf(*g).screenBounds());
        for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
    }
    // The terms follow the order of the message and add up to 26; a button added to the screen
    // changes both.
    EXPECT_EQ(buttons.size(), 1 + 1 + 3 + 1 + 2 + 2 + 12 + 2 + 2u)
        << "exit, ground, the canvas's three, hide, zoom, blank and eraser, a page, its page buttons, the RGB "
           "picker's and the camera's";
    const float w = static_cast<float>(GetParam().first), h = static_cast<float>(GetParam().second);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ScreenRect& r = buttons[i].second;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w + 0.5f && r.y + r.height <= h + 0.5f)
            << buttons[i].first;
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const ScreenRect& o = buttons[j].second;
            // Two rectangles are apart when one ends at or before the other's start, along x or y.
            // Sharing an edge passes: 0 to 100 beside 100 to 200.
            const bool apart =
                r.x + r.width <= o.x || o.x + o.width <= r.x || r.y + r.height <= o.y || o.y + o.height <= r.y;
            EXPECT_TRUE(apart) << buttons[i].first << " and " << buttons[j].first;
        }
    }
}

// Both sizes are 9:16, so the second run tests the scale, not another shape.
INSTANTIATE_TEST_SUITE_P(Sizes, PaintScreenshot, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         PaintScreenshot::sizeName);

}  // namespace
