/*
 * Runs the sign-in scene through its three outcomes, success, failure and no answer, and checks
 * the label and the moment the game scene replaces it. Each test changes what sign-in will meet
 * after the scene has loaded but before the first frame runs. Arrival in the game scene is
 * detected by the GameManager instance coming into being. On success the label vanishes within the
 * frame that sets it, so a watcher component records its text frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controller/GameManager.h"
#include "controller/LoginSceneManager.h"
#include "platform/core/Behaviour.h"
#include "platform/services/GameServices.h"
#include "scene/Scenes.h"
#include "support/TestWorld.h"

namespace {

const char* const kSignedIn = "Sign in complete!\nGame will start\nin 5-10 seconds.\n\nHave fun!";

// Notes the label's text at the end of every frame: the success text lives only until the
// scene load at the end of that same frame.
struct LabelWatch : engine::Behaviour<LabelWatch> {
    // A checked reference, since the label belongs to the scene that is about to be unloaded;
    // lateUpdate skips the frame if it is gone.
    engine::Ref<engine::Text> label;
    // Shared with the fixture, because the watcher is destroyed along with the sign-in scene while
    // the test still has to read the list.
    std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
    void lateUpdate() override {
        if (engine::Text* t = label.get()) seen->push_back(t->text());
    }
};

class SignIn : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    LoginSceneManager* login = nullptr;
    std::shared_ptr<std::vector<std::string>> seen;
    std::string initialText;

    void SetUp() override {
        scene::registerScenes(tw.world());
        tw.loadScene(scene::kSignInScene);
        login = tw.world().findComponent<LoginSceneManager>();
        ASSERT_NE(login, nullptr);
        ASSERT_TRUE(login->text);
        initialText = login->text->text();
        LabelWatch& watch = tw.world().createObject("watch").addComponent<LabelWatch>();
        watch.label = login->text;
        seen = watch.seen;
    }
    // Works as a scene check because the sign-in scene has no GameManager.
    bool inGameScene() const { return GameManager::instance.get() != nullptr; }
    engine::GameServices& services() { return engine::GameServices::of(tw.world()); }
};

TEST_F(SignIn, SuccessShowsItsTextAndStartsTheGameInTheSameFrame) {
    // Leaves the loop at the first frame that ends in the game scene; ten frames is only a limit,
    // so a sign-in that never succeeds fails the assertion below and does not hang.
    for (int frame = 0; frame < 10 && !inGameScene(); ++frame) tw.step();
    ASSERT_TRUE(inGameScene());
    ASSERT_FALSE(seen->empty());
    EXPECT_EQ(seen->back(), kSignedIn) << "the label's last text before the load";
    // Every entry but the last must be the untouched text, so the success text was up for one
    // frame only. Writing i + 1 < size keeps an empty list from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < seen->size(); ++i) EXPECT_EQ((*seen)[i], initialText);
    EXPECT_TRUE(services().active());
    EXPECT_TRUE(services().isAuthenticated()) << "the game scene finds the player signed in";
}

TEST_F(SignIn, FailureShowsTheRedTextAndStartsTheGameFourSecondsLater) {
    // Takes effect although the scene is already loaded, because sign-in does not start before the
    // first frame.
    tw.settings().setInt(engine::GameServicesConfig::kFailSignInKey, 1);
    tw.step(2);
    ASSERT_FALSE(inGameScene());
    EXPECT_EQ(login->text->text(),
              "Could not sign in to\nGoogle Play Games\nServices, uploading\nHighscores will NOT\nbe possible!\n\n"
              "Game will start\nin 5-10 seconds.\n\nHave fun!");
    const engine::Color c = login->text->color();
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    // 3.9 s and then 0.2 s bracket the four-second wait: not yet at 3.9, done by 4.1. The two
    // frames already stepped must fit in the remaining 0.1 s.
    tw.advance(3.9);
    EXPECT_FALSE(inGameScene());
    tw.advance(0.2);
    EXPECT_TRUE(inGameScene());
    EXPECT_FALSE(services().isAuthenticated());
}

TEST_F(SignIn, WithoutAnAnswerTheLabelStaysAndTheGameStartsAfterTenSeconds) {
    // Drops the callback without calling it, so neither the success nor the failure path runs and
    // only the time limit can start the game.
    LoginSceneManager::Authenticate silent = [](engine::GameServices::Callback, const engine::RefBase&) {};
    login->authenticateLocalUser = silent;
    tw.advance(9.9);
    EXPECT_FALSE(inGameScene());
    EXPECT_EQ(login->text->text(), initialText);
    tw.advance(0.2);
    EXPECT_TRUE(inGameScene());
    EXPECT_TRUE(tw.logged("sign-in: the game services gave no answer in time"));
}

}  // namespace
