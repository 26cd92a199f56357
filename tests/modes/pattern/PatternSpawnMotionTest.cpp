// The entry motions of a new board: each row rises to 0.7 and settles at 0 after its own delay,
// and the board slides to x 0, z 2.8.
#include <gtest/gtest.h>

#include <vector>

#include "modes/pattern/PatternDoMoveScript.h"
#include "modes/pattern/PatternSpawnMotionLineScript.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec3;

class PatternSpawnMotion : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    void SetUp() override {
        tw.loadScene([](engine::World&) {});
    }

    // Game seconds since the motions started (they start in the first frame after creation).
    double started = 0;
    // Call this after the motion component is added and before AdvanceTo. The frame just run is
    // taken off the clock, so it counts as part of the motion.
    void Begin() {
        tw.step();
        started = tw.world().clock().gameTime - testing_support::TestWorld::kFrame;
    }
    // Times are absolute from the start of the motion, so rounding doesn't add up from sample to
    // sample. They must be given in rising order, as the clock only moves forward.
    void AdvanceTo(double t) { tw.advance(started + t - tw.world().clock().gameTime); }
};

TEST_F(PatternSpawnMotion, ARowRisesThroughItsPeakAndSettlesAfterItsDelay) {
    struct Sample {
        double t;
        float y;
    };
    struct Case {
        float delay;
        float startY;
        std::vector<Sample> samples;
    };
    // Rise and settle take 0.5 s each, and the delay shifts both: with 0.3 s the peak falls at 0.8
    // and the rest at 1.3.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, {{0.5, 0.7f}, {1.0, 0.0f}, {2.0, 0.0f}}},
        {0.3f, 0.0f, {{0.3, 0.0f}, {0.8, 0.7f}, {1.3, 0.0f}}},
        // From -1.5 it rises 2.2 (three quarters of it in the first half, the library ease), then falls 0.7.
        {0.0f, -1.5f, {{0.25, 0.15f}, {0.5, 0.7f}, {1.0, 0.0f}}},
    };
    for (const Case& c : cases) {
        engine::GameObject& board = tw.world().createObject("board");
        // The parent stands away from the origin, so a motion that worked in world space instead
        // of local space would miss the expected heights.
        board.transform().setPosition({3, 1, 2});
        engine::GameObject& line = board.createChild("line");
        line.transform().setLocalPosition({0.25f, c.startY, -3});
        auto& motion = line.addComponent<PatternSpawnMotionLineScript>();
        motion.delay = c.delay;
        motion.moveTime = 9;  // replaced when the motion starts
        Begin();
        EXPECT_EQ(motion.moveTime, 0.5f);
        for (const Sample& s : c.samples) {
            AdvanceTo(s.t);
            EXPECT_NEAR(line.transform().localPosition().y, s.y, 0.02f) << "delay " << c.delay << " at " << s.t;
            EXPECT_EQ(line.transform().localPosition().x, 0.25f);
            EXPECT_EQ(line.transform().localPosition().z, -3.0f);
        }
        tw.world().destroyImmediate(board);
    }
}

// MoveBack fires at 0.5 s whatever the delay, but its fall waits the same 0.3 s and so begins at
// 0.8, just as the delayed rise ends. At 0.55 the rise is half through its time and has covered
// three quarters of 0.7, about 0.525, hence the bound of 0.5 below.
TEST_F(PatternSpawnMotion, TheSettleStepComesHalfASecondInWhileTheDelayedRiseRuns) {
    engine::GameObject& line = tw.world().createObject("line");
    auto& motion = line.addComponent<PatternSpawnMotionLineScript>();
    motion.delay = 0.3f;
    Begin();
    AdvanceTo(0.45);
    EXPECT_TRUE(motion.isInvoking("MoveBack"));
    EXPECT_GT(line.transform().localPosition().y, 0.2f) << "rising";
    AdvanceTo(0.55);
    EXPECT_FALSE(motion.isInvoking("MoveBack"));
    EXPECT_GT(line.transform().localPosition().y, 0.5f) << "still rising: the settle waits its delay";
}

TEST_F(PatternSpawnMotion, ABoardSlidesToItsRestingPlaceKeepingItsHeight) {
    // The first start is 15 off on both axes, since 2.8 - 15 = -12.2; the second is already at
    // rest and must stay there.
    for (Vec3 from : {Vec3(15, 0.4f, -12.2f), Vec3(0, 0.4f, 2.8f)}) {
        engine::GameObject& board = tw.world().createObject("board");
        board.transform().setPosition(from);
        board.addComponent<PatternDoMoveScript>();
        Begin();
        AdvanceTo(0.75);
        const Vec3 half = board.transform().position();
        EXPECT_EQ(half.y, 0.4f);
        // Skipped for the board that starts at rest, whose x of 0 would fail the strict bounds.
        if (from.x != 0) EXPECT_TRUE(half.x > 0 && half.x < 15 && half.z > -12.2f && half.z < 2.8f);
        AdvanceTo(1.5);
        EXPECT_TRUE(engine::approx(board.transform().position(), {0, 0.4f, 2.8f}, 1e-4f));
        tw.world().destroyImmediate(board);
    }
}

}  // namespace
