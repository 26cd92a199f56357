/*
 * Checks that pointer presses also reach objects in the 3D scene, by a ray from the camera to a
 * collider, when no UI control is hit first. The fixture puts the camera, a box with an event log
 * and an empty canvas into one world. Each test then feeds touches, steps frames and reads the
 * logged order of events.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::PointerLog;

namespace {

// A camera at the origin looking along +z at a 2 m box 10 m away: the screen centre shows it.
struct ColliderPointer : ::testing::Test {
    TestWorld tw;
    PointerLog* log = nullptr;
    GameObject* canvas = nullptr;
    void SetUp() override {
        tw.loadScene([this](World& w) {
            w.createObject("MainCamera").addComponent<Camera>();
            GameObject& cube = w.createObject("cube");
            cube.transform().setPosition({0, 0, 10});
            cube.addComponent<BoxCollider>().setSize({2, 2, 2});
            log = &cube.addComponent<PointerLog>();
            canvas = &ui_test::canvas(w);
        });
        tw.step();
    }
};

TEST_F(ColliderPointer, PressesWithNoControlHitReachTheColliderUnderThePointer) {
    tw.tap({540, 960});
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up", "click"}));
    log->events.clear();
    tw.tap({20, 20});
    EXPECT_TRUE(log->events.empty()) << "the ray misses the box";
}

TEST_F(ColliderPointer, DragsComeEveryHeldFrameAndTheUpComesWhereverReleased) {
    tw.world().input().touchBegan(0, {540, 960});
    tw.step();
    tw.step(3);  // held still
    tw.world().input().touchEnded(0, {20, 20});
    tw.step();
    // Five frames run: press, three held, release. The held ones give a drag each, and one of the
    // other two gives the fourth.
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "drag", "drag", "drag", "drag", "up"}))
        << "released off the box: no click";
}

TEST_F(ColliderPointer, AControlOverTheColliderTakesThePressInstead) {
    ui_test::box(*canvas, "cover", {540, 960}, {300, 300});
    tw.tap({540, 960});
    EXPECT_TRUE(log->events.empty());
    // The pick itself ignores the UI and still finds the cube; it is the press that gives way to
    // the control.
    EXPECT_EQ(UiSystem::of(tw.world()).pickCollider({540, 960}), tw.find("cube"));
}

}  // namespace
