/*
 * Checks a particle burst through the renderer's particle count and the instances in its last
 * frame. The fixture loads a camera and an emitter at height 2 whose object starts inactive, and
 * keeps a pointer to the component for the tests to show, burst and hide. Counts are read after a
 * step of the world, so what they describe is a frame gathered since the last change.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct Confetti : ::testing::Test {
    TestWorld tw;
    ParticleBurst* burst = nullptr;
    void SetUp() override {
        tw.loadScene([&](World& w) {
            w.createObject("cam").addComponent<Camera>();
            GameObject& g = w.createObject("confettiParticleSystem");
            g.transform().setPosition({0, 2, 0});
            burst = &g.addComponent<ParticleBurst>();
            burst->settings().count = 40;
            burst->settings().colors = {{1, 0, 0}, {0, 0, 1}};
            // Hidden from the start, so the first count is 0 and the 40 particles come from show()
            // alone.
            g.setActive(false);
        });
    }
    int drawn() {
        tw.step();
        return Renderer::of(tw.world()).stats().particles;
    }
};

TEST_F(Confetti, ShowingBurstsHidingClearsAndParticlesDieAfterTheirLife) {
    EXPECT_EQ(drawn(), 0);
    burst->show();
    EXPECT_EQ(drawn(), 40);
    // Adds to the particles still alive: 40 + 5 = 45.
    burst->burst(5);
    EXPECT_EQ(drawn(), 45);
    burst->hide();
    EXPECT_EQ(drawn(), 0);
    EXPECT_EQ(burst->aliveCount(), 0);
    burst->show();
    tw.advance(burst->settings().lifetime + 0.1);
    EXPECT_EQ(drawn(), 0);
}

TEST_F(Confetti, ParticlesFlyUpThenFallAndUseTheirColours) {
    burst->show();
    tw.advance(0.3);
    const RenderFrame& f = Renderer::of(tw.world()).lastFrame();
    ASSERT_EQ(f.batchCount(), 1u);
    float highest = -1e9f;
    bool red = false, blue = false;
    for (const InstanceData& d : f.batch(0).instances) {
        highest = std::max(highest, d.model[13]);
        red = red || (d.color[0] == 1 && d.color[2] == 0);
        blue = blue || (d.color[0] == 0 && d.color[2] == 1);
    }
    EXPECT_GT(highest, 2.5f) << "left upwards from the emitter";
    EXPECT_TRUE(red && blue);
    tw.advance(2.0);
    // Stays at 1e9 if no instance is found, which fails the check below, so a particle must still
    // be alive 2.3 seconds after show().
    float lowest = 1e9f;
    for (const InstanceData& d : Renderer::of(tw.world()).lastFrame().batch(0).instances)
        lowest = std::min(lowest, d.model[13]);
    EXPECT_LT(lowest, 2.0f) << "gravity brings them down";
}

TEST_F(Confetti, LeavesTheGamesRandomSequenceAlone) {
    // Seeding with 7 twice restarts the sequence, so the value drawn after the burst must equal
    // the first one. A single draw by the burst from this sequence would shift it.
    Random::seed(7);
    float first = Random::value();
    Random::seed(7);
    burst->show();
    tw.step();
    EXPECT_EQ(Random::value(), first);
}

}  // namespace
