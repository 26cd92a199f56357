// A Pattern round driven as the player's pointer drives it, through scripted taps and drags: a
// press that a control takes (Start, a colour button, pause) never hops the character, nor does a
// swipe that begins on a control; a swipe in the play area does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/ScriptedGameScene.h"

namespace {

const char* const kColourButtons[] = {"redButton",  "greenButton",  "blueButton",      "orangeButton",
                                      "pinkButton", "yellowButton", "tourquoisButton", "violetButton"};

class ControlTaps : public testing_support::ScriptedGameScene {
protected:
    engine::GameObject* character() {
        LevelEndlessGeneratorScript* sequence = LevelEndlessGeneratorScript::instance.get();
        return sequence ? sequence->localPlayer.get() : nullptr;
    }
    // The centre of a shown control in canvas points (1080 x 1920, origin top left).
    engine::Vec2 canvasCentre(const std::string& name) {
        engine::GameObject* g = tw.find(name);
        if (!g) {
            ADD_FAILURE() << "no shown " << name;
            return {};
        }
        engine::ScreenRect r = engine::RectTransform::placementOf(*g).screenBounds();
        const float w = static_cast<float>(tw.world().screenWidth()), h = static_cast<float>(tw.world().screenHeight());
        return {(r.x + r.width * 0.5f) * 1080.0f / w, 1920.0f - (r.y + r.height * 0.5f) * 1920.0f / h};
    }
    static std::string drag(engine::Vec2 from, engine::Vec2 to) {
        return "drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " + std::to_string(to.x) + " " +
               std::to_string(to.y) + "\n";
    }
    bool runEnded() const { return tw.logged("the run ends"); }
};

TEST_F(ControlTaps, TapsOnStartColourButtonsAndPauseNeverHopAndNeitherDoSwipesBegunOnThem) {
    script("wait 0.2\ntap playButton\ntap patternPlayButton\nwait-active startPatternButton true 5\nwait 1\n");
    engine::GameObject* c = character();
    ASSERT_NE(c, nullptr);
    const engine::Vec3 standing = c->transform().position();

    script("tap startPatternButton\nwait 3\nexpect-active patternLoseHolder false\n");
    EXPECT_TRUE(engine::approx(c->transform().position(), standing, 1e-3f)) << "the tap on Start hopped";
    EXPECT_FALSE(runEnded());

    std::string taps;
    std::vector<std::string> shownColours;
    for (const char* b : kColourButtons)
        if (engine::GameObject* g = tw.find(b); g && engine::UiSystem::takesTaps(*g)) shownColours.push_back(b);
    ASSERT_FALSE(shownColours.empty());
    for (const std::string& b : shownColours) taps += "tap " + b + "\nwait 0.3\n";
    script(taps +
           "tap pausePatternButton\nwait 0.5\ntap playAgainButton\nwait-active pauseAllGamesHolder false 10\nwait 1\n");
    EXPECT_TRUE(engine::approx(c->transform().position(), standing, 1e-3f)) << "a colour or pause tap hopped";
    EXPECT_FALSE(runEnded());

    // Swipes that begin on a control, long enough to count anywhere else.
    const engine::Vec2 colour = canvasCentre(shownColours.front());
    const engine::Vec2 pause = canvasCentre("pausePatternButton");
    script(drag(colour, colour - engine::Vec2{0, 500}) + "wait 0.5\n" + drag(pause, pause + engine::Vec2{-400, 0}) +
           "wait 0.5\n");
    EXPECT_TRUE(engine::approx(c->transform().position(), standing, 1e-3f)) << "a swipe begun on a control hopped";
    EXPECT_FALSE(runEnded());

    // The same reach in the play area is a hop.
    const engine::Vec2 middle{540, 960};
    ASSERT_FALSE(engine::UiSystem::of(tw.world()).controlAt({540, 960}));
    script(drag(middle, middle + engine::Vec2{300, 0}) + "wait 0.5\n");
    EXPECT_FALSE(engine::approx(c->transform().position(), standing, 1e-3f)) << "a swipe in the play area hops";
}

}  // namespace
