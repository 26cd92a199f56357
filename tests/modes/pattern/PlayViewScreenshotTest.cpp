// The Pattern play view as OpenGL draws it in a window on a private Xvfb display, at 540 x 960
// and 1080 x 1920, on the 3 x 3 start board and on the 9 x 11 board: the board is the only 3D
// thing on screen (nothing of the menus' backdrop or trophy in view), the widest board fills most
// of the width, and neither the Start button nor the bar of time left covers it. Set
// CUBILOOM_SCREEN_SHOTS to a folder to keep the PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PatternBot.h"
#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;
using engine::Vec3;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool any = false;
    void add(Vec3 p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        any = true;
    }
    ScreenRect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// The screen box of every shown mesh under `g`, and whether any of it lies in front of the camera
// and inside the view.
Box screenBox(const engine::Camera& cam, engine::GameObject& g, bool* inView = nullptr) {
    Box box;
    const float w = static_cast<float>(cam.pixelWidth()), h = static_cast<float>(cam.pixelHeight());
    for (engine::MeshRenderer* r : g.getComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->mesh()) continue;
        const Vec3 lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
        for (int c = 0; c < 8; ++c) {
            const Vec3 local{c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
            const Vec3 s = cam.worldToScreenPoint(r->transform().transformPoint(local));
            if (s.z <= 0) continue;
            box.add(s);
            if (inView && s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h) *inView = true;
        }
    }
    return box;
}

class PlayView : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reload("Ada");
    }

    // The screen rectangles of every shown graphic of the user interface.
    std::vector<ScreenRect> shownGraphics() {
        std::vector<ScreenRect> out;
        for (engine::Canvas* c : engine::UiSystem::of(tw->world()).canvases()) {
            std::vector<ScreenRect> more = graphicsUnder(c->gameObject());
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }

    // The checks of one board before its Start is tapped, with the camera at rest looking down.
    void checkView(pattern_test::PatternBot& bot, const std::string& name, float leastWidthShare) {
        SCOPED_TRACE(name);
        const engine::Camera* cam = engine::Camera::main(tw->world());
        ASSERT_NE(cam, nullptr);
        ASSERT_NE(bot.Board(), nullptr);
        Box board = screenBox(*cam, *bot.Board());
        if (engine::GameObject* c = bot.Sequence().localPlayer.get()) {
            Box figure = screenBox(*cam, *c);
            if (figure.any) board.add({figure.x0, figure.y0, 1}), board.add({figure.x1, figure.y1, 1});
        }
        ASSERT_TRUE(board.any);
        const float w = static_cast<float>(tw->world().screenWidth()),
                    h = static_cast<float>(tw->world().screenHeight());
        EXPECT_GE(board.x0, 0.0f);
        EXPECT_LE(board.x1, w);
        EXPECT_GE(board.x1 - board.x0, leastWidthShare * w) << "the board's width on screen";

        // Nothing of the menus' 3D side stands in the view.
        for (const char* menu : {"menuView", "uiHighscore3DObject"}) {
            engine::GameObject* g = tw->find(menu);
            if (!g) continue;
            bool inView = false;
            screenBox(*cam, *g, &inView);
            EXPECT_FALSE(inView) << menu << " is in the play view";
        }
        // The controls and the time bar leave the board free.
        for (const char* ui :
             {"startPatternButton", "timeLeftInPatternSlider", "timeLeftInPatternText", "patternHighscoreBig"})
            if (tw->find(ui)) EXPECT_FALSE(overlap(rectOf(ui), board.rect())) << ui << " covers the board";

        auto img = shoot(name);
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, static_cast<int>(w));
        // The background is the colour of the screen's corner below the top bar, left of the
        // colour buttons' row.
        const engine::Color background = pixel(*img, 2, img->height / 2);
        const std::vector<ScreenRect> graphics = shownGraphics();
        const float margin = 0.02f * w;
        const ScreenRect around{board.x0 - margin, board.y0 - margin, board.x1 - board.x0 + 2 * margin,
                                board.y1 - board.y0 + 2 * margin};
        int strays = 0, onBoard = 0, boardPixels = 0;
        for (int y = 0; y < img->height; ++y)
            for (int x = 0; x < img->width; ++x) {
                const engine::Vec2 p{x + 0.5f, y + 0.5f};
                const bool drawn = differs(pixel(*img, x, y), background) > 0.1f;
                if (around.contains(p)) {
                    if (board.rect().contains(p)) ++boardPixels, onBoard += drawn;
                    continue;
                }
                bool ui = false;
                for (const ScreenRect& r : graphics) ui = ui || r.contains(p);
                if (!ui) strays += drawn;
            }
        EXPECT_LT(strays, static_cast<int>(0.002f * w * h)) << "pixels drawn beside the board and the controls";
        EXPECT_GT(onBoard, boardPixels / 2) << "the board is drawn";
    }
};

TEST_P(PlayView, TheStartBoardAndTheWidestBoardReadWell) {
    pattern_test::PatternBot bot(
        tw->world(), [this](float dt) { tw->world().runFrame(dt); }, 1.0f / 30, 0.1f);
    ASSERT_TRUE(bot.Press("playButton")) << bot.error;
    ASSERT_TRUE(bot.Press("patternPlayButton")) << bot.error;
    // The board's posed view for 3 s, then the camera settles looking straight down.
    bot.Seconds(6);
    checkView(bot, "start-board", 0.25f);

    while (bot.Sequence().patternNumber < 20) {
        const int step = bot.Sequence().patternNumber;
        ASSERT_TRUE(bot.ClearBoard()) << bot.error << " at step " << step;
        const auto& next = LevelEndlessGeneratorScript::StepOfSize(bot.Sequence().patternNumber);
        ASSERT_TRUE(bot.WaitForLanding(next.jump.data())) << bot.error;
    }
    ASSERT_EQ(bot.Sequence().patternNumber, 20);
    bot.Seconds(6);
    checkView(bot, "board-9x11", 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayView, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
