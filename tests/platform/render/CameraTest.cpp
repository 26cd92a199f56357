/*
 * Checks the camera's conversions between world and screen, and which camera counts as the main
 * one. The fixture makes a portrait screen of 540 by 960 and one untagged camera, which the tests
 * pose as they need. Screen points carry x and y in pixels and the depth in world units in z, and
 * that depth is what lets a point be turned back into a world position. The last test adds further
 * cameras and switches them off one by one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct CameraMaths : ::testing::Test {
    TestWorld tw;
    Camera* cam = nullptr;
    void SetUp() override {
        tw.world().setScreenSize(540, 960);
        tw.loadScene([&](World& w) { cam = &w.createObject("cam").addComponent<Camera>(); });
    }
    void pose(Vec3 pos, Quat rot) {
        cam->transform().setPosition(pos);
        cam->transform().setRotation(rot);
    }
};

// The length of the cross product equals the distance only for a direction of unit length. The
// line runs on behind the origin too, so a small result does not show that the point is ahead.
float distanceToLine(const Ray& r, Vec3 p) { return cross(p - r.origin, r.direction).magnitude(); }

TEST_F(CameraMaths, WorldScreenRoundTripForSeveralPoses) {
    struct Case {
        Vec3 pos;
        Vec3 euler;
        bool ortho;
    };
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}, false},
        {{3, 8, -10}, {30, 20, 0}, false},
        {{-2, 5, 4}, {50, 200, 15}, false},  // rolled and facing back
        {{1, 2, -5}, {10, -30, 0}, true},
    };
    // The z part is the depth along the view axis. It is at least 1 here, so the points lie in
    // front of the camera in both kinds of projection.
    const Vec3 offsets[] = {{0, 0, 6}, {1.5f, -2, 9}, {-3, 2.5f, 14}, {0.2f, 0.1f, 1}};
    for (const Case& c : cases) {
        cam->setOrthographic(c.ortho);
        pose(c.pos, Quat::euler(c.euler));
        for (Vec3 off : offsets) {
            // Points in front of the camera, given in its own frame.
            Vec3 world = c.pos + cam->transform().rotation() * off;
            Vec3 s = cam->worldToScreenPoint(world);
            EXPECT_NEAR(s.z, off.z, 1e-3f);
            EXPECT_TRUE(approx(cam->screenToWorldPoint(s), world, 2e-3f))
                << "pose " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " ortho " << c.ortho;
            // Only x and y go in, without the depth, so the ray has to pass through the point
            // wherever along it the point lies.
            Ray r = cam->screenPointToRay({s.x, s.y});
            EXPECT_LT(distanceToLine(r, world), 2e-3f);
        }
    }
}

TEST_F(CameraMaths, ScreenIsPixelsWithYUpAndSquarePixels) {
    pose({0, 0, -10}, Quat::identity());
    Vec3 centre = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    // 60 degrees of vertical view: at 10 units the screen's half height is 10 * tan(30).
    const float pixelsPerUnit = 480.0f / (10 * std::tan(30 * kDeg2Rad));
    // Half the height at depth 10 is 5.774 units, shown on 480 pixels: 83.14 pixels per unit. The
    // same figure must hold sideways although the screen is narrower, or shapes would be
    // stretched.
    Vec3 right = cam->worldToScreenPoint({1, 0, 0});
    Vec3 up = cam->worldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(right.x - 270, pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(up.y - 480, pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(right.y, 480, 1e-3f);
    EXPECT_LT(cam->worldToScreenPoint({0, 0, -20}).z, 0) << "behind the camera";

    // At 90 degrees half the height at depth 10 is 10 * tan(45) = 10, so a point at y = 10 lands
    // on the top edge.
    cam->setFieldOfView(90);
    EXPECT_NEAR(cam->worldToScreenPoint({0, 10, 0}).y, 960, 1e-2f);
    // The screen size comes from the world.
    tw.world().setScreenSize(1000, 1000);
    // On a square screen the half width is 10 units as well, so x = 10 lands on the right edge. No
    // call tells the camera about the new size.
    EXPECT_NEAR(cam->worldToScreenPoint({10, 0, 0}).x, 1000, 1e-2f);
}

TEST_F(CameraMaths, RayThroughScreenCentreHitsTheLookedAtPoint) {
    const Vec3 target{1, 0, 2};
    const Vec3 eye{4, 10, -6};
    pose(eye, Quat::lookRotation(target - eye));
    Ray r = cam->screenPointToRay({270, 480});
    EXPECT_TRUE(approx(r.direction, (target - eye).normalized(), 1e-4f));
    EXPECT_LT(distanceToLine(r, target), 1e-3f);
    EXPECT_GT(dot(target - r.origin, r.direction), 0) << "the target is ahead";
    // A point dropped at the target's depth under the centre is the target itself.
    EXPECT_TRUE(approx(cam->screenToWorldPoint({270, 480, (target - eye).magnitude()}), target, 1e-3f));
    // Ray origins sit on the near plane.
    EXPECT_NEAR(dot(r.origin - eye, cam->transform().forward()), cam->nearClip(), 1e-4f);
}

TEST_F(CameraMaths, MainIsTheFirstLiveTaggedCameraElseTheFirstLiveOne) {
    Camera* a = cam;
    Camera* second = &tw.world().createObject("second").addComponent<Camera>();
    GameObject& taggedObj = tw.world().createObject("main");
    taggedObj.setTag("MainCamera");
    Camera* b = &taggedObj.addComponent<Camera>();
    EXPECT_EQ(Camera::main(), b);
    // A disabled component and an inactive object must each take the tagged camera out of the
    // choice, and it must win again once restored, though it was created last.
    b->setEnabled(false);
    EXPECT_EQ(Camera::main(), a);
    b->setEnabled(true);
    taggedObj.setActive(false);
    EXPECT_EQ(Camera::main(), a);
    taggedObj.setActive(true);
    EXPECT_EQ(Camera::main(), b);
    // The answer must change without a frame in between. From here on b points to a destroyed
    // component and must not be used.
    tw.world().destroyImmediate(taggedObj);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Loading an empty scene removes the remaining cameras, cam included, so there is nothing left
    // to choose.
    tw.loadScene([](World&) {});
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
