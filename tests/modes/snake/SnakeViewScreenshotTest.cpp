// A Snake run in progress as OpenGL draws it in a window on a private Xvfb display, at 540 x 960
// and 1080 x 1920, played by the bot past the first scenario change: the path cubes ahead show in
// their colours (each cube's top in its own colour, several colours of the running scenario), no
// control covers the next cubes, the character stands above the colour buttons, and nothing of
// the menus' 3D side is in view. Set CUBILOOM_SCREEN_SHOTS to a folder to keep the PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "SnakeBot.h"
#include "controller/SnakeScenarios.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "player/ColoredCubeScript.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;
using engine::Vec3;
using snake_test::SnakeBot;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The colour of the table nearest to `c` in chromaticity (lighting makes faces darker or paler, not
// another hue).
int NearestColour(engine::Color c) {
    auto chroma = [](engine::Color k) {
        const float sum = k.r + k.g + k.b + 1e-3f;
        return Vec3{k.r / sum, k.g / sum, k.b / sum};
    };
    const Vec3 p = chroma(c);
    int best = 0;
    float bestD = 1e9f;
    for (const GameColourRow& row : kGameColourTable) {
        const Vec3 q = chroma(row.uiTint);
        const float d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
        if (d < bestD) bestD = d, best = code(row.colour);
    }
    return best;
}

class SnakeView : public testing_support::WindowedGameScene {
protected:
    void SetUp() override {
        WindowedGameScene::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        reload("Ada");
    }

    std::vector<ScreenRect> shownControls() {
        std::vector<ScreenRect> out;
        for (engine::Canvas* c : engine::UiSystem::of(tw->world()).canvases()) {
            std::vector<ScreenRect> more = graphicsUnder(c->gameObject());
            out.insert(out.end(), more.begin(), more.end());
        }
        return out;
    }
};

TEST_P(SnakeView, APathInProgressShowsItsCubesInTheirColoursClearOfTheControls) {
    SnakeBot bot(tw->world(), [this](float dt) { tw->world().runFrame(dt); });
    ASSERT_TRUE(bot.Press("playButton")) << bot.error;
    ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error;
    bot.Seconds(1.5);  // the camera comes down from the menus' height

    const engine::Camera* cam = engine::Camera::main(tw->world());
    ASSERT_NE(cam, nullptr);
    const float w = static_cast<float>(tw->world().screenWidth()), h = static_cast<float>(tw->world().screenHeight());
    auto onScreen = [&](Vec3 s) { return s.z > 0 && s.x >= 0 && s.x < w && s.y >= 0 && s.y < h; };
    auto boxOf = [&](const engine::GameObject& cube) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int c = 0; c < 8; ++c) {
            const Vec3 corner{c & 1 ? 0.47f : -0.47f, c & 2 ? 0.2f : -0.2f, c & 4 ? 0.47f : -0.47f};
            const Vec3 s = cam->worldToScreenPoint(cube.transform().position() + corner);
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        return ScreenRect{x0, y0, x1 - x0, y1 - y0};
    };
    // The cubes still to come that stand at their cells, in the order laid.
    auto ahead = [&] {
        std::vector<engine::GameObject*> out;
        for (const auto& r : tw->world().roots()) {
            auto* script = r->getComponent<SnakeCubeScripts>();
            if (!script || script->touched || r->destroyRequested() || engine::Tween::isTweening(*r)) continue;
            out.push_back(r.get());
        }
        return out;
    };
    // Before each hop: the next three cubes are on screen and no control lies over them, and the
    // character stands above the colour buttons.
    auto checkFraming = [&](int hop) {
        SCOPED_TRACE("hop " + std::to_string(hop));
        const std::vector<ScreenRect> controls = shownControls();
        const std::vector<engine::GameObject*> next = ahead();
        for (size_t k = 0; k < 3 && k < next.size(); ++k) {
            const ScreenRect box = boxOf(*next[k]);
            EXPECT_TRUE(onScreen({box.x + box.width / 2, box.y + box.height / 2, 1})) << "cube " << k + 1 << " ahead";
            for (const ScreenRect& c : controls) EXPECT_FALSE(overlap(c, box)) << "a control covers cube " << k + 1;
        }
        const Vec3 feet = cam->worldToScreenPoint(bot.Character()->transform().position() - Vec3{0, 0.3f, 0});
        EXPECT_TRUE(onScreen(feet));
        for (const GameColourRow& row : kGameColourTable)
            if (tw->find(std::string(row.button))) {
                const ScreenRect b = rectOf(std::string(row.button));
                EXPECT_GT(feet.y, b.y + b.height) << "the character under " << row.button;
            }
    };
    // Past the first scenario change, on until ten cubes ahead stand on screen.
    int hops = 0;
    auto cubesOnScreen = [&] {
        int n = 0;
        for (engine::GameObject* c : ahead()) n += onScreen(cam->worldToScreenPoint(c->transform().position()));
        return n;
    };
    while (bot.grounds < 1 || bot.filled < 36 || cubesOnScreen() < 10) {
        ASSERT_LT(hops, 300);
        checkFraming(++hops);
        ASSERT_TRUE(bot.HopOn()) << bot.error;
        if (HasFailure()) return;
    }
    bot.Seconds(0.4);  // the camera catches up with the last hop
    ASSERT_FALSE(bot.Dead()) << bot.error;
    checkFraming(hops + 1);

    // Nothing of the menus' 3D side is in the view.
    for (const char* menu : {"menuView", "uiHighscore3DObject"}) {
        engine::GameObject* g = tw->find(menu);
        if (!g) continue;
        for (engine::MeshRenderer* r : g->getComponentsInChildren<engine::MeshRenderer>())
            if (r->isActiveAndEnabled())
                EXPECT_FALSE(onScreen(cam->worldToScreenPoint(r->transform().position()))) << menu << " is in view";
    }

    auto img = shoot("snake-run");
    ASSERT_TRUE(img);
    // Each unfilled cube on screen shows its own colour on its top (the colour most of five points
    // across the top show, a pick-up over it may hide one); those of the running scenario are there
    // in at least two colours.
    const int scenario = LevelSnakeGeneratorScript::instance->currentSzenario;
    std::set<int> scenarioColours;
    for (GameColour c : snakeScenario(scenario).list()) scenarioColours.insert(code(c));
    const std::vector<ScreenRect> controls = shownControls();
    int sampled = 0, matching = 0;
    std::set<int> seen;
    for (engine::GameObject* cube : ahead()) {
        auto* renderer = cube->getComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->enabled()) continue;  // filled by a colour bomb: hidden
        const int kind = ColoredCubeScript::KindOfTag(cube->tag());
        int votes = 0, points = 0;
        for (const Vec3 d : {Vec3{0, 0, 0}, Vec3{-0.25f, 0, -0.25f}, Vec3{0.25f, 0, -0.25f}, Vec3{-0.25f, 0, 0.25f},
                             Vec3{0.25f, 0, 0.25f}}) {
            const Vec3 s = cam->worldToScreenPoint(cube->transform().position() + Vec3{0, 0.2f, 0} + d);
            if (!onScreen(s)) continue;
            bool covered = false;
            for (const ScreenRect& c : controls) covered = covered || overlap(c, {s.x - 1, s.y - 1, 2, 2});
            if (covered) continue;
            ++points;
            // Screen points and the shot's rows both count from the bottom.
            const int px = static_cast<int>(s.x), py = static_cast<int>(s.y);
            votes += NearestColour(pixel(*img, px, py)) == kind;
        }
        if (points < 5) continue;
        ++sampled;
        if (votes >= 3) {
            ++matching;
            if (scenarioColours.count(kind)) seen.insert(kind);
        }
    }
    EXPECT_GE(sampled, 8);
    EXPECT_GE(matching, sampled * 9 / 10) << "cubes in their own colours";
    EXPECT_GE(seen.size(), 2u) << "colours of scenario " << scenario << " on screen";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SnakeView, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
