// The campaign's screens as OpenGL draws them in a window on a private Xvfb display, at 540 x 960
// and 1080 x 1920: the level list with the highest open level in view, a level in play whose
// cells no control covers, the win screen and the lose screen with their buttons on screen and
// apart; the challenge menu, a Remember stage whose hidden cells no control covers, a Swapped
// run with its completed screen, and both Swapped paths played through with the title clear of
// the path around the character and ahead of it. Set CUBILOOM_SCREEN_SHOTS to a folder to keep the PNG files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelBot.h"
#include "campaign/ChallengeSwappedCubeScript.h"
#include "campaign/LevelLibrary.h"
#include "controller/ChallengeSeries.h"
#include "controller/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"
#include "support/WindowedGameScene.h"

namespace {

using engine::ScreenRect;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool inside(const ScreenRect& inner, const ScreenRect& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

class CampaignScreens : public testing_support::WindowedGameScene {
protected:
    GameManager& gm() { return *GameManager::instance.get(); }
    ScreenRect screen() {
        return {0, 0, static_cast<float>(tw->world().screenWidth()), static_cast<float>(tw->world().screenHeight())};
    }
    // The buttons are on screen, none over another.
    void onScreenAndApart(const std::vector<std::string>& buttons) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside(rectOf(buttons[i]), screen())) << buttons[i];
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(rectOf(buttons[i]), rectOf(buttons[j]))) << buttons[i] << " / " << buttons[j];
        }
    }
    // Every cube tile in the scene is on screen and clear of the level screen's controls and the
    // colour buttons; answers how many there are. `hidden`: the tiles must not be drawn.
    int cellsClearOfTheControls(bool hidden = false) {
        const engine::Camera* cam = engine::Camera::main(tw->world());
        EXPECT_NE(cam, nullptr);
        if (!cam) return 0;
        std::vector<std::string> controls = {"levelTopBar", "pauseLevelButton", "currentLevelText",
                                             "timeLeftInLevelSliderBack", "timeLeftInLevelText"};
        for (const GameColourRow& row : kGameColourTable) controls.emplace_back(row.button);
        int cells = 0;
        for (const auto& root : tw->world().roots())
            for (ColoredCubeScript* cube : root->getComponentsInChildren<ColoredCubeScript>()) {
                auto* r = cube->gameObject().getComponent<engine::MeshRenderer>();
                if (!r || !r->mesh()) continue;
                ++cells;
                if (hidden) {
                    EXPECT_FALSE(r->enabled());
                }
                const std::string name = cube->gameObject().parent()->name() + "/" + cube->gameObject().name();
                const ScreenRect box = tileBox(*cam, *r);
                EXPECT_TRUE(inside(box, screen())) << name << " is off the screen";
                for (const std::string& c : controls) EXPECT_FALSE(overlap(rectOf(c), box)) << c << " covers " << name;
            }
        return cells;
    }
    // The rows of the title's white glyphs in the top bar, in the columns between the coin count
    // and the pause button where no other text of the bar reaches: the highest and the lowest
    // (bottom-up); -1 when there are none.
    std::pair<int, int> titleRows(const engine::PixelImage& img) {
        const int w = tw->world().screenWidth();
        const int x0 = w / 2 - w * 40 / 1080, x1 = w / 2 + w * 200 / 1080;
        int high = -1, low = -1;
        const ScreenRect bar = rectOf("levelTopBar");
        for (int y = std::max(0, static_cast<int>(bar.y)); y < img.height; ++y)
            for (int x = x0; x <= x1; ++x) {
                const engine::Color c = pixel(img, x, y);
                if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) {
                    if (low < 0) low = y;
                    high = y;
                }
            }
        return {high, low};
    }
    // The screen box of a cube's tile.
    static ScreenRect tileBox(const engine::Camera& cam, engine::MeshRenderer& r) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        const engine::Vec3 lo = r.mesh()->boundsMin(), hi = r.mesh()->boundsMax();
        for (int c = 0; c < 8; ++c) {
            const engine::Vec3 local{c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
            const engine::Vec3 s = cam.worldToScreenPoint(r.transform().transformPoint(local));
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

TEST_P(CampaignScreens, LevelListLevelInPlayWinAndLose) {
    tw->settings().setInt("LevelUnlocked", 12);
    reload("Ada");
    tap("playButton");
    tap("levelButton");
    tw->advance(0.3);
    ASSERT_TRUE(shoot("level-select"));
    const ScreenRect view = rectOf("levelButtonsViewport");
    for (const char* open : {"levelButton011", "levelButton012"}) EXPECT_TRUE(inside(rectOf(open), view)) << open;
    onScreenAndApart({"levelButton011", "levelButton012", "backFromLevelButton"});
    EXPECT_FALSE(tw->find("levelLockedImage12")) << "level 12 is open";
    EXPECT_TRUE(tw->find("levelLockedImage13"));

    // Level 4 starts in the middle of its board; with the camera settled above the character and
    // the colour buttons up, no control covers a cell.
    gm().LevelButtonOfLevel_isClicked(4);
    tw->advance(4.0);
    tap("startLevelButton");
    tw->advance(0.3);
    ASSERT_TRUE(shoot("level-in-play"));
    EXPECT_EQ(cellsClearOfTheControls(), 35);

    gm().cubeNumberTillWin = 0;
    gm().CheckIfLevelDone();
    tw->advance(0.5);
    ASSERT_TRUE(shoot("win"));
    onScreenAndApart({"nextLevelButton", "backToMenuFromLevelWinButton", "ratingGameButton"});
    EXPECT_TRUE(inside(rectOf("congratulationsText"), rectOf("levelWinPanel")));
    EXPECT_FALSE(overlap(rectOf("levelWinPanel"), rectOf("ratingGameHolder")));

    tw->settings().setInt("LevelUnlocked", 2);
    reload("Ada");
    tap("playButton");
    tap("levelButton");
    tap("levelButton002");
    tw->advance(1.5);
    tap("startLevelButton");
    gm().LevelGameOver();
    tw->advance(2.2);
    ASSERT_TRUE(shoot("lose"));
    onScreenAndApart({"skipLevelButton", "restartLevelButton", "backToMenuFromLevelLoseButton"});
    EXPECT_TRUE(inside(rectOf("skipLevelText"), rectOf("skipLevelButton")));
    EXPECT_TRUE(inside(rectOf("skipLevelCoin"), rectOf("skipLevelButton")));
}

TEST_P(CampaignScreens, ChallengeMenuARememberStageAndASwappedRun) {
    tw->settings().setInt("EasyNoFailChallenge", 4);
    tw->settings().setInt("MiddleNoFailChallenge", 2);
    reload("Ada");
    tap("playButton");
    tap("challengeButton");
    tw->advance(0.3);
    ASSERT_TRUE(shoot("challenge-menu"));
    std::vector<std::string> buttons = {"backFromChallengesButton"};
    for (const char* kind : {"Remember", "NoFail", "AllColors", "Swapped"})
        for (const char* tier : {"easy", "middle"}) {
            const std::string b = std::string(tier) + kind + "ChallengeButton";
            buttons.push_back(b);
            EXPECT_FALSE(overlap(rectOf(b), rectOf(std::string("challengeHeading") + kind))) << b;
        }
    onScreenAndApart(buttons);
    EXPECT_FALSE(overlap(rectOf("challengesPanel"), rectOf("patternHighscore"))) << "the bests stay in view";

    // A Remember stage in the view the scene starts with: after the start no cube is drawn, and
    // every cell is clear of the controls.
    tap("easyRememberChallengeButton");
    tw->advance(0.5);
    const auto rememberShot = shoot("remember-before-start");
    ASSERT_TRUE(rememberShot);
    {
        // The two-line title reads inside the top bar: clear of the screen's top and of the time
        // bar below it.
        const auto [high, low] = titleRows(*rememberShot);
        ASSERT_GE(low, 0) << "the title is drawn";
        const int h = tw->world().screenHeight();
        EXPECT_LE(high, h - h * 15 / 1000) << "the title runs into the top of the screen";
        const ScreenRect bar = rectOf("timeLeftInLevelSliderBack");
        EXPECT_GE(low, static_cast<int>(bar.y + bar.height) + h * 5 / 1000) << "the title runs into the time bar";
    }
    tap("startLevelButton");
    tw->advance(0.3);
    ASSERT_TRUE(shoot("remember-in-play"));
    EXPECT_EQ(cellsClearOfTheControls(true), 9);

    // A Swapped run: the title without the level screen, the tier's four colour buttons.
    reload("Ada");
    tap("playButton");
    tap("challengeButton");
    tap("easySwappedChallengeButton");
    tw->advance(1.0);
    ASSERT_TRUE(shoot("swapped-run"));
    EXPECT_TRUE(tw->find("currentLevelText"));
    onScreenAndApart(
        {"currentLevelText", "pauseSnakeButton", "redButton", "greenButton", "blueButton", "yellowButton"});
    gm().SwappedChallengeFinished();
    tw->advance(0.5);
    ASSERT_TRUE(shoot("swapped-completed"));
    EXPECT_TRUE(inside(rectOf("challengeCompletedText"), rectOf("challengeCompletedPanel")));
    EXPECT_TRUE(inside(rectOf("challengeCompletedCoin"), rectOf("challengeCompletedPanel")));
    onScreenAndApart({"backToMenuFromChallengeCompletedButton"});
}

// Each Swapped path played by its solution: after every hop the title covers no cube of the path
// within three cells of the character nor any cube still ahead within eight, and stays clear of
// the tier's colour buttons and the pause button.
TEST_P(CampaignScreens, SwappedTitleLeavesThePathNearTheCharacterClear) {
    for (const challenge_series::SwappedTier& tier : challenge_series::SwappedTiers()) {
        SCOPED_TRACE(std::string(tier.level));
        tw->settings().setInt("SwappedChallenge", tier.middle ? 1 : 0);
        reload("Ada");
        tap("playButton");
        tap("challengeButton");
        tap(tier.middle ? "middleSwappedChallengeButton" : "easySwappedChallengeButton");
        tw->advance(0.3);
        std::vector<std::string> controls = {"currentLevelText", "pauseSnakeButton"};
        for (int i = 0; i < tier.colourCount; ++i)
            controls.emplace_back(rowOf(tier.colours[static_cast<size_t>(i)]).button);
        onScreenAndApart(controls);

        std::vector<std::string> problems;
        const auto doc = LevelLibrary::ReadDocument(std::string(tier.level), problems);
        ASSERT_TRUE(doc) << ::testing::PrintToString(problems);
        campaign_test::LevelBot bot(*tw);
        bot.swapped = true;
        int hops = 0, checked = 0;
        for (const levels::SolutionStep& step : doc->solution) {
            ASSERT_TRUE(bot.Play({step})) << bot.error;
            if (step.kind != levels::SolutionStep::Kind::Hop) continue;
            ++hops;
            const engine::Camera* cam = engine::Camera::main(tw->world());
            ASSERT_NE(cam, nullptr);
            const ScreenRect title = rectOf("currentLevelText");
            const engine::Vec3 at = gm().playerInformation->transform().position();
            for (const auto& root : tw->world().roots())
                for (ChallengeSwappedCubeScript* cube : root->getComponentsInChildren<ChallengeSwappedCubeScript>()) {
                    auto* r = cube->gameObject().getComponent<engine::MeshRenderer>();
                    if (!r || !r->mesh() || !r->isActiveAndEnabled()) continue;
                    const engine::Vec3 p = cube->gameObject().transform().position();
                    const float d = std::hypot(p.x - at.x, p.z - at.z);
                    if (d > (cube->touched ? 3.0f : 8.0f)) continue;
                    ++checked;
                    EXPECT_FALSE(overlap(title, tileBox(*cam, *r)))
                        << "after hop " << hops << " the title covers a path cube " << d << " cells away";
                }
            if (hops == 3) ASSERT_TRUE(shoot(tier.middle ? "swapped-middle-hop3" : "swapped-easy-hop3"));
        }
        EXPECT_GT(hops, 10);
        EXPECT_GT(checked, 8 * hops) << "the path around the character is measured";
    }

    // Paused, the panel's heading is drawn beside the title, not over it: no bright pixel of the
    // heading within the title's rectangle.
    tw->settings().setInt("SwappedChallenge", 0);
    reload("Ada");
    tap("playButton");
    tap("challengeButton");
    tap("easySwappedChallengeButton");
    tw->advance(0.3);
    tap("pauseSnakeButton");
    const auto paused = shoot("swapped-paused");
    ASSERT_TRUE(paused);
    const ScreenRect heading = rectOf("pauseTitle"), title = rectOf("currentLevelText");
    int headingPixels = 0, overTitle = 0;
    for (int y = std::max(0, static_cast<int>(heading.y)); y < std::min(paused->height, static_cast<int>(heading.y + heading.height)); ++y)
        for (int x = std::max(0, static_cast<int>(heading.x)); x < std::min(paused->width, static_cast<int>(heading.x + heading.width)); ++x) {
            const engine::Color c = pixel(*paused, x, y);
            if (c.r < 0.85f || c.g < 0.85f || c.b < 0.85f) continue;
            ++headingPixels;
            overTitle += title.contains({static_cast<float>(x), static_cast<float>(y)});
        }
    EXPECT_GT(headingPixels, 0) << "the heading is drawn";
    EXPECT_EQ(overTitle, 0) << "the heading is drawn over the title";
}

INSTANTIATE_TEST_SUITE_P(Sizes, CampaignScreens, ::testing::Values(std::pair{540, 960}, std::pair{1080, 1920}),
                         testing_support::WindowedGameScene::sizeName);

}  // namespace
