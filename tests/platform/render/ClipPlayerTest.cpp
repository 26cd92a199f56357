/*
 * Plays keyframe clips on a small tree of objects and reads the pose back from the transforms. The
 * fixture's play() loads a new scene with boss, arm and hand, so that a track path such as
 * "arm/hand" has something to find. Time then passes only through the world's clock, and the last
 * test samples keys directly without a world.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/ClipPlayer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct Clips : ::testing::Test {
    TestWorld tw;
    GameObject* obj = nullptr;
    ClipPlayer* player = nullptr;
    void play(std::shared_ptr<KeyframeClip> clip) {
        tw.loadScene([&](World& w) {
            obj = &w.createObject("boss");
            w.createObject("arm", obj).createChild("hand");
            player = &obj->addComponent<ClipPlayer>(std::move(clip));
        });
    }
    float x() const { return obj->transform().localPosition().x; }
};

TEST_F(Clips, PlaysWhileOnHoldsWhileOffAndCarriesOn) {
    auto clip = std::make_shared<KeyframeClip>("intro");
    clip->position(1, {10, 0, 0}).position(0, {0, 0, 0});  // out of order on purpose
    play(clip);
    tw.advance(0.5);
    EXPECT_NEAR(x(), 5, 0.1f);
    player->setEnabled(false);
    const float stopped = x();
    tw.advance(0.5);
    EXPECT_EQ(x(), stopped) << "held where it stopped";
    player->setEnabled(true);
    tw.advance(0.25);
    // Play goes on from 0.5 s to 0.75 s, which gives 7.5. Had the clip's time run on while the
    // player was off, it would be past the last key and x would be 10.
    EXPECT_NEAR(x(), 7.5f, 0.1f);
    tw.advance(1);
    EXPECT_NEAR(x(), 10, 1e-4f) << "holds the last key";
    EXPECT_TRUE(player->finished());
    // Switching off a whole object holds it too.
    player->rewind();
    // No frame has run since rewind(), so rewind() itself must put the first pose back.
    EXPECT_NEAR(x(), 0, 1e-4f);
    obj->setActive(false);
    tw.advance(0.5);
    obj->setActive(true);
    EXPECT_NEAR(player->time(), 0, 1e-6f);
}

TEST_F(Clips, LoopsRotationsAsAnglesAndChildTracks) {
    auto clip = std::make_shared<KeyframeClip>("spin", true);
    // The keys are blended as angles. As rotations, 0 and 360 degrees are the same, and a blend
    // between them would not turn at all.
    clip->rotation(0, {0, 0, 0}).rotation(2, {0, 360, 0});
    clip->scale(0, {1, 1, 1}, "arm/hand").scale(2, {3, 3, 3}, "arm/hand");
    clip->position(0, {0, 1, 0}, "missing");  // a path that is not there is left alone
    play(clip);
    tw.advance(0.5);
    EXPECT_NEAR(obj->transform().localEulerAngles().y, 90, 1.0f) << "a full turn over two seconds";
    tw.advance(0.5);
    EXPECT_NEAR(obj->transform().localEulerAngles().y, 180, 1.0f);
    // At 1 s of 2 the scale is halfway from 1 to 3.
    EXPECT_NEAR(obj->findChild("arm/hand")->transform().localScale().x, 2, 0.05f);
    tw.advance(1.5);  // 2.5 s: looped round to 0.5 s
    EXPECT_NEAR(player->time(), 0.5f, 0.05f);
    EXPECT_NEAR(obj->transform().localEulerAngles().y, 90, 1.5f);
    EXPECT_FALSE(player->finished());
}

TEST(KeyframeSampling, HoldsOutsideTheKeysAndIsLinearBetween) {
    std::vector<Vec3Key> keys = {{1, {0, 0, 0}}, {3, {4, -2, 8}}};
    EXPECT_EQ(KeyframeClip::sample(keys, 0), (Vec3{0, 0, 0}));
    // Time 2 is halfway between the keys at 1 and 3, so each part is half of the second key.
    // Halves are exact in floating point, which allows a plain comparison. No keys at all give the
    // zero vector.
    EXPECT_EQ(KeyframeClip::sample(keys, 2), (Vec3{2, -1, 4}));
    EXPECT_EQ(KeyframeClip::sample(keys, 9), (Vec3{4, -2, 8}));
    EXPECT_EQ(KeyframeClip::sample({}, 1), (Vec3{}));
}

}  // namespace
