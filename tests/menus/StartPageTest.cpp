// The start page and the mode menu: Play (the mode menu, or the intro on the first Play), back,
// the news button, the editor's slot list, the more-shops screen and the leaderboards.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "controller/SceneStartFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/services/GameServices.h"

using namespace controller_test;

namespace {

// Taps the buttons of the loaded game scene by name, then compares which objects are shown and
// which settings are stored. The name lists group what a tap shows or hides together, so a loop
// over one list checks a whole part of the screen. Each test loads a returning player's scene
// first, with its settings written during that load, and only then taps. BeginVideo decides what
// Play does: 1 opens the mode menu, while 0 and 2 hand the scene to a copy of the intro template.
const char* const kStartPage[] = {"gameLogoHolder", "playButton", "moreShopsButton", "highscoreButton",
                                  "optionsButton"};
const char* const kModeButtons[] = {"patternPlayButton", "snakePlayButton",       "levelButton",     "challengeButton",
                                    "paintButton",       "characterEditorButton", "backFromPlayMode"};
// Kept apart from the mode buttons because Play leaves these six hidden. With the seven above they
// make up the thirteen that the way back hides.
const char* const kPaintButtons[] = {"paint10_10PlayButton", "paint20_20PlayButton", "paint30_30PlayButton",
                                     "paint40_40PlayButton", "paintX_XPlayButton",   "paintCBNButton"};
// These stay visible beside the mode menu but are hidden when the intro takes over.
const char* const kScores[] = {"coinText", "patternHighscore", "snakeHighscore", "uiHighscore3DObject"};

// Marks the copies of a stand-in intro template.
struct IntroMarker : engine::Behaviour<IntroMarker> {
    // Static, so it can be read without holding the copy. It outlives the test's world and has to
    // be set to 0 before use.
    static int woken;
    void awake() override { ++woken; }
};
int IntroMarker::woken = 0;

class StartPage : public SceneStart {
protected:
    void returning(int beginVideo, int music = 1) {
        loadReturning([=](engine::Settings& s) {
            s.setInt("BeginVideo", beginVideo);
            s.setInt("Music", music);
        });
    }
    // The shown state of every object of the scene, by object.
    std::map<const engine::GameObject*, bool> snapshot() {
        std::map<const engine::GameObject*, bool> out;
        std::vector<engine::GameObject*> todo;
        for (const auto& r : tw.world().roots()) todo.push_back(r.get());
        while (!todo.empty()) {
            engine::GameObject* g = todo.back();
            todo.pop_back();
            // Stores the object's own flag and not whether it is visible, so a change below a
            // hidden parent still counts. As the map is keyed by object, comparing two snapshots
            // also catches objects added or removed.
            out[g] = g->activeSelf();
            for (int i = 0; i < g->childCount(); ++i) todo.push_back(&g->child(i));
        }
        return out;
    }
};

TEST_F(StartPage, PlayAfterTheIntroShowsExactlyTheSevenModeButtons) {
    returning(1);
    tap("playButton");
    for (const char* w : kStartPage) EXPECT_FALSE(shown(w)) << w;
    for (const char* b : kModeButtons) EXPECT_TRUE(shown(b)) << b;
    for (const char* b : kPaintButtons) EXPECT_FALSE(shown(b)) << b;
    for (const char* s : kScores) EXPECT_TRUE(shown(s)) << s;
    // Play writes 0 on the way to the mode menu, against -1 when it starts the intro.
    EXPECT_EQ(stored("LevelSelect"), 0);
}

TEST_F(StartPage, BackFromTheModeMenuHidesAllThirteenIncludingOpenedPaintButtons) {
    returning(1);
    tap("playButton");
    // Play alone leaves these hidden, so without opening them the check after the way back would
    // pass even if nothing hid them.
    for (const char* b : kPaintButtons) object(b).setActive(true);  // as the paint button opens them
    tap("backFromPlayMode");
    for (const char* b : kModeButtons) EXPECT_FALSE(shown(b)) << b;
    for (const char* b : kPaintButtons) EXPECT_FALSE(shown(b)) << b;
    for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << w;
}

struct FirstPlayCase {
    int beginVideo;
    int music;
};

class FirstPlay : public StartPage, public ::testing::WithParamInterface<FirstPlayCase> {};

TEST_P(FirstPlay, HandsTheSceneToTheIntro) {
    returning(GetParam().beginVideo, GetParam().music);
    const bool music = GetParam().music == 1;
    IntroMarker::woken = 0;
    // Registered under the name that Play looks up, so the tap copies this marked object in place
    // of the real cinematic. The counter is reset before the marker is added, so waking the
    // template itself would spoil the expected count of 1.
    engine::GameObject& intro = tw.world().assets().create("VideoGenerator");
    intro.transform().setPosition({3, 4, 5});
    intro.addComponent<IntroMarker>();
    SoundManagerScript* sound = SoundManagerScript::instance.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(static_cast<bool>(sound->currentBGMusic), music) << "the menu music plays only with music on";
    // Taken just before the tap, so that the one routine more with music on, or none with music
    // off, can be put down to Play.
    const size_t routinesBefore = tw.world().routines().size();

    tap("playButton");
    EXPECT_EQ(stored("LevelSelect"), -1);
    for (const char* w : kStartPage) EXPECT_FALSE(shown(w)) << w;
    for (const char* s : kScores) EXPECT_FALSE(shown(s)) << s;
    for (const char* b : kModeButtons) EXPECT_FALSE(shown(b)) << b;
    EXPECT_TRUE(shown("beginVideoFade"));
    EXPECT_TRUE(fakes.camera->intro);
    EXPECT_EQ(fakes.camera->teleportedToIntro, 1);
    EXPECT_EQ(gm->isInvoking("ChangeLevelMusic"), music);
    EXPECT_EQ(tw.world().routines().size(), routinesBefore + (music ? 1 : 0)) << "the fade-out of the menu music";

    ASSERT_EQ(IntroMarker::woken, 1);
    engine::GameObject* copy = nullptr;
    // Only the roots are searched, so a copy made below another object would not be found.
    for (const auto& r : tw.world().roots())
        if (r->getComponent<IntroMarker>()) copy = r.get();
    ASSERT_NE(copy, nullptr) << "the copy has no parent";
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{3, 4, 5}));
}

INSTANTIATE_TEST_SUITE_P(Values, FirstPlay,
                         ::testing::Values(FirstPlayCase{0, 1}, FirstPlayCase{2, 1}, FirstPlayCase{0, 0}),
                         [](const auto& info) {
                             // Builds names such as BeginVideo2Music1. The test framework needs
                             // them unique and made of letters, digits and underscores.
                             return "BeginVideo" + std::to_string(info.param.beginVideo) + "Music" +
                                    std::to_string(info.param.music);
                         });

TEST_F(StartPage, FirstPlayWithNoCurrentMusicStillChangesTheMusicLater) {
    returning(0);
    // With no current music there is nothing to fade, so no routine may start, but the later
    // change of music must still be pending.
    SoundManagerScript::instance->currentBGMusic = {};
    const size_t routinesBefore = tw.world().routines().size();
    startPage->PlayButton_isClicked();
    EXPECT_EQ(tw.world().routines().size(), routinesBefore);
    EXPECT_TRUE(gm->isInvoking("ChangeLevelMusic"));
    // Long enough for the pending ChangeLevelMusic to run and start the intro's music.
    tw.advance(1.05);
    ASSERT_TRUE(SoundManagerScript::instance->currentBGMusic);
    EXPECT_EQ(SoundManagerScript::instance->currentBGMusic, SoundManagerScript::instance->videoBeginMusic);
    EXPECT_TRUE(SoundManagerScript::instance->currentBGMusic->isPlaying());
}

TEST_F(StartPage, FirstPlayWithoutTheIntroTemplateSaysSoOnce) {
    returning(0);
    ASSERT_TRUE(tw.world().assets().remove("VideoGenerator"));
    tap("playButton");
    // Called directly because the first Play has hidden the button. The second call must not log
    // the missing template again.
    startPage->PlayButton_isClicked();
    const auto& log = tw.log();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("'VideoGenerator' is not registered") != std::string::npos;
                            }),
              1);
    EXPECT_TRUE(shown("beginVideoFade"));
}

TEST_F(StartPage, NewsButtonLeadsStraightToTheSlotListAndClearsTheNews) {
    loadReturning([](engine::Settings& s) {
        s.setInt("BeginVideo", 1);
        s.setInt("NewStuffUnlocked", 1);
    });
    tap("newStuffUnlockedOnStartPageButton");
    EXPECT_TRUE(shown("characterEditorSlotsHolder"));
    for (const char* w : kStartPage) EXPECT_FALSE(shown(w)) << w;
    for (const char* b : kModeButtons) EXPECT_FALSE(shown(b)) << b;
    // Asks for the button's own flag, since a hidden parent alone would make it invisible without
    // it being switched off.
    EXPECT_FALSE(shownSelf("newStuffUnlockedOnStartPageButton"));
    EXPECT_EQ(stored("NewStuffUnlocked"), 0);
    for (int slot = 1; slot <= 10; ++slot) {
        // The cylinder buttons pad the number to two digits and the texts do not: slot 9 is
        // slot09CylinderButton but editorSlot9Text.
        const std::string n = (slot < 10 ? "0" : "") + std::to_string(slot);
        EXPECT_TRUE(shown("slot" + n + "CylinderButton")) << slot;
        EXPECT_TRUE(shown("editorSlot" + std::to_string(slot) + "Text")) << slot;
    }
    EXPECT_TRUE(shown("backFromEditorHolderButton"));
}

TEST_F(StartPage, EditorButtonClearsTheNewsEvenWhenThereWasNone) {
    returning(1);
    // Shown by hand, as no news is stored here; otherwise finding it hidden at the end would prove
    // nothing.
    object("newStuffUnlockedOnStartPageButton").setActive(true);
    tap("playButton");
    tap("characterEditorButton");
    EXPECT_EQ(stored("NewStuffUnlocked"), 0);
    EXPECT_FALSE(shownSelf("newStuffUnlockedOnStartPageButton"));
    EXPECT_TRUE(shown("characterEditorSlotsHolder"));
    for (const char* b : kModeButtons) EXPECT_FALSE(shown(b)) << b;
}

TEST_F(StartPage, MoreShopsOpensInPlaceOfTheStartPageAndBack) {
    returning(1);
    tap("moreShopsButton");
    EXPECT_TRUE(shown("moreShopsHolder"));
    for (const char* w : kStartPage) EXPECT_FALSE(shown(w)) << w;
    for (const char* tile : {"playerShopButton", "upgradesButton", "missionsButton", "rewardsButton",
                             "moreShopsColorImage1", "moreShopsColorImage4"})
        EXPECT_TRUE(shown(tile)) << tile;

    // Taken after the shop screen has opened, so the comparison covers the two tile taps and not
    // the opening itself.
    const auto before = snapshot();
    const int coins = stored("Coins");
    tap("missionsButton");
    tap("rewardsButton");
    EXPECT_EQ(snapshot(), before) << "missions and rewards change nothing";
    EXPECT_EQ(stored("Coins"), coins);

    tap("backFromMoreShopsButton");
    EXPECT_FALSE(shown("moreShopsHolder"));
    for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << w;
}

TEST_F(StartPage, HighscoreButtonOpensTheLeaderboardsAndLeavesThePage) {
    returning(1);
    const auto before = snapshot();
    tap("highscoreButton");
    EXPECT_TRUE(engine::GameServices::of(tw.world()).leaderboardsShown());
    // Compared object by object so that a failure names the one that changed. The stored pointers
    // are followed, which relies on the tap destroying none of these objects.
    for (const auto& [g, active] : before) EXPECT_EQ(g->activeSelf(), active) << g->name();
    for (const char* w : kStartPage) EXPECT_TRUE(shown(w)) << w;
}

}  // namespace
