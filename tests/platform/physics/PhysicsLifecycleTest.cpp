/*
 * Follows bodies and colliders through copying, destroying, scene reloads and changes of the
 * object tree. The tests compare the counts kept by PhysicsWorld with what the scene should hold,
 * then let time run to see that the remaining objects still move and rest correctly.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

TEST(PhysicsLifecycle, CopiesSimulateOnTheirOwnAndOutliveTheOriginal) {
    TestWorld tw;
    GameObject* original = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        original = &boxObject(w, "crate", {0, 3, 0});
        addBody(*original).setVelocity({0, 2, 0});
        // The lid has no body of its own and belongs to the crate's. Its centre is 0.6 above the
        // crate's, so with the crate at rest on 0.5 it has to end at 1.1.
        boxObject(w, "lid", {0, 3.6f, 0}, {1, 0.2f, 1}, original);
    });
    tw.step(6);
    GameObject& copy = tw.world().instantiate(*original, Vec3{5, 6, 0}, Quat::identity());
    EXPECT_FLOAT_EQ(copy.transform().position().y, 6.0f);
    PhysicsWorld& pw = physicsOf(tw.world());
    EXPECT_EQ(pw.bodyCount(), 2u);
    // The floor plus a box and a lid for both original and copy: 1 + 2 + 2. Destroying the
    // original takes two away and leaves 3.
    EXPECT_EQ(pw.colliderCount(), 5u);
    tw.step();
    tw.world().destroy(*original);
    tw.step();
    EXPECT_EQ(pw.bodyCount(), 1u);
    EXPECT_EQ(pw.colliderCount(), 3u);
    tw.advance(3.0);
    // The copy rests on its own box, its lid along with it.
    EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(copy.child(0).transform().position().y, 1.1f, 0.03f);
    EXPECT_NEAR(copy.transform().position().x, 5.0f, 0.02f);
}

TEST(PhysicsLifecycle, ASceneReloadStartsFromTheNewScene) {
    TestWorld tw;
    tw.loadScene([](World& w) {
        floorObject(w);
        // The middle crate has no gravity and hovers with its bottom at 0.5. The boxes stand 2
        // apart and do not touch one another, so two floor contacts are expected.
        for (int i = 0; i < 3; ++i) addBody(boxObject(w, "crate", {float(i) * 2, 1, 0})).setUseGravity(i != 1);
    });
    tw.advance(1.0);
    PhysicsWorld& pw = physicsOf(tw.world());
    ASSERT_EQ(pw.bodyCount(), 3u);
    ASSERT_EQ(pw.touchingPairCount(), 2u);
    tw.loadScene(1);
    EXPECT_EQ(pw.bodyCount(), 3u);
    EXPECT_EQ(pw.colliderCount(), 4u);
    // No step has run since the reload, so a pair counted here would be left over from the old
    // scene.
    EXPECT_EQ(pw.touchingPairCount(), 0u);
    tw.advance(1.0);
    EXPECT_EQ(pw.bulletObjectCount(), 4u);
    EXPECT_EQ(pw.touchingPairCount(), 2u);
}

TEST(PhysicsLifecycle, RemovingTheBodyLeavesItsCollidersStatic) {
    TestWorld tw;
    GameObject* crate = nullptr;
    tw.loadScene([&](World& w) {
        crate = &boxObject(w, "crate", {0, 3, 0});
        addBody(*crate);
    });
    tw.advance(0.2);
    float y = crate->transform().position().y;
    crate->removeComponent(*crate->getComponent<Rigidbody>());
    tw.advance(0.5);
    EXPECT_EQ(physicsOf(tw.world()).bodyCount(), 0u);
    EXPECT_FLOAT_EQ(crate->transform().position().y, y);
    ContactLog* log = nullptr;
    // The crate hangs in the air as a static box. The ball starts with its bottom 1.25 above the
    // crate's top and reaches it within the second.
    GameObject& ball = boxObject(tw.world(), "ball", {0, y + 2, 0}, {0.5f, 0.5f, 0.5f});
    addBody(ball);
    log = &ball.addComponent<ContactLog>();
    tw.advance(1.0);
    EXPECT_EQ(log->events, std::vector<std::string>{"hit+ crate"});
}

// The body a collider belongs to is kept between lookups: every change of the tree that moves it
// to another body, or to none, must show at the next lookup.
TEST(PhysicsLifecycle, TheAttachedBodyFollowsEveryChangeOfTheTree) {
    TestWorld tw;
    GameObject *cart = nullptr, *other = nullptr, *wheel = nullptr;
    tw.loadScene([&](World& w) {
        cart = &w.createObject("cart");
        other = &w.createObject("other");
        wheel = &boxObject(w, "wheel", {0, 3, 0}, {1, 1, 1}, cart);
    });
    Collider& c = *wheel->getComponent<Collider>();
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    Rigidbody& cartBody = addBody(*cart);
    EXPECT_EQ(c.attachedRigidbody(), &cartBody) << "a body added above";
    cartBody.setEnabled(false);
    EXPECT_EQ(c.attachedRigidbody(), nullptr) << "switched off";
    cartBody.setEnabled(true);
    Rigidbody& own = addBody(*wheel);
    EXPECT_EQ(c.attachedRigidbody(), &own) << "the nearest wins";
    tw.world().destroyImmediate(own);
    EXPECT_EQ(c.attachedRigidbody(), &cartBody) << "the nearer one gone";
    // Switching the whole branch off and on must lead back to the same body.
    cart->setActive(false);
    cart->setActive(true);
    EXPECT_EQ(c.attachedRigidbody(), &cartBody);
    wheel->setParent(other);
    EXPECT_EQ(c.attachedRigidbody(), nullptr) << "moved out from under it";
    Rigidbody& otherBody = addBody(*other);
    EXPECT_EQ(c.attachedRigidbody(), &otherBody);
    // The wheel is a child of this object by now and goes with it, so c must not be used from here
    // on. The cart's body is the one left.
    tw.world().destroyImmediate(*other);
    EXPECT_EQ(physicsOf(tw.world()).bodyCount(), 1u);
}

}  // namespace
