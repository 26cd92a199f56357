// The paint menu and the fixed canvases' entry, the zoom, hiding the paint screen, the exit
// question and the end of a visit, the palette's pages and the tutorial.
#include <gtest/gtest.h>

#include "PaintVisit.h"
#include "controller/SoundManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"

namespace {

using paint_test::PaintVisit;

// Adds camera height helpers to the shared visit, which supplies the world `tw`, the taps and the
// scene look-ups. The scene's objects are looked up afresh, so after loadSceneNow() a test enters
// a canvas again before it taps a paint button.
class PaintScreensTest : public PaintVisit {
protected:
    float camHeight() { return CameraFollowScript::instance->camZOffset; }
    // Taps `button` until the camera height stops changing; the heights it went through.
    std::vector<float> zoomAll(const std::string& button) {
        // The opening height goes in first, so {25, 29, 33} means two taps that moved the camera
        // and a third that did not.
        std::vector<float> heights{camHeight()};
        // The bound ends the loop even if the height never settles. At four units a tap, thirty
        // taps cover 120, more than the 76 between 17 and 93.
        for (int i = 0; i < 30; ++i) {
            tap(button);
            if (camHeight() == heights.back()) break;
            heights.push_back(camHeight());
        }
        return heights;
    }
};

TEST_F(PaintScreensTest, ThePaintButtonShowsTheSixEntries) {
    script("wait 0.1\ntap playButton\ntap paintButton\n");
    for (const char* entry : {"paint10_10PlayButton", "paint20_20PlayButton", "paint30_30PlayButton",
                              "paint40_40PlayButton", "paintX_XPlayButton", "paintCBNButton"})
        EXPECT_TRUE(shown(entry)) << entry;
    EXPECT_TRUE(shown("patternPlayButton")) << "the mode menu stays";
}

TEST_F(PaintScreensTest, AnEntryHidesTheMenusAndShowsThePaintScreenWithItsCanvasButtons) {
    enter(20);
    EXPECT_TRUE(gm().isPaintGameStarted);
    EXPECT_TRUE(gm().isGameStarted);
    EXPECT_EQ(gm().maxCamOffsetZ, 51);
    // Two kinds of object must be hidden: the menus just left, and paint objects that belong to
    // another state, such as palette pages 2 to 4, other sizes' buttons and the exit question.
    for (const char* hidden : {"patternPlayButton",
                               "snakePlayButton",
                               "paintButton",
                               "levelButton",
                               "challengeButton",
                               "paint10_10PlayButton",
                               "paint20_20PlayButton",
                               "paint30_30PlayButton",
                               "paint40_40PlayButton",
                               "paintX_XPlayButton",
                               "backFromPlayMode",
                               "characterEditorButton",
                               "coinText",
                               "patternHighscore",
                               "snakeHighscore",
                               "uiHighscore3DObject",
                               "paintCBNButton",
                               "paintUIOnButton",
                               "paintExitOptionsBG",
                               "colorPalette02",
                               "colorPalette03",
                               "colorPalette04",
                               "loadPaint2_2Button",
                               "savePaint40_40Button",
                               "raster30OnOffButton"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    for (const char* up : {"paintHolder", "loadPaint20_20Button", "savePaint20_20Button", "raster20OnOffButton",
                           "colorPalette01", "currentPaintColorImage", "paintTutorialHolder", "paintTut1StepHolder"})
        EXPECT_TRUE(shown(up)) << up;
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    EXPECT_EQ(sound->currentBGMusic.get(), sound->paintMusic.get());
    EXPECT_TRUE(sound->paintMusic->isPlaying());
    // Both checks look for the absence of a text, so they tell something only as long as it
    // matches the wording the game logs; change the two together.
    EXPECT_FALSE(tw.logged("paint screens: no object")) << "every reference found its object";
    EXPECT_FALSE(tw.logged("paint buttons: the scene has no button"));
}

TEST_F(PaintScreensTest, TheZoomMovesInStepsOfFourBetweenSeventeenAndTheCanvasLimit) {
    enter(10);
    EXPECT_EQ(zoomAll("camMinusButton"), (std::vector<float>{25, 29, 33}));
    // The fresh load puts the camera back to 25; without it the next list would start at 33, where
    // zooming out stopped.
    tw.world().loadSceneNow(scene::kGameScene);
    enter(10);
    EXPECT_EQ(zoomAll("camPlusButton"), (std::vector<float>{25, 21, 17}));
    tw.world().loadSceneNow(scene::kGameScene);
    enter(40);
    EXPECT_EQ(zoomAll("camMinusButton").back(), 93);
}

TEST_F(PaintScreensTest, HidingThePaintScreenLeavesTheCanvasAndBringsItBack) {
    enter(10);
    settle();
    tap("colorPaint1_2");
    hop('W');
    tap("paintUIOffButton");
    EXPECT_FALSE(shown("paintHolder"));
    EXPECT_TRUE(shown("paintUIOnButton"));
    // This hop goes from (0, 1) to (1, 1) with the paint screen hidden, so the second cell checked
    // below shows that painting does not need the screen.
    hop('D');
    tap("paintUIOnButton");
    EXPECT_TRUE(shown("paintHolder"));
    EXPECT_FALSE(shown("paintUIOnButton"));
    EXPECT_TRUE(touched(cell(10, 0, 1)) && touched(cell(10, 1, 1))) << "painting went on meanwhile";
}

TEST_F(PaintScreensTest, TheExitQuestionNamesThePlayerAndNoKeepsEverythingAsItWas) {
    enter(10);
    settle();
    tap("colorPaint1_9");
    const engine::Vec3 at = character().transform().position();
    tap("paintExitButton");
    EXPECT_TRUE(shown("paintExitOptionsBG") && shown("paintExitOptionsHolder"));
    EXPECT_EQ(object("paintExitOptionsText").getComponent<engine::Text>()->text(), "Ada, \ndo you want to exit?");
    tap("paintNoExitButton");
    EXPECT_FALSE(shown("paintExitOptionsBG") || shown("paintExitOptionsHolder"));
    // The number after the underscore in the button's name is the colour code: colorPaint1_9 gave
    // 9, and answering No must leave it.
    EXPECT_EQ(character().getComponent<PlayerInteraction>()->playerColor, 9);
    EXPECT_EQ(character().transform().position(), at);
    EXPECT_EQ(camHeight(), 25);
}

TEST_F(PaintScreensTest, LeavingStopsTheCharacterShowsTheOverlayFadesTheMusicAndReloadsASecondLater) {
    enter(10);
    settle();
    const engine::Ref<GameManager> before(&gm());  // a handle: the next controller may reuse the address
    // Read only until the fade check, while the old scene is still loaded; code added after the
    // reload should fetch the instance again.
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    tap("paintExitButton");
    tap("paintYesExitButton");
    EXPECT_FALSE(shown("paintExitOptionsHolder"));
    EXPECT_TRUE(shown("paintExitOptionsBG"));
    EXPECT_TRUE(shown("deathImage"));
    EXPECT_FALSE(character().getComponent<PlayerMovement>()->enabled());
    // Half a second falls inside the one-second delay, when the fade has begun and the old
    // controller still lives; the further 0.6 brings the total to 1.1, just past the reload.
    script("wait 0.5\n");
    EXPECT_LT(sound->paintMusic->volume(), 1.0f) << "the music fades out";
    EXPECT_TRUE(before) << "not yet reloaded";
    script("wait 0.6\n");
    EXPECT_FALSE(before) << "the game scene was loaded again";
    ASSERT_TRUE(GameManager::instance);
    EXPECT_FALSE(GameManager::instance->isPaintGameStarted);
    EXPECT_FALSE(LevelPaintFixedGenerator::InstanceOf(10));
}

TEST_F(PaintScreensTest, WithTheMusicOffAVisitNeitherSwitchesNorFadesIt) {
    // The setting is written before the load so that the scene starts with the music already off.
    tw.settings().setInt("Music", 0);
    tw.world().loadSceneNow(scene::kGameScene);
    enter(10);
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    EXPECT_FALSE(sound->paintMusic->isPlaying());
    EXPECT_NE(sound->currentBGMusic.get(), sound->paintMusic.get());
    tap("paintExitButton");
    tap("paintYesExitButton");
    EXPECT_TRUE(shown("deathImage"));
}

TEST_F(PaintScreensTest, ThePageButtonsWrapAroundBothWays) {
    enter(10);
    // Gives 0 when no page is up, the page's number for exactly one and -1 for more. With pages 1
    // and 3 up, `page` becomes 1 and then -1, which no expected value matches.
    auto pageShown = [&] {
        int page = 0;
        for (int p = 1; p <= 4; ++p)
            if (shown("colorPalette0" + std::to_string(p))) page = page ? -1 : p;
        return page;
    };
    EXPECT_EQ(pageShown(), 1);
    // Each page has its own pair of buttons, so the suffix has to be that of the page on show: 01
    // here, 04 for the tap back.
    tap("previousPaletteButton01");
    EXPECT_EQ(pageShown(), 4);
    tap("nextPaletteButton04");
    EXPECT_EQ(pageShown(), 1);
    for (int expected : {2, 3, 4, 1}) {
        tap("nextPaletteButton0" + std::to_string(pageShown()));
        EXPECT_EQ(pageShown(), expected);
    }
    // A second set-up in the same load wires nothing again: one tap still turns one page.
    screens().InstantiateAllColorButtons();
    // The loop ended on page 1, so button 01 is the visible one; a handler run twice could turn
    // past page 2.
    tap("nextPaletteButton01");
    EXPECT_EQ(pageShown(), 2);
}

TEST_F(PaintScreensTest, BlankAndEraserBothClearTheSwatchButDifferInCode) {
    enter(10);
    settle();
    PlayerInteraction& pi = *character().getComponent<PlayerInteraction>();
    engine::Image& swatch = *gm().currentPaintColorImage.get();
    tap("colorPaint1_1");
    EXPECT_EQ(swatch.color(), (engine::Color{0.99f, 0.5f, 0.5f, 1}));
    tap("blankColorButton");
    // The swatch looks the same for blank and eraser, so the code is what tells them apart: 0 for
    // blank, 9999 for the eraser.
    EXPECT_EQ(pi.playerColor, 0);
    EXPECT_EQ(swatch.color(), engine::Color::clear());
    EXPECT_EQ(pi.rend->material().name(), pi.startColor->name());
    tap("deleteColorButton");
    EXPECT_EQ(pi.playerColor, 9999);
    EXPECT_EQ(swatch.color(), engine::Color::clear());
    // A palette colour after the eraser: the eraser's look in the palette colour.
    tap("colorPaint1_1");
    EXPECT_EQ(pi.playerColor, 1);
    EXPECT_EQ(pi.rend->material().color(), (engine::Color{0.99f, 0.5f, 0.5f, 1}));
}

TEST_F(PaintScreensTest, TheFirstVisitsTutorialStepsThroughElevenPanels) {
    enter(10);
    for (int step = 1; step <= 11; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(shown("paintTut" + std::to_string(step) + "StepHolder"));
        tap("nextPaintTut" + std::to_string(step) + "Button");
        // Progress is stored at each tap as the number of the panel just left: after the third tap
        // it is 3. The default of -1 makes a missing entry fail.
        EXPECT_EQ(tw.settings().getInt("PaintTutorial", -1), step);
        EXPECT_FALSE(shown("paintTut" + std::to_string(step) + "StepHolder"));
    }
    EXPECT_FALSE(shown("paintTutorialHolder"));
}

TEST_F(PaintScreensTest, ATutorialLeftAfterOneStepDoesNotComeBack) {
    enter(10);
    tap("nextPaintTut1Button");
    EXPECT_TRUE(shown("paintTut2StepHolder"));
    tw.world().loadSceneNow(scene::kGameScene);
    // Another size on purpose: one finished step keeps the tutorial away here too, and the stored
    // value stays 1.
    enter(30);
    EXPECT_FALSE(shown("paintTutorialHolder"));
    EXPECT_EQ(tw.settings().getInt("PaintTutorial", -1), 1);
}

}  // namespace
