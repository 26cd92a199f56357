// What contacts do on the Snake path: a touched cube and a touched ground slide away and go on
// their own times, once; the colour buttons switch only when the character lands on the ground; a
// colour bomb's blast lays one cube for each it fills; a wrong colour and a fall end the run
// through the controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnakeBot.h"
#include "SnakeTestScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColoredCubeScript.h"

namespace {

using snake_test::Cell;
using snake_test::CellOf;
using snake_test::SnakeBot;
using snake_test::WithDraws;

constexpr float kFrame = 1.0f / 60;

class SnakeContacts : public snake_test::SnakeScene {
protected:
    // A box that falls onto what lies under it, tagged `tag`.
    engine::GameObject& Probe(const std::string& tag, engine::Vec3 at) {
        engine::GameObject& g = world().createObject("probe");
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<engine::BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
        g.addComponent<engine::Rigidbody>().setConstraints(engine::Rigidbody::FreezeRotation);
        return g;
    }
    // A scenario start: scenario 1 and 30 forward steps of red.
    void StartStraight() {
        std::vector<uint32_t> draws{0};
        for (int i = 0; i < 30; ++i) draws.insert(draws.end(), {1, 0});
        WithDraws(draws, [this] { gm().SnakePlayButton_isClicked(); });
    }
};

TEST_F(SnakeContacts, ATouchedElementSlidesBackAndGoesOnItsOwnTimesOnce) {
    generator().BindTemplatesNow();
    struct Case {
        const char* name;
        LevelSnakeGeneratorScript::Object LevelSnakeGeneratorScript::*tmpl;
        float slideTimeAtTouch;
        float slideAfter, removedAfter;
    };
    const Case cases[] = {
        {"path cube, 4 s", &LevelSnakeGeneratorScript::redCubeSnake, 4, 4, 6},
        {"path cube, 1.5 s", &LevelSnakeGeneratorScript::violetCubeSnake, 1.5f, 1.5f, 6},
        {"scenario-change ground", &LevelSnakeGeneratorScript::szenarioChangeCube, 4, 6, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& element = world().instantiate(*(generator().*c.tmpl).get(), {7, -0.2f, 40}, {});
        engine::Ref<engine::GameObject> alive(&element);
        auto touched = [&] {
            auto* cube = element.getComponent<SnakeCubeScripts>();
            auto* ground = element.getComponent<SzenarioChangeGroundScript>();
            return cube ? cube->touched : ground->touched;
        };
        // Something not tagged "Player" comes to rest on it: nothing happens.
        engine::GameObject& other = Probe("Untagged", {7, 0.6f, 40});
        tw.advance(1.0);
        EXPECT_FALSE(touched());
        world().destroyImmediate(other);

        generator().moveCubeAwayTime = c.slideTimeAtTouch;
        engine::GameObject& player = Probe("Player", {7, 0.6f, 40});
        double t0 = -1;
        for (int f = 0; f < 60 && t0 < 0; ++f) {
            tw.step();
            if (touched()) t0 = Now();
        }
        ASSERT_GE(t0, 0) << "the landing was a contact";
        generator().moveCubeAwayTime = 1.0f;  // a later round's time does not reach it

        // Off and on again a second later: nothing more.
        tw.advance(0.5);
        player.transform().setPosition({7, 1.2f, 40});
        tw.advance(0.5);

        double slideBegan = -1, slideEnded = -1, removed = -1;
        while (Now() - t0 < c.removedAfter + 0.5) {
            tw.step();
            if (!alive) {
                if (removed < 0) removed = Now() - t0;
                continue;
            }
            const float z = element.transform().position().z;
            if (slideBegan < 0 && z < 40 - 1e-4f) slideBegan = Now() - t0;
            if (slideEnded < 0 && std::abs(z - 25) < 1e-4f) slideEnded = Now() - t0;
        }
        EXPECT_NEAR(slideBegan, c.slideAfter, 1.5 * kFrame);
        if (c.slideAfter + 2 < c.removedAfter)
            EXPECT_NEAR(slideEnded, c.slideAfter + 2, 1.5 * kFrame) << "15 cells in 2 s";
        EXPECT_NEAR(removed, c.removedAfter, 1.5 * kFrame);
        world().destroyImmediate(player);
    }
}

// The buttons switch to the scenario drawn when the ground was laid, even when the next round has
// ended before the character arrives (a colour bomb's blast lays cubes ahead).
TEST_F(SnakeContacts, TheColourButtonsSwitchOnlyWhenTheCharacterLandsOnTheGroundToItsScenario) {
    QuietSpawnPoints();
    StartStraight();
    // The 31st cube forwards, in blue; round 2 takes scenario 5 (yellow, blue, turquoise).
    WithDraws({1, 2, 4}, [this] { generator().GenerateCube(); });
    ASSERT_EQ(Grounds().size(), 1u);
    engine::GameObject* ground = Grounds()[0];
    // Round 2 ends too, before the character is halfway: round 3 takes scenario 6.
    std::vector<uint32_t> round2;
    for (int i = 0; i < 31; ++i) round2.insert(round2.end(), {1, 0});
    round2.push_back(5);
    WithDraws(round2, [this] {
        for (int i = 0; i < 31; ++i) generator().GenerateCube();
    });
    ASSERT_EQ(Grounds().size(), 2u);
    ASSERT_EQ(generator().currentSzenario, 6);

    SnakeBot bot(world(), [this](float dt) { world().runFrame(dt); });
    while (bot.grounds == 0) {
        ASSERT_EQ(ShownColours(), ColoursOf(1)) << "before the ground, after " << bot.filled << " cubes";
        // The fills on the way end round 3 as well; whatever it drew, the generator is on round 3's.
        if (auto next = bot.NextElement(); next && next->object == ground)
            generator().szenario = generator().currentSzenario = 6;
        ASSERT_TRUE(bot.HopOn()) << bot.error;
    }
    EXPECT_EQ(bot.filled, 31);
    EXPECT_EQ(CellOf(character()->transform().position()), CellOf(ground->transform().position()));
    tw.step(2);
    EXPECT_EQ(ShownColours(), ColoursOf(5)) << "the ground's own scenario, the colours of the cubes after it";
    ASSERT_TRUE(bot.HopOn()) << bot.error;  // a cube of scenario 5, its colour at hand

    // Back onto the ground and on again: it reacts once.
    gm().SetSzenarioButtons(1);
    tw.pressKey(engine::Key::S);
    bot.Seconds(0.3);
    tw.pressKey(engine::Key::W);
    bot.Seconds(0.3);
    tw.pressKey(engine::Key::S);
    bot.Seconds(0.3);
    EXPECT_EQ(CellOf(character()->transform().position()), CellOf(ground->transform().position()));
    EXPECT_EQ(ShownColours(), ColoursOf(1));
}

TEST_F(SnakeContacts, AColourBombThatFillsFivePathCubesLaysFive) {
    QuietSpawnPoints();
    // Scenario 1; forwards, right, forwards, forwards, right: (0, 1), (1, 1), (1, 2), (1, 3),
    // (2, 3), five cubes in the 3 x 3 cells around (1, 2); then on to (2, 4), (2, 5) and left.
    WithDraws({0, 1, 0, 2, 1, 0, 2, 0, 0, 2, 1}, [this] { gm().SnakePlayButton_isClicked(); });
    tw.advance(4.2);  // all 30 at rest
    const std::vector<engine::GameObject*> before = PathCubes();
    ASSERT_EQ(before.size(), 30u);
    std::vector<engine::GameObject*> inBlast;
    for (engine::GameObject* c : before) {
        const Cell cell = CellOf(c->transform().position());
        if (cell.x >= 0 && cell.x <= 2 && cell.z >= 1 && cell.z <= 3) inBlast.push_back(c);
    }
    ASSERT_EQ(inBlast.size(), 5u);

    engine::GameObject* blast = world().assets().find("ColorBombExplo");
    ASSERT_NE(blast, nullptr);
    world().instantiate(*blast, {1, 0.9f, 2}, {});  // where a bomb over (1, 2) goes off
    tw.step(3);

    EXPECT_EQ(PathCubes().size(), 35u) << "five more cubes";
    EXPECT_EQ(Grounds().size(), 1u) << "the first of them ended round 1";
    EXPECT_EQ(generator().cubesSpawndCounter, 4);
    EXPECT_EQ(gm().localHighscore, 5);
    for (engine::GameObject* c : inBlast) {
        EXPECT_TRUE(c->getComponent<ColoredCubeScript>()->touched);
        EXPECT_FALSE(c->getComponent<engine::MeshRenderer>()->enabled()) << "a filled path cube is hidden";
        EXPECT_FALSE(c->getComponent<SnakeCubeScripts>()->touched) << "only the character sets it sliding";
    }
    EXPECT_FALSE(gm().HasRunEnded());
}

TEST_F(SnakeContacts, AWrongColourAndAFallEndTheRunThroughTheController) {
    struct Case {
        const char* name;
        bool wrongColour;
        const char* cause;
    };
    for (const Case& c :
         {Case{"wrong colour", true, "GameOver: a wrong colour"}, Case{"fall", false, "GameOver: it fell"}}) {
        SCOPED_TRACE(c.name);
        world().loadSceneNow(scene::kGameScene);
        tw.step();
        QuietSpawnPoints();  // no paintbrush to save the run
        SnakeBot bot(world(), [this](float dt) { world().runFrame(dt); });
        ASSERT_TRUE(bot.Press("playButton")) << bot.error;
        ASSERT_TRUE(bot.Press("snakePlayButton")) << bot.error;
        ASSERT_TRUE(bot.HopOn()) << bot.error;
        ASSERT_FALSE(gm().HasRunEnded());
        c.wrongColour ? bot.HopOn(true) : bot.HopOffThePath();
        bot.Seconds(1.0);
        EXPECT_TRUE(gm().HasRunEnded());
        EXPECT_TRUE(tw.logged(std::string("the run ends through ") + c.cause));
        EXPECT_TRUE(PlayerInteraction::instance->playerDied);
        bot.Seconds(0.5);
        EXPECT_NE(tw.find("snakeLoseHolder"), nullptr) << "the Snake run's lose screen";
        EXPECT_NE(tw.find("continueSnakeCoinsButton"), nullptr) << "with the continue offer";
    }
}

}  // namespace
