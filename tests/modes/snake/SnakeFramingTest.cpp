// What a Snake player sees of the path, measured through the scene's camera: a path laid with long
// runs sideways right after its turns keeps its next eight cubes on screen at every hop, the pause
// panel and its countdown leave them uncovered, and each scenario's colour buttons stand
// together, in the same places for the same number of colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SnakeTestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::ScreenRect;
using engine::Vec3;
using snake_test::SnakeBot;
using snake_test::WithDraws;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class SnakeFraming : public snake_test::SnakeScene {
protected:
    // A scene object by name, hidden ones included.
    engine::GameObject& any(const std::string& name) {
        std::vector<engine::GameObject*> todo;
        for (const auto& r : world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            if (g->name() == name) return *g;
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
        }
        throw std::runtime_error("no object '" + name + "'");
    }
    bool shown(const std::string& name) { return any(name).activeInHierarchy(); }
    ScreenRect rectOf(const std::string& name) {
        return engine::RectTransform::placementOf(any(name)).screenBounds();
    }
    // The screen box of a path cube as the camera sees it.
    ScreenRect boxOf(const engine::GameObject& cube) {
        const engine::Camera* cam = engine::Camera::main(world());
        const auto* r = cube.getComponent<engine::MeshRenderer>();
        const Vec3 lo = r->mesh()->boundsMin(), hi = r->mesh()->boundsMax();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int c = 0; c < 8; ++c) {
            const Vec3 s = cam->worldToScreenPoint(
                r->transform().transformPoint({c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}));
            if (s.z <= 0) return {-1e9f, -1e9f, 0, 0};  // behind the camera: off the screen
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The next eight cubes the character has not reached, in the order laid.
    std::vector<engine::GameObject*> NextEight() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* c : PathCubes())
            if (!c->getComponent<SnakeCubeScripts>()->touched && out.size() < 8) out.push_back(c);
        return out;
    }
    void ExpectNextEightOnScreen(const std::string& when) {
        SCOPED_TRACE(when);
        const float w = static_cast<float>(world().screenWidth()), h = static_cast<float>(world().screenHeight());
        const std::vector<engine::GameObject*> next = NextEight();
        ASSERT_EQ(next.size(), 8u);
        for (size_t k = 0; k < next.size(); ++k) {
            const ScreenRect b = boxOf(*next[k]);
            const Vec3 at = next[k]->transform().position();
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= w && b.y + b.height <= h)
                << "cube " << k + 1 << " ahead, at (" << at.x << ", " << at.z << "), shows at x " << b.x << " to "
                << b.x + b.width << ", y " << b.y << " to " << b.y + b.height;
        }
    }
    // The path of the run's start, step by step (each step a direction draw and a red cube):
    // six forwards, eight right, two forwards, eight left, two forwards, four right.
    static std::vector<uint32_t> StartDraws() {
        // Direction offsets: any way open 0 left, 1 forwards, 2 right; after a left step 0 left,
        // 1 forwards; after a right step 0 forwards, 1 right.
        const std::vector<uint32_t> ways = {1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 1, 1, 1};
        std::vector<uint32_t> draws{0};  // scenario 1
        for (uint32_t d : ways) draws.insert(draws.end(), {d, 0});
        return draws;
    }
    void Start(SnakeBot& bot) {
        QuietSpawnPoints();
        ASSERT_TRUE(bot.Press("playButton")) << bot.error;
        WithDraws(StartDraws(), [&] { ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error; });
        bot.Seconds(4.5);  // the camera comes down and the 30 cubes arrive
        ASSERT_EQ(generator().posX, 4);
        ASSERT_EQ(generator().posZ, 10);
    }
};

TEST_F(SnakeFraming, TheNextEightCubesStayOnScreenAtEveryHopThroughTurnsIntoLongSidewaysRuns) {
    SnakeBot bot(world(), [this](float dt) { tw.world().runFrame(dt); });
    Start(bot);
    // Through the five turns of the start; the bot hops as soon as the next cube is at rest.
    for (int hop = 0; hop < 30; ++hop) {
        ExpectNextEightOnScreen("before hop " + std::to_string(hop + 1));
        if (HasFailure()) return;
        ASSERT_TRUE(bot.HopOn()) << bot.error;
    }
}

TEST_F(SnakeFraming, ThePausePanelAndItsCountdownLeaveTheNextEightCubesInSight) {
    SnakeBot bot(world(), [this](float dt) { tw.world().runFrame(dt); });
    Start(bot);
    auto expectUncovered = [&](const std::vector<std::string>& controls, const std::string& when) {
        SCOPED_TRACE(when);
        for (engine::GameObject* cube : NextEight())
            for (const std::string& c : controls) {
                ASSERT_TRUE(shown(c)) << c;
                EXPECT_FALSE(overlap(rectOf(c), boxOf(*cube)))
                    << c << " covers the cube at (" << cube->transform().position().x << ", "
                    << cube->transform().position().z << ")";
            }
    };
    // Paused at the start (six cubes straight ahead), and at the corner of the run to the right.
    for (int hops : {0, 6}) {
        for (int i = 0; i < hops; ++i) ASSERT_TRUE(bot.HopOn()) << bot.error;
        bot.Seconds(0.5);
        ASSERT_TRUE(bot.Press("pauseSnakeButton")) << bot.error;
        expectUncovered({"pauseTitle", "playAgainButton", "backToMenuFromPauseButton"},
                        "paused after " + std::to_string(hops) + " hops");
        ASSERT_TRUE(bot.Press("playAgainButton")) << bot.error;
        for (const char* figure : {"pause3ImageFigure", "pause2ImageFigure", "pause1ImageFigure"}) {
            for (int f = 0; f < 400 && !shown(figure); ++f) tw.world().runFrame(1.0f / 60);
            expectUncovered({figure}, std::string("the countdown's ") + figure);
        }
        for (int f = 0; f < 400 && shown("pauseAllGamesHolder"); ++f)
            tw.world().runFrame(1.0f / 60);
        ASSERT_FALSE(shown("pauseAllGamesHolder"));
    }
}

TEST_F(SnakeFraming, EachScenarioShowsItsButtonsTogetherInThePlacesOfItsNumberOfColours) {
    SnakeBot bot(world(), [this](float dt) { tw.world().runFrame(dt); });
    ASSERT_TRUE(bot.Press("playButton")) << bot.error;
    ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error;
    const float w = static_cast<float>(world().screenWidth()), h = static_cast<float>(world().screenHeight());
    std::map<size_t, std::pair<int, std::vector<ScreenRect>>> byCount;  // first scenario seen, its places
    for (int scenario = 1; scenario <= 18; ++scenario) {
        SCOPED_TRACE("scenario " + std::to_string(scenario));
        gm().SetSzenarioButtons(scenario);
        tw.step();
        std::vector<ScreenRect> places;
        for (const GameColourRow& row : kGameColourTable)
            if (shown(std::string(row.button))) places.push_back(rectOf(std::string(row.button)));
        ASSERT_EQ(places.size(), snakeScenario(scenario).list().size());
        for (size_t i = 0; i < places.size(); ++i) {
            const ScreenRect& p = places[i];
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= w && p.y + p.height <= h) << "button " << i;
            EXPECT_LT(p.y + p.height, 0.25f * h) << "button " << i << " low on the screen";
            for (size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(overlap(p, places[j])) << i << " / " << j;
        }
        auto [it, first] = byCount.try_emplace(places.size(), scenario, places);
        if (first) continue;
        for (size_t i = 0; i < places.size(); ++i)
            EXPECT_TRUE(std::abs(places[i].x - it->second.second[i].x) < 0.5f &&
                        std::abs(places[i].y - it->second.second[i].y) < 0.5f)
                << "button " << i << " stands elsewhere than in scenario " << it->second.first;
    }
    EXPECT_EQ(byCount.size(), 3u) << "scenarios of three, four and five colours";
}

}  // namespace
