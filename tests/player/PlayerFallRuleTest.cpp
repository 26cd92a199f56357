/*
 * Checks when speed ends a character's run and through which call. The rule compares the squared
 * speed with 30, so the tests place a character in free space, set its velocity directly and step
 * the world. Hop movement ends through GameOver and campaign movement through LevelGameOver.
 * Hopping, boosting or riding a parent holds the rule off, and paint mode puts the character back
 * in the middle instead. The last test shows that the kind of movement is fixed when the character
 * starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerTestScene.h"
#include "platform/storage/Settings.h"

using namespace player_test;
using engine::Vec3;

namespace {

class FallRule : public PlayerScene {
protected:
    void SetUp() override {
        PlayerScene::SetUp();
        engine::Settings::SetInt("LevelSelect", 1);  // not the tutorial
    }
    // A character in free space, with no gravity, so only the velocity it is given counts.
    engine::GameObject& floating(bool levelMovement) {
        // Has to be set before the spawn, because the character picks its movement by this flag
        // when it starts.
        gm->levelGame = levelMovement;
        engine::GameObject& c = spawn({20, 20, 20}, true, levelMovement);
        // Gravity would change the speed on each step, and rows that lie at 30 and 30.01 leave no
        // room for that.
        c.getComponent<engine::Rigidbody>()->setUseGravity(false);
        return c;
    }
};

TEST_F(FallRule, AFallIsASquaredSpeedAboveThirty) {
    struct Case {
        const char* name;
        bool level;
        Vec3 velocity;
        std::function<void(engine::GameObject&, GameManager&)> prepare;
        const char* call;  // the end call, or none
    };
    const auto nothing = [](engine::GameObject&, GameManager&) {};
    // 25 + 4 + 1 is exactly 30, and the limit itself is not yet a fall. In the next vector 1.005
    // squared is about 1.01, which brings the sum just above it.
    const Vec3 exactly30{5, 2, 1};
    const Vec3 above{5, 2, 1.005f};  // 30.01
    const Case cases[] = {
        {"hop movement, exactly 30", false, exactly30, nothing, nullptr},
        {"hop movement, 30.01", false, above, nothing, "GameOver"},
        {"hop movement, mid-hop", false, above,
         [](engine::GameObject& c, GameManager&) { c.getComponent<PlayerMovement>()->isJumping = true; }, nullptr},
        {"thrown onto the next board", false, above,
         [](engine::GameObject& c, GameManager&) {
             // With this flag set, the same 30.01 that ends the run in the plain row has no
             // effect.
             c.getComponent<PlayerInteraction>()->endlessJumpingBackToStart = true;
         },
         nullptr},
        {"campaign, exactly 30", true, exactly30, nothing, nullptr},
        {"campaign, 30.01", true, above, nothing, "LevelGameOver"},
        {"campaign, boosting", true, above,
         [](engine::GameObject& c, GameManager&) {
             auto* lm = c.getComponent<PlayerLevelMovement>();
             lm->isJumpBoosting = true;
             lm->jumpTimeOfBooster = 1.0f;
         },
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        engine::GameObject& c = floating(k.level);
        PlayerInteraction& pi = interaction(c);
        k.prepare(c, *gm);
        // The counts carry over from earlier rows, so the checks below use the difference made by
        // this row.
        const int gameOvers = endsThrough("GameOver");
        const int levelGameOvers = endsThrough("LevelGameOver");
        c.getComponent<engine::Rigidbody>()->setVelocity(k.velocity);
        // The speed stays above the limit for three steps, yet the end call must come only once.
        tw.step(3);
        const std::string call = k.call ? k.call : "";
        EXPECT_EQ(pi.playerDied, !call.empty());
        EXPECT_EQ(endsThrough("GameOver") - gameOvers, call == "GameOver" ? 1 : 0);
        EXPECT_EQ(endsThrough("LevelGameOver") - levelGameOvers, call == "LevelGameOver" ? 1 : 0);
        if (!call.empty()) {
            // The movement of the mode is stopped, once.
            if (k.level) {
                EXPECT_FALSE(c.getComponent<PlayerLevelMovement>()->enabled());
            } else {
                EXPECT_FALSE(c.getComponent<PlayerMovement>()->enabled());
            }
        }
        world().destroyImmediate(c);
    }
}

TEST_F(FallRule, ACampaignCharacterRidingAParentNeverDiesOfSpeed) {
    engine::GameObject& c = floating(true);
    engine::GameObject& lift = world().createObject("lift");
    lift.transform().setPosition({20, 19, 20});
    c.setParent(&lift);
    // The squared speed is 144, far above 30, and still has no effect for half a second while
    // there is a parent.
    c.getComponent<engine::Rigidbody>()->setVelocity({0, -12, 0});
    tw.advance(0.5);
    EXPECT_FALSE(interaction(c).playerDied);

    // Only the parent is taken away, which shows that it alone held the rule off.
    c.setParent(nullptr);
    tw.step(2);
    EXPECT_TRUE(interaction(c).playerDied) << "the same speed without a parent ends the run";
    EXPECT_EQ(endsThrough("LevelGameOver"), 1);
}

TEST_F(FallRule, InPaintModeTheCharacterComesBackToTheMiddle) {
    gm->isPaintGameStarted = true;
    engine::GameObject& c = floating(false);
    auto* rb = c.getComponent<engine::Rigidbody>();
    // The squared speed is 64 + 0.25 = 64.25, which would end the run in a hop game.
    const Vec3 v{0, -8, 0.5f};
    rb->setVelocity(v);
    tw.step();
    // The tolerance of 0.2 leaves room for movement within the step, since the character keeps its
    // velocity.
    EXPECT_TRUE(engine::approx(c.transform().position(), {0, 1, 0}, 0.2f)) << "back at the middle";
    EXPECT_LT(engine::angleBetween(c.transform().rotation(), engine::Quat::euler(-90, 90, 0)), 0.1f);
    EXPECT_TRUE(engine::approx(rb->velocity(), v, 1e-3f)) << "still falling as before";

    // The velocity is still above the limit, so the next step brings the character back again from
    // its new place.
    c.transform().setPosition({3, -4, 3});
    tw.step();
    EXPECT_TRUE(engine::approx(c.transform().position(), {0, 1, 0}, 0.2f)) << "as often as it falls";
    EXPECT_FALSE(interaction(c).playerDied);
    EXPECT_EQ(endsThrough("GameOver"), 0);
}

// A level loader that, like the campaign's, sets the mode's flag only after it spawned the
// character.
struct LateFlagLoader : engine::Behaviour<LateFlagLoader> {
    engine::GameObject* characterTemplate = nullptr;
    engine::GameObject* spawned = nullptr;
    // characterTemplate must be set before this call, which dereferences it without a check.
    void Load() {
        spawned = &gameObject().world()->instantiate(*characterTemplate, engine::Vec3{20, 20, 20}, engine::Quat{});
        // Hop movement and gravity are switched off so that neither disturbs the velocity the test
        // sets later.
        spawned->getComponent<PlayerMovement>()->setEnabled(false);
        spawned->getComponent<engine::Rigidbody>()->setUseGravity(false);
        // The flag goes up after the character exists but before the next world step. The
        // character has not started yet, so it still picks the campaign movement.
        GameManager::instance->levelGame = true;
    }
};

TEST_F(FallRule, ACharacterKeepsTheMovementChosenWhenItStarted) {
    auto& loader = world().createObject("loader").addComponent<LateFlagLoader>();
    // The template has to carry PlayerLevelMovement, or pLM would have nothing to refer to.
    loader.characterTemplate = &characterTemplate(true);
    loader.Load();
    tw.step();
    PlayerInteraction& pi = interaction(*loader.spawned);
    EXPECT_TRUE(pi.localBoolLevelGame);
    EXPECT_EQ(pi.pLM.get(), loader.spawned->getComponent<PlayerLevelMovement>());

    gm->levelGame = false;  // later changes of the flag do not count
    // The squared speed is 81, so the run ends, and it does so through LevelGameOver although
    // levelGame is false by now.
    loader.spawned->getComponent<engine::Rigidbody>()->setVelocity({0, -9, 0});
    tw.step(2);
    EXPECT_EQ(endsThrough("LevelGameOver"), 1);
    EXPECT_EQ(endsThrough("GameOver"), 0);
}

}  // namespace
