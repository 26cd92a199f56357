/*
 * Covers what a character does on touching something: filling cubes, losing the run, painting
 * cells and passing other contacts on by tag. SetUp swaps the scene's real controllers for
 * recording fakes, and the tests read the results from the GameManager's counters, the fakes'
 * records and the end calls counted by endsThrough. Some tests hop over the board with keys and
 * timed steps, so the physics brings the contact. The others keep the character in free space and
 * call the contact handlers directly. The mode flags on gm select the rule, so they have to be set
 * before the contact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerContactFakes.h"
#include "PlayerTestScene.h"
#include "controller/SnakeBuilderLink.h"
#include "platform/input/Input.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"

using namespace player_test;
using engine::Key;
using engine::Vec3;

namespace {

class ContactRules : public PlayerScene {
protected:
    FakeCampaign* campaign = nullptr;
    FakePaint* paint = nullptr;
    FakeSnake* snake = nullptr;
    FakeSequence* sequence = nullptr;
    FakeContacts* contacts = nullptr;

    void SetUp() override {
        PlayerScene::SetUp();
        // A campaign level, not the tutorial (whose loss restarts the scene at once).
        engine::Settings::SetInt("LevelSelect", 1);
        // The game scene carries the real Pattern sequence and Snake generator; the stand-ins take
        // their places.
        while (auto* real = world().findComponent<PatternSequenceLink>(true)) world().destroyImmediate(*real);
        // Searches again after each removal until nothing is found, so several implementers would
        // go too. The link is cast across to engine::Component, which requires the class behind it
        // to be a component.
        while (auto* real = world().findComponent<CampaignControllerLink>(true))
            world().destroyImmediate(*dynamic_cast<engine::Component*>(real));
        while (auto* real = world().findComponent<SnakeBuilderLink>(true)) world().destroyImmediate(*real);
        // The removals come before the fakes are added, because the fakes implement the same links
        // and would be found and destroyed as well.
        while (auto* real = world().findComponent<PaintControllerLink>(true))
            world().destroyImmediate(*dynamic_cast<engine::Component*>(real));
        engine::GameObject& s = world().createObject("stand-ins");
        campaign = &s.addComponent<FakeCampaign>();
        paint = &s.addComponent<FakePaint>();
        snake = &s.addComponent<FakeSnake>();
        sequence = &s.addComponent<FakeSequence>();
        contacts = &s.addComponent<FakeContacts>();
        // Leaves the mode flags alone: each test sets the ones it needs.
        gm->isGameStarted = true;
    }

    // Dereferences the result at once, so the object must have a collider; tagged() adds one for
    // this reason.
    static engine::Collider& colliderOf(engine::GameObject& g) { return *g.getComponent<engine::Collider>(); }
    // Fills in only the collider and leaves the rest at its defaults, so it suits rules that look
    // no further than the other object.
    static engine::Collision hit(engine::GameObject& g) {
        engine::Collision c;
        c.collider = engine::Ref<engine::Collider>(&colliderOf(g));
        return c;
    }
    // Gives the object a tag and a collider but no component of its own, so a test that needs a
    // cell or cube state must add it.
    engine::GameObject& tagged(const std::string& name, const std::string& tag) {
        engine::GameObject& g = world().createObject(name);
        g.setTag(tag);
        g.addComponent<engine::BoxCollider>();
        return g;
    }
    // Looks only at the renderer: a hidden cube can still exist and keep a working trigger.
    bool hidden(engine::GameObject& cube) { return !cube.getComponent<engine::MeshRenderer>()->enabled(); }
};

TEST_F(ContactRules, AMatchingLandingOnTheBoardSinksTheCubeAndCountsOnce) {
    buildBoard();
    engine::GameObject& c = spawnOnLedge();
    // A Ref instead of a plain pointer lets ASSERT_TRUE(pi) notice a character that was destroyed
    // while time advanced.
    engine::Ref<PlayerInteraction> pi(&interaction(c));
    gm->endlessGame = true;
    // Both flags are needed for a running round; with endlessGame alone, even a wrong colour has
    // no effect.
    gm->isPatternRoundStarted = true;
    gm->totalTimeOfPattern = 100;  // the round's clock must not run out meanwhile
    gm->cubeNumberTillWin = 5;
    pi->RedButton_isClicked();

    tw.pressKey(Key::W);  // from the ledge onto the red cube at (0, 0)
    tw.advance(0.5);
    ASSERT_TRUE(pi);
    EXPECT_TRUE(cubeScript(0, 0).touched);
    // A cube that has sunk lies at a local height of -0.8, against 0.1 for one that stays up.
    EXPECT_NEAR(cube(0, 0).transform().localPosition().y, -0.8f, 1e-4f);
    EXPECT_EQ(cube(0, 0).getComponent<engine::MeshRenderer>()->sharedMaterial(), pi->redFilled);
    EXPECT_EQ(gm->cubeNumberTillWin, 4);
    EXPECT_FALSE(pi->playerDied);
    EXPECT_NEAR(c.transform().position().y, kStandHeight, 0.05f) << "the cell's support stays when the cube sinks";
    EXPECT_NEAR(c.transform().position().z, 0, 1e-3f);

    // Its trigger again, as a later landing on the sunk cube would bring it: nothing more.
    pi->onTriggerEnter(colliderOf(cube(0, 0)));
    // The cube is already touched, so the second contact leaves the count at 4 instead of taking
    // it to 3.
    EXPECT_EQ(gm->cubeNumberTillWin, 4);
    EXPECT_EQ(endsThrough("GameOver"), 0);
}

TEST_F(ContactRules, CampaignCubesVanishAndALandingAgainCountsNothing) {
    buildBoard();
    gm->levelGame = true;  // before the character starts: it takes the campaign movement
    engine::GameObject& c = spawn({0, kStandHeight + 0.02f, -1}, true, true);
    // Counts trigger entries separately from the rule under test, which proves that the second
    // landing really took place.
    auto& entries = c.addComponent<TriggerCounter>();
    // Gives the character time to start and settle before localBoolLevelGame is read and the first
    // key is pressed.
    tw.advance(0.5);
    engine::Ref<PlayerInteraction> pi(&interaction(c));
    ASSERT_TRUE(pi->localBoolLevelGame);
    gm->cubeNumberTillWin = 3;
    pi->RedButton_isClicked();

    tw.pressKey(Key::W);
    tw.advance(0.4);
    EXPECT_TRUE(hidden(cube(0, 0)));
    EXPECT_EQ(campaign->deciderSawCount, std::vector<int>{2}) << "decided once, after the count went down";
    // S and then W leave the cube and come back, giving a second entry on a cube that is already
    // touched. The count must stay at 2.
    tw.pressKey(Key::S);
    tw.advance(0.4);
    tw.pressKey(Key::W);
    tw.advance(0.4);
    ASSERT_TRUE(pi);
    EXPECT_EQ(std::count(entries.entered.begin(), entries.entered.end(), "RedCube"), 2)
        << "the vanished cube kept its trigger and was landed on twice";
    EXPECT_EQ(gm->cubeNumberTillWin, 2);
    EXPECT_EQ(campaign->deciderSawCount.size(), 1u);

    tw.pressKey(Key::D);  // onto the turquoise cube with a red character
    tw.advance(0.4);
    ASSERT_TRUE(pi);
    EXPECT_TRUE(pi->playerDied);
    EXPECT_EQ(endsThrough("LevelGameOver"), 1);
    // The loss takes the place of the fill, so the wrong cube stays untouched.
    EXPECT_FALSE(cubeScript(1, 0).touched);
}

TEST_F(ContactRules, AWrongColourEndsTheRunThroughTheCallOfItsMode) {
    struct Case {
        const char* mode;
        std::function<void(GameManager&)> set;
        const char* call;  // none: harmless
    };
    const Case cases[] = {
        {"Pattern before the start button", [](GameManager& g) { g.endlessGame = true; }, nullptr},
        {"Pattern round", [](GameManager& g) { g.endlessGame = g.isPatternRoundStarted = true; }, "GameOver"},
        {"Snake", [](GameManager& g) { g.snakeGame = true; }, "GameOver"},
        {"campaign level", [](GameManager& g) { g.levelGame = true; }, "LevelGameOver"},
        {"Swapped", [](GameManager& g) { g.swappedGame = g.easySwappedGame = true; }, "GameOver"},
        {"no mode", [](GameManager&) {}, nullptr},
    };
    buildBoard();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        // Each row needs a new character because playerDied stays set after a loss. At (5, 5, 5)
        // it is away from the board, so the direct call below is its only contact.
        engine::GameObject& c = spawn({5, 5, 5});
        PlayerInteraction& pi = interaction(c);
        // The same gm serves all rows, so these flags are cleared first, or a row would run under
        // two modes.
        gm->endlessGame = gm->snakeGame = gm->levelGame = gm->swappedGame = gm->isPatternRoundStarted = false;
        k.set(*gm);
        // End calls add up over the whole test, so a row checks only its own difference. On the
        // Snake row GameOver goes from 1 to 2, which counts as 1.
        const int gameOvers = endsThrough("GameOver");
        const int levelGameOvers = endsThrough("LevelGameOver");
        pi.BlueButton_isClicked();
        pi.onTriggerEnter(colliderOf(cube(0, 0)));  // red
        // Because no row fills the cube, the same red cube can serve the next row too.
        EXPECT_FALSE(cubeScript(0, 0).touched);
        EXPECT_EQ(pi.playerDied, k.call != nullptr);
        const std::string call = k.call ? k.call : "";
        EXPECT_EQ(endsThrough("GameOver") - gameOvers, call == "GameOver" ? 1 : 0);
        EXPECT_EQ(endsThrough("LevelGameOver") - levelGameOvers, call == "LevelGameOver" ? 1 : 0);
        world().destroyImmediate(c);
    }
    // The sum over the table: Pattern round, Snake and Swapped end through GameOver, and the
    // campaign level through LevelGameOver.
    EXPECT_EQ(endsThrough("GameOver"), 3);
    EXPECT_EQ(endsThrough("LevelGameOver"), 1);
    EXPECT_TRUE(gm->HasRunEnded());
}

TEST_F(ContactRules, AfterTheRunIsLostALandingFillsNothing) {
    buildBoard();
    engine::GameObject& c = spawn({5, 5, 5});
    PlayerInteraction& pi = interaction(c);
    gm->levelGame = true;
    // With one cube left, a counted landing would bring this to 0 and ask the campaign decider, so
    // the unchanged 1 and the empty record below show that nothing was counted.
    gm->cubeNumberTillWin = 1;
    pi.GreenButton_isClicked();
    pi.onTriggerEnter(colliderOf(cube(0, 0)));  // red: lost
    ASSERT_TRUE(pi.playerDied);
    pi.onTriggerEnter(colliderOf(cube(0, 1)));  // green: would have won the level
    EXPECT_FALSE(cubeScript(0, 1).touched);
    EXPECT_EQ(gm->cubeNumberTillWin, 1);
    EXPECT_TRUE(campaign->deciderSawCount.empty());
}

TEST_F(ContactRules, AFilledCubeShowsAndCountsByMode) {
    struct Case {
        const char* mode;
        std::function<void(GameManager&)> set;
        // No row sets both: a filled cube sinks in Pattern, is hidden in Snake, campaign and
        // Swapped, and does neither in Remember.
        bool sinks, hidden;
        int countAfter;  // from 5
        int snakeScore;  // localHighscore after, from 0
        int deciderCalls;
    };
    // Snake leaves the count at 5 and adds a point instead, while Swapped changes neither number.
    // The campaign decider is asked only in the two rows with levelGame.
    const Case cases[] = {
        {"Pattern", [](GameManager& g) { g.endlessGame = g.isPatternRoundStarted = true; }, true, false, 4, 0, 0},
        {"Snake", [](GameManager& g) { g.snakeGame = true; }, false, true, 5, 1, 0},
        {"campaign", [](GameManager& g) { g.levelGame = true; }, false, true, 4, 0, 1},
        {"Remember", [](GameManager& g) { g.levelGame = g.easyRememberGame = true; }, false, false, 4, 0, 1},
        {"Swapped", [](GameManager& g) { g.swappedGame = true; }, false, true, 5, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        // A filled cube stays touched and would ignore the next row's contact, so each row builds
        // its own board and destroys it at the end.
        buildBoard();
        engine::GameObject& c = spawn({5, 5, 5});
        PlayerInteraction& pi = interaction(c);
        gm->endlessGame = gm->snakeGame = gm->levelGame = gm->swappedGame = false;
        gm->easyRememberGame = gm->isPatternRoundStarted = false;
        gm->cubeNumberTillWin = 5;
        gm->localHighscore = 0;
        // The fakes live through the whole test, so the records of the previous row have to be
        // emptied.
        campaign->deciderSawCount.clear();
        snake->scoreAtCall.clear();
        k.set(*gm);
        engine::GameObject& cubeObject = cube(0, 1);                             // green
        cubeObject.getComponent<engine::MeshRenderer>()->setEnabled(!k.hidden);  // Remember starts hidden
        // As a child of the cube it would go down with a sinking one, unless the fill detaches it
        // first.
        engine::GameObject& pickUp = world().createObject("pick-up", &cubeObject);
        pickUp.transform().setPosition({0, 0.6f, 1});

        pi.GreenButton_isClicked();
        pi.onTriggerEnter(colliderOf(cubeObject));
        tw.step(2);
        EXPECT_TRUE(cubeScript(0, 1).touched);
        EXPECT_EQ(hidden(cubeObject), k.hidden);
        EXPECT_NEAR(cubeObject.transform().localPosition().y, k.sinks ? -0.8f : 0.1f, 1e-4f);
        EXPECT_EQ(gm->cubeNumberTillWin, k.countAfter);
        EXPECT_EQ(gm->localHighscore, k.snakeScore);
        // Builds the expected list from a number of calls: 1 gives {4} and 0 gives an empty list.
        // The check thus covers how often the decider ran and that it saw the lowered count.
        EXPECT_EQ(campaign->deciderSawCount, std::vector<int>(static_cast<size_t>(k.deciderCalls), 4));
        EXPECT_EQ(snake->scoreAtCall, std::vector<int>(static_cast<size_t>(k.snakeScore), 0))
            << "the next cube comes before the point";
        // Holds for Pattern, campaign and Remember, the rows that count down from 5; the pick-up
        // is checked only for these.
        if (k.countAfter == 4) {
            EXPECT_EQ(pickUp.parent(), nullptr) << "a pick-up on the cube is left where it stood";
            EXPECT_TRUE(engine::approx(pickUp.transform().position(), {0, 0.6f, 1}));
        }
        world().destroyImmediate(c);
        world().destroyImmediate(*world().find("TestBoard"));
        // A detached pick-up is no longer part of the board, so it is looked up and removed by
        // itself if it is still there.
        if (world().find("pick-up")) world().destroyImmediate(*world().find("pick-up"));
    }
}

TEST_F(ContactRules, TheLastPatternCubeRunsTheBoardDecider) {
    buildBoard();
    engine::GameObject& c = spawn({5, 5, 5});
    gm->endlessGame = gm->isPatternRoundStarted = true;
    // One cube is left, so the landing takes the count to 0. The board decision follows within the
    // same call, as no step runs before the checks.
    gm->cubeNumberTillWin = 1;
    interaction(c).RedButton_isClicked();
    interaction(c).onTriggerEnter(colliderOf(cube(0, 0)));
    EXPECT_EQ(gm->cubeNumberTillWin, 0);
    EXPECT_EQ(sequence->patternNumber, 1) << "the board was cleared";
    EXPECT_EQ(gm->localHighscore, 1);
}

TEST_F(ContactRules, ThePaintbrushFillsAnyColourAndUsesUpOneCube) {
    buildBoard();
    engine::GameObject& c = spawn({5, 5, 5});
    PlayerInteraction& pi = interaction(c);
    gm->endlessGame = gm->isPatternRoundStarted = true;
    gm->cubeNumberTillWin = 5;
    // While the brush is active, a red character can fill a blue cube without losing, and the
    // brush counter goes from 3 to 2.
    gm->isPaintbrushActiavted = true;
    gm->localPaintbrushCounter = 3;
    pi.RedButton_isClicked();
    pi.onTriggerEnter(colliderOf(cube(-1, 2)));  // blue
    EXPECT_TRUE(cubeScript(-1, 2).touched);
    // The cube gets the filled material of its own colour, not that of the red character.
    EXPECT_EQ(cube(-1, 2).getComponent<engine::MeshRenderer>()->sharedMaterial(), pi.blueFilled);
    EXPECT_EQ(gm->cubeNumberTillWin, 4);
    EXPECT_EQ(gm->localPaintbrushCounter, 2);
    EXPECT_FALSE(pi.playerDied);

    // In the Swapped challenge a painted cube hides like a matched one, and counts nothing.
    gm->endlessGame = gm->isPatternRoundStarted = false;
    gm->swappedGame = true;
    pi.onTriggerEnter(colliderOf(cube(1, 2)));  // violet
    EXPECT_TRUE(hidden(cube(1, 2)));
    EXPECT_EQ(gm->cubeNumberTillWin, 4);
}

TEST_F(ContactRules, DeadlyObjectsEndTheRunOnce) {
    engine::GameObject& c = spawn({5, 5, 5});
    PlayerInteraction& pi = interaction(c);
    gm->endlessGame = gm->isPatternRoundStarted = true;  // the rule does not look at the mode
    engine::GameObject& death = tagged("spikes", "Death");
    // Three deadly contacts follow each other, but the first one sets playerDied and the other two
    // add no end call.
    pi.onTriggerEnter(colliderOf(death));
    pi.onCollisionEnter(hit(death));
    pi.onTriggerEnter(colliderOf(tagged("pit", "DieNow")));
    EXPECT_TRUE(pi.playerDied);
    // The end goes through LevelGameOver even in a Pattern round, where a wrong colour would go
    // through GameOver.
    EXPECT_EQ(endsThrough("LevelGameOver"), 1);
    EXPECT_EQ(endsThrough("GameOver"), 0);

    // The first character is already dead and ignores further contacts, so a second one is needed
    // to show that a collision alone also ends the run.
    engine::GameObject& other = spawn({7, 5, 5});
    interaction(other).onCollisionEnter(hit(death));
    EXPECT_EQ(endsThrough("LevelGameOver"), 2) << "a collision with \"Death\" is deadly too";
}

TEST_F(ContactRules, APaintCellTakesPaintOnlyWhenUnpaintedAndTheEraserUndoesIt) {
    engine::GameObject& c = spawn({5, 5, 5});
    PlayerInteraction& pi = interaction(c);
    // Both tags follow the same paint rules, so the whole sequence runs once for each.
    for (const char* tag : {"2DColorableSprite", "2DColorableNumberSprite"}) {
        SCOPED_TRACE(tag);
        paint->groundColours.clear();
        engine::GameObject& cell = tagged("cell", tag);
        auto& state = cell.addComponent<FakeCell>();
        auto& sprite = cell.addComponent<engine::SpriteRenderer>();
        // An unpainted cell has its sprite off and its child object on. Painting swaps the two,
        // and the eraser swaps them back.
        sprite.setEnabled(false);
        engine::GameObject& unpainted = world().createObject("unpainted look", &cell);
        engine::Image& image = *gm->currentPaintColorImage;

        // With code 0 the contact paints nothing but still reports the cell's colour, which gives
        // the first white entry in the list below.
        pi.SetToStartColor();
        pi.onCollisionEnter(hit(cell));
        EXPECT_FALSE(state.touched) << "no colour, no paint";

        pi.RedButton_isClicked();
        // Makes the image differ from the chosen button, so a cell painted pure red would fail the
        // check.
        image.setColor({0.2f, 0.6f, 0.4f, 1});  // the image's colour is what is painted
        pi.onCollisionEnter(hit(cell));
        EXPECT_TRUE(state.touched);
        EXPECT_EQ(sprite.color(), (engine::Color{0.2f, 0.6f, 0.4f, 1}));
        EXPECT_TRUE(sprite.enabled());
        EXPECT_FALSE(unpainted.activeSelf());

        pi.BlueButton_isClicked();
        // The cell is already touched, so blue is refused; it must be erased before it takes
        // another colour.
        pi.onCollisionEnter(hit(cell));
        EXPECT_EQ(sprite.color(), (engine::Color{0.2f, 0.6f, 0.4f, 1})) << "not painted over";

        pi.DeleteColorButton_isClicked();
        // Clears touched and puts the sprite back to white and off, which makes the cell ready for
        // new paint.
        pi.onCollisionEnter(hit(cell));
        EXPECT_FALSE(state.touched);
        EXPECT_EQ(sprite.color(), engine::Color::white());
        EXPECT_FALSE(sprite.enabled());
        EXPECT_TRUE(unpainted.activeSelf());
        pi.onCollisionEnter(hit(cell));
        EXPECT_FALSE(state.touched) << "the eraser paints nothing";

        pi.GreenButton_isClicked();
        // Accepted because the eraser cleared touched, and the image now holds the green button's
        // own colour.
        pi.onCollisionEnter(hit(cell));
        EXPECT_TRUE(state.touched);
        EXPECT_EQ(sprite.color(), (engine::Color{0, 1, 0, 1}));

        // Every contact shows the cell's colour as it then is on the ground-colour button.
        const std::vector<engine::Color> shown = {engine::Color::white(), {0.2f, 0.6f, 0.4f, 1},  {0.2f, 0.6f, 0.4f, 1},
                                                  engine::Color::white(), engine::Color::white(), {0, 1, 0, 1}};
        // Six contacts give six entries, each taken after the contact has done its work: white,
        // the paint, the paint again after the refused blue, white for both erasings, then green.
        EXPECT_EQ(paint->groundColours, shown);
        world().destroyImmediate(cell);
    }
}

TEST_F(ContactRules, PickUpsAndObstaclesAreHandedOnByTag) {
    struct Case {
        const char* tag;
        // Selects the handler: onTriggerEnter if true, onCollisionEnter if false. OutOffGround
        // appears with both and leads to a different call for each.
        bool trigger;
        const char* expected;  // with the campaign movement; "" for nothing
        // Empty for StayParentReset, JumpBooster and StayParent, which are dropped if the
        // character lacks the campaign movement.
        const char* withoutLevelMovement;
    };
    const Case cases[] = {
        {"LandingSpotHelper", true, "LandingSpotHelper o", "LandingSpotHelper o (no pLM)"},
        {"OutOffGround", true, "OutOffGroundEntered o", "OutOffGroundEntered o (no pLM)"},
        {"StayParentReset", true, "StayParentReset o", ""},
        {"FourNumber", true, "FourNumber o", "FourNumber o (no pLM)"},
        {"Lift", false, "Lift o", "Lift o (no pLM)"},
        {"LiftNoPosHelp", false, "LiftNoPosHelp o", "LiftNoPosHelp o (no pLM)"},
        {"JumpBooster", false, "JumpBooster o", ""},
        {"StayParent", false, "StayParent o", ""},
        {"Teleport", false, "Teleport o", "Teleport o (no pLM)"},
        {"Wheel", false, "Wheel o", "Wheel o (no pLM)"},
        {"Bridge", false, "Bridge o", "Bridge o (no pLM)"},
        {"OutOffGround", false, "OutOffGroundHit o", "OutOffGroundHit o (no pLM)"},
        {"Coin", true, "PickUp Coin o", "PickUp Coin o"},
        {"clock", true, "PickUp clock o", "PickUp clock o"},
        {"highscorePatternMultiplier", true, "PickUp highscorePatternMultiplier o",
         "PickUp highscorePatternMultiplier o"},
        // The wrong kind of contact for the tag does nothing.
        {"Lift", true, "", ""},
        {"Coin", false, "", ""},
        {"LandingSpotHelper", false, "", ""},
    };
    // A character takes its movement from this flag when it starts, so it is on for the first
    // spawn and off for the second. Both kinds then exist side by side.
    gm->levelGame = true;
    engine::GameObject& level = spawn({5, 5, 5}, false, true);
    gm->levelGame = false;
    engine::GameObject& pattern = spawn({9, 5, 5});
    for (const Case& k : cases) {
        for (bool withLevel : {true, false}) {
            SCOPED_TRACE(testing::Message() << k.tag << (k.trigger ? " trigger" : " collision")
                                            << (withLevel ? " campaign" : " hop movement"));
            PlayerInteraction& pi = interaction(withLevel ? level : pattern);
            contacts->calls.clear();
            engine::GameObject& o = tagged("o", k.tag);
            if (k.trigger)
                pi.onTriggerEnter(colliderOf(o));
            else
                pi.onCollisionEnter(hit(o));
            // An empty text stands for no call at all; any other text must be the one and only
            // recorded call.
            const std::string want = withLevel ? k.expected : k.withoutLevelMovement;
            EXPECT_EQ(contacts->calls, want.empty() ? std::vector<std::string>{} : std::vector<std::string>{want});
            world().destroyImmediate(o);
        }
    }
    engine::GameObject& bridge = tagged("o", "Bridge");
    contacts->calls.clear();
    // Leaving is passed on for a Bridge but not for a Lift, so two exits leave one entry.
    interaction(level).onCollisionExit(hit(bridge));
    interaction(level).onCollisionExit(hit(tagged("x", "Lift")));
    EXPECT_EQ(contacts->calls, std::vector<std::string>{"BridgeLeft o"});
}

TEST_F(ContactRules, EverySwappedFinishContactCompletesTheChallenge) {
    engine::GameObject& c = spawn({5, 5, 5});
    engine::GameObject& finish = tagged("finish", "SwappedFinish");
    // Each collision is passed on, because the character does not remember that the finish was
    // reached before. Two collisions and one ignored trigger give 2.
    interaction(c).onCollisionEnter(hit(finish));
    interaction(c).onTriggerEnter(colliderOf(finish));  // only a collision counts
    interaction(c).onCollisionEnter(hit(finish));
    EXPECT_EQ(campaign->finished, 2);
}

TEST_F(ContactRules, ATaggedObjectWithoutItsComponentIsIgnored) {
    engine::GameObject& c = spawn({5, 5, 5});
    PlayerInteraction& pi = interaction(c);
    // Campaign mode and a red character would make this contact count on a complete red cube, so
    // it is the missing component that stops it.
    gm->levelGame = true;
    pi.RedButton_isClicked();
    pi.onTriggerEnter(colliderOf(tagged("bare cube", "RedCube")));
    pi.onCollisionEnter(hit(tagged("bare cell", "2DColorableSprite")));
    EXPECT_FALSE(pi.playerDied);
    EXPECT_TRUE(campaign->deciderSawCount.empty());
    EXPECT_TRUE(paint->groundColours.empty());
}

}  // namespace
