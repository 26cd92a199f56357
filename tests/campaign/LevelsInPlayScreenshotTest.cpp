// Five campaign levels in play as OpenGL draws them in a window on a private Xvfb display, at
// 540 x 960 and 1080 x 1920. Each is opened from the level list, started, and played a few hops
// along its own solution path; then the character is in view and alive, the round's colour
// buttons are up, and the board reads right in the picture: a cube the character filled shows its
// slate plate, a cube still to fill shows its colour. Set CUBILOOM_SCREEN_SHOTS to a folder to keep
// the PNG files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "LevelBot.h"
#include "campaign/LevelLibrary.h"
#include "controller/GameColours.h"
#include "controller/GameManager.h"
#include "platform/render/Camera.h"
#include "player/ColoredCubeScript.h"
#include "player/PlayerInteraction.h"
#include "support/WindowedGameScene.h"

namespace {

// A level and how far along its solution path the shot is taken.
struct Visit {
    int level;
    size_t steps;   // the solution's first steps that are played
    int filled;     // the cubes they fill
    double settle;  // seconds after the last step, before the shot
};

// Level 7 past its first fake wheel, 12 across the saw's lane, 13 off the carrying ground into the
// ring, 18 just after its first teleport, 19 on the yellow hook past the spikes and both crumbling slabs.
constexpr Visit kVisits[] = {
    {7, 20, 13, 0.4},  {12, 19, 14, 0.4},
    {13, 17, 12, 0.4}, {18, 18, 13, 1.6},  // with the hammer up again beside the yellow corner
    {19, 25, 18, 0.4},
};

// The chroma of a colour: how far it is from the grey of its own brightness.
struct Chroma {
    float r, g, b;
    float length() const { return std::sqrt(r * r + g * g + b * b); }
    float dot(const Chroma& o) const { return r * o.r + g * o.g + b * o.b; }
};
Chroma chromaOf(float r, float g, float b) {
    const float m = (r + g + b) / 3;
    return {r - m, g - m, b - m};
}

class LevelsInPlay : public testing_support::WindowedGameScene {
protected:
    GameManager& gm() { return *GameManager::instance.get(); }

    // The picture's pixel at `world`'s screen point (its rows run as the screen's y), or false
    // when that is off the screen.
    bool pictureAt(const engine::PixelImage& img, engine::Vec3 world, int& px, int& py) {
        const engine::Camera* cam = engine::Camera::main(tw->world());
        if (!cam) return false;
        const engine::Vec3 s = cam->worldToScreenPoint(world);
        px = static_cast<int>(s.x);
        py = static_cast<int>(s.y);
        return s.z > 0 && px >= 0 && py >= 0 && px < img.width && py < img.height;
    }
    Chroma chromaAt(const engine::PixelImage& img, int px, int py) {
        const size_t i = (static_cast<size_t>(py) * img.width + px) * 4;
        return chromaOf(img.rgba[i] / 255.0f, img.rgba[i + 1] / 255.0f, img.rgba[i + 2] / 255.0f);
    }
};

TEST_P(LevelsInPlay, FiveLevelsAFewHopsIn) {
    for (const Visit& v : kVisits) {
        SCOPED_TRACE("level " + std::to_string(v.level));
        std::vector<std::string> problems;
        char name[16];
        std::snprintf(name, sizeof name, "level%03d", v.level);
        const auto doc = LevelLibrary::ReadDocument(name, problems);
        ASSERT_TRUE(doc && doc->solution.size() >= v.steps) << ::testing::PrintToString(problems);

        tw->settings().setInt("LevelUnlocked", 19);
        reload("Ada");
        tap("playButton");
        tap("levelButton");
        char button[32];
        std::snprintf(button, sizeof button, "levelButton%03d", v.level);
        tap(button);
        tw->advance(1.5);
        tap("startLevelButton");
        ASSERT_TRUE(gm().levelGame);

        campaign_test::LevelBot bot(*tw);
        const std::vector<levels::SolutionStep> firstSteps(doc->solution.begin(), doc->solution.begin() + v.steps);
        ASSERT_TRUE(bot.Play(firstSteps)) << bot.error;
        tw->advance(v.settle);
        PlayerInteraction* player = PlayerInteraction::instance.get();
        ASSERT_TRUE(player);
        EXPECT_FALSE(player->playerDied);
        const auto img = shoot(name + std::string("-in-play"));
        ASSERT_TRUE(img);

        const engine::Vec3 at = player->gameObject().transform().position();
        int px = 0, py = 0;
        EXPECT_TRUE(pictureAt(*img, at, px, py)) << "the character is in view";

        // The controls drawn over the board: a cell under one is not read.
        std::vector<engine::ScreenRect> controls;
        for (const char* c : {"levelTopBar", "pauseLevelButton", "currentLevelText", "timeLeftInLevelSliderBack",
                              "timeLeftInLevelText"})
            if (tw->find(c)) controls.push_back(rectOf(c));
        for (const GameColourRow& row : kGameColourTable)
            if (tw->find(std::string(row.button))) controls.push_back(rectOf(std::string(row.button)));

        int filled = 0, open = 0, filledRead = 0, openRead = 0;
        for (const auto& root : tw->world().roots())
            for (ColoredCubeScript* cube : root->getComponentsInChildren<ColoredCubeScript>()) {
                const GameColourRow* row = rowOfCode(ColoredCubeScript::KindOfTag(cube->gameObject().tag()));
                if (!row) continue;
                ++(cube->touched ? filled : open);
                // The cell's middle, away from the character and the controls.
                const engine::Vec3 cell = cube->gameObject().parent()->transform().position();
                if (std::fabs(cell.x - at.x) < 1.2f && std::fabs(cell.z - at.z) < 1.2f) continue;
                if (!pictureAt(*img, cell, px, py)) continue;
                bool covered = false;
                for (const engine::ScreenRect& r : controls)
                    covered |= px >= r.x && px <= r.x + r.width && py >= r.y && py <= r.y + r.height;
                if (covered) continue;
                const Chroma seen = chromaAt(*img, px, py);
                const Chroma own = chromaOf(row->rgb.r, row->rgb.g, row->rgb.b);
                const std::string where = std::string(row->name) + " cube at (" + std::to_string(cell.x) + ", " +
                                          std::to_string(cell.z) + ")";
                if (cube->touched) {
                    ++filledRead;
                    EXPECT_LT(seen.length(), 0.08f) << where << " is filled: its plate shows";
                } else {
                    ++openRead;
                    EXPECT_GT(seen.dot(own), 0.8f * seen.length() * own.length()) << where << " shows its colour";
                    EXPECT_GT(seen.length(), 0.08f) << where << " shows its colour";
                }
            }
        EXPECT_EQ(filled, v.filled);
        EXPECT_EQ(gm().cubeNumberTillWin, open);
        EXPECT_GE(filledRead, 3) << "filled cubes in the picture";
        EXPECT_GE(openRead, 3) << "open cubes in the picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelsInPlay, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
