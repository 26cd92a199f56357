// The hand-over from board to board: the old board's exit, the character's jump and colour, the
// clean-up 1.8 s in, the fall shield's 4 s, and a second hand-over within those 4 s.
#include <gtest/gtest.h>

#include <string>

#include "PatternTestScene.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerInteraction.h"

namespace {

using engine::Vec3;
using pattern_test::PatternScene;

// Fixture for timing checks on the running sequence. Tests note the game time at which a jump ran
// and then run on to moments measured from it, just before and just after each event is due.
class PatternHandOver : public PatternScene {
protected:
    engine::BoxCollider& Box() { return *Character()->getComponent<engine::BoxCollider>(); }
    PlayerInteraction& Interaction() { return *PlayerInteraction::instance.get(); }

    // Places step k and runs frames until its jump step has run; answers the game time it ran at.
    double PlaceAndJump(int k) {
        // The 60 steps go through the 20 sizes three times: step 21 uses size 1 again, step 60
        // size 20, and step 61 size 1.
        const LevelEndlessGeneratorScript::SizeStep& step = LevelEndlessGeneratorScript::StepOfSize((k - 1) % 20 + 1);
        sequence->patternNumber = k;
        sequence->GenerateLevel();
        // The jump is a delayed call, so it has run once it is no longer pending. The limit of 120
        // frames turns a jump that does not come into a failure instead of an endless loop. The
        // time returned is that of the frame in which this was noticed.
        for (int i = 0; i < 120 && sequence->isInvoking(step.jump); ++i) tw.step();
        EXPECT_FALSE(sequence->isInvoking(step.jump));
        return Now();
    }
    // Takes an absolute game time not earlier than now. Measuring from the jump each time keeps
    // rounding in one wait from adding to the next.
    void RunUntil(double t) { tw.advance(t - Now()); }
};

TEST_F(PatternHandOver, TheOldBoardLeavesTheCharacterJumpsAndTheShieldDropsAtFourSeconds) {
    sequence->GenerateLevel();
    // Kept to follow the board as it slides out. It must not be used once the clean-up has
    // destroyed the board.
    engine::GameObject* startBoard = sequence->localTestEndlessPrefab.get();
    // A colour is picked first, so that the cleared colour after the jump is a real change from 1
    // to 0.
    Interaction().RedButton_isClicked();
    ASSERT_EQ(Interaction().playerColor, 1);

    const double t0 = PlaceAndJump(2);  // 3 x 5, slot 2: the start board goes along x to +20
    PatternGridScript* grid = FindPatternGrid(*sequence->localTestEndlessPrefab2.get(), PatternGridRow(3, 5));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Interaction().playerColor, 0) << "the colour is cleared";
    EXPECT_TRUE(Interaction().endlessJumpingBackToStart);
    EXPECT_FALSE(Box().enabled());
    EXPECT_EQ(BoardsAlive(), 2);

    // The last moment before the clean-up: the slide must already have reached 20 while the board
    // still exists.
    RunUntil(t0 + 1.8 - 0.02);
    ASSERT_TRUE(sequence->localTestEndlessPrefab);
    EXPECT_NEAR(startBoard->transform().position().x, 20.0f, 0.05f);
    EXPECT_NEAR(startBoard->transform().position().z, 2.8f, 1e-4f) << "only x moves";
    EXPECT_FALSE(Box().enabled());
    RunUntil(t0 + 1.8 + 0.01);
    EXPECT_FALSE(sequence->localTestEndlessPrefab) << "the old board is destroyed";
    EXPECT_TRUE(Box().enabled()) << "the collider is on for the jump's last 0.2 s";
    EXPECT_EQ(BoardsAlive(), 1);

    RunUntil(t0 + 2.0);
    const Vec3 start = grid->startPositionOfPlayer;
    // The character lands on the new board's start point, raised by the sequence's extra height.
    const Vec3 landing{start.x, start.y + sequence->playerJumpYExtra, start.z};
    EXPECT_TRUE(engine::approx(Character()->transform().position(), landing, 0.02f));
    EXPECT_TRUE(Interaction().endlessJumpingBackToStart);

    RunUntil(t0 + 4.0 - 0.02);
    EXPECT_TRUE(Interaction().endlessJumpingBackToStart);
    RunUntil(t0 + 4.0 + 0.01);
    EXPECT_FALSE(Interaction().endlessJumpingBackToStart);
    EXPECT_FALSE(Interaction().playerDied);
}

TEST_F(PatternHandOver, ALaterHandOverKeepsTheShieldUpForItsOwnFourSeconds) {
    sequence->GenerateLevel();
    const double first = PlaceAndJump(2);
    // The second jump comes at least 3 s after the first, so its shield is due to last until 7 s
    // or later. The check at 4.1 s falls after the first reset and well before the second.
    RunUntil(first + 3.0);
    const double second = PlaceAndJump(3);  // within 4 s of the first
    RunUntil(first + 4.0 + 0.1);
    EXPECT_TRUE(Interaction().endlessJumpingBackToStart) << "the first reset must not drop it mid-jump";
    RunUntil(second + 4.0 + 0.02);
    EXPECT_FALSE(Interaction().endlessJumpingBackToStart);
}

// An even pattern number clears slot 1 and an odd one slot 2. Plain objects are enough here, since
// the clean-up is called directly and only the two slot references are checked.
TEST_F(PatternHandOver, TheCleanUpDestroysTheSlotTheParityNames) {
    sequence->GenerateLevel();
    struct Case {
        int patternNumber;
        bool slot1Goes;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{59, false}, Case{60, true}}) {
        engine::GameObject& one = world().createObject("one");
        engine::GameObject& two = world().createObject("two");
        sequence->localTestEndlessPrefab = LevelEndlessGeneratorScript::Object(&one);
        sequence->localTestEndlessPrefab2 = LevelEndlessGeneratorScript::Object(&two);
        sequence->patternNumber = c.patternNumber;
        sequence->EnableCollider();
        // One frame runs before the slots are read, so a destroy carried out at the end of a frame
        // counts as well.
        tw.step();
        EXPECT_EQ(!sequence->localTestEndlessPrefab, c.slot1Goes) << c.patternNumber;
        EXPECT_EQ(!sequence->localTestEndlessPrefab2, !c.slot1Goes) << c.patternNumber;
        // The object that survived is removed at once, so it is not left behind when the next case
        // fills both slots.
        for (auto* slot : {&sequence->localTestEndlessPrefab, &sequence->localTestEndlessPrefab2})
            if (*slot) world().destroyImmediate(**slot);
    }
}

TEST_F(PatternHandOver, EachSizeSendsTheOldBoardAwayFromTheNewOne) {
    // The old board leaves on the side away from where the new board was placed.
    for (int g = 1; g <= 20; ++g) {
        const LevelEndlessGeneratorScript::SizeStep& s = LevelEndlessGeneratorScript::StepOfSize(g);
        SCOPED_TRACE(std::string(s.jump));
        EXPECT_EQ(s.slot, g % 2 ? 1 : 2);
        // A new board placed at negative x sends the old one to +20, and one at positive x sends
        // it to -20. Sizes with no x offset follow the same rule along z.
        if (s.dx != 0) {
            EXPECT_EQ(s.oldAxis, 'x');
            EXPECT_EQ(s.oldTarget, s.dx < 0 ? 20.0f : -20.0f);
        } else {
            EXPECT_EQ(s.oldAxis, 'z');
            EXPECT_EQ(s.oldTarget, s.dz < 0 ? 20.0f : -20.0f);
        }
    }
    // The wrap: step 1 sends step 60's board (slot 2) along z to +20 and the clean-up takes slot 2.
    sequence->GenerateLevel();
    PlaceAndJump(60);
    engine::GameObject* sixty = sequence->localTestEndlessPrefab2.get();
    // Longer than the 1.8 s to the clean-up, so slot 1 has been emptied before step 61 puts its
    // board there.
    tw.advance(2.5);
    const double t0 = PlaceAndJump(61);
    EXPECT_EQ(sequence->patternNumber, 1);
    RunUntil(t0 + 1.8 - 0.02);
    EXPECT_NEAR(sixty->transform().position().z, 20.0f, 0.05f);
    RunUntil(t0 + 1.8 + 0.01);
    EXPECT_FALSE(sequence->localTestEndlessPrefab2);
    EXPECT_TRUE(sequence->localTestEndlessPrefab);
}

TEST_F(PatternHandOver, ANegativeLandingHeightLandsBelowTheStartPoint) {
    sequence->GenerateLevel();
    // Set before the hand-over, so that the jump aims at the lowered height. The 0.02 tolerance
    // below is smaller than the 0.08 drop, so a landing level with the start point would fail.
    sequence->playerJumpYExtra = -0.08f;
    const double t0 = PlaceAndJump(2);
    PatternGridScript* grid = FindPatternGrid(*sequence->localTestEndlessPrefab2.get(), PatternGridRow(3, 5));
    RunUntil(t0 + 2.0);
    EXPECT_NEAR(Character()->transform().position().y, grid->startPositionOfPlayer.y - 0.08f, 0.02f);
}

}  // namespace
