/*
 * Runs small scenes through the physics step and compares the contacts reported to both sides with
 * exact lists or counts of strings. A test builds its scene inside loadScene, keeps raw pointers
 * to the components made there, lets time run with advance or step, then reads what the logs wrote
 * down. Logs are not cleared between phases, so a later expectation repeats the earlier entries
 * and shows that nothing was reported twice.
 */
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/tween/Tween.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

using Events = std::vector<std::string>;

// A unit box centred at y = 1 has its bottom 0.5 above the floor. With gravity near 9.81 that drop
// ends at about 3.1 units per second, so the bound of 2 on the relative velocity leaves some room.
TEST(Contacts, LandingAndLiftingOffReachBothSidesOnce) {
    TestWorld tw;
    ContactLog *crate = nullptr, *ground = nullptr;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        ground = &floorObject(w).addComponent<ContactLog>();
        GameObject& g = boxObject(w, "crate", {0, 1, 0});
        rb = &addBody(g);
        crate = &g.addComponent<ContactLog>();
    });
    tw.advance(1.5);  // falls half a unit and rests
    EXPECT_EQ(crate->events, Events{"hit+ floor"});
    EXPECT_EQ(ground->events, Events{"hit+ crate"});
    // The landing is reported with the speed of the impact and a normal facing the receiver.
    ASSERT_EQ(crate->collisions.size(), 1u);
    const Collision& hit = crate->collisions[0];
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_GT(hit.relativeVelocity.y, 2.0f);  // the floor comes up at the crate
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& cp : hit.contacts) {
        EXPECT_NEAR(cp.normal.y, 1, 1e-3f);
        EXPECT_NEAR(cp.point.y, 0, 0.05f);
    }
    ASSERT_EQ(ground->collisions.size(), 1u);
    EXPECT_EQ(ground->collisions[0].rigidbody.get(), rb);
    // The same contact seen from the floor: normal and relative velocity change sign, since both
    // are given from the receiver's point of view.
    EXPECT_NEAR(ground->collisions[0].contacts.at(0).normal.y, -1, 1e-3f);
    EXPECT_LT(ground->collisions[0].relativeVelocity.y, -2.0f);

    // Lifts the crate's bottom to 4.5. Three steps are enough to report the exit and far too few
    // to land again, which would add a second hit+.
    rb->transform().setPosition({0, 5, 0});
    tw.step(3);
    EXPECT_EQ(crate->events, (Events{"hit+ floor", "hit- floor"}));
    EXPECT_EQ(ground->events, (Events{"hit+ crate", "hit- crate"}));
    // ContactLog stores exits in collisions too, so back() is the exit, which comes without
    // contact points.
    EXPECT_TRUE(crate->collisions.back().contacts.empty());
}

TEST(Contacts, FallingThroughATriggerEntersAndExitsOnce) {
    TestWorld tw;
    ContactLog *crate = nullptr, *zone = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        // The zone spans y 2.5 to 3.5. The crate's top passes 2.5 while its bottom is still at 2,
        // so the trigger's exit has to come before the floor's hit.
        GameObject& t = boxObject(w, "zone", {0, 3, 0}, {2, 1, 2});
        t.getComponent<BoxCollider>()->setIsTrigger(true);
        zone = &t.addComponent<ContactLog>();
        GameObject& g = boxObject(w, "crate", {0, 6, 0}, {0.5f, 0.5f, 0.5f});
        addBody(g);
        crate = &g.addComponent<ContactLog>();
    });
    tw.advance(2.0);
    EXPECT_EQ(crate->events, (Events{"trigger+ zone", "trigger- zone", "hit+ floor"}));
    EXPECT_EQ(zone->events, (Events{"trigger+ crate", "trigger- crate"}));
}

TEST(Contacts, ContactsOfAChildColliderReachItsObjectAndTheBodysObject) {
    TestWorld tw;
    ContactLog *character = nullptr, *foot = nullptr;
    Rigidbody* rb = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        GameObject& c = w.createObject("character");
        c.transform().setPosition({0, 3, 0});
        // The character has a body but no collider of its own; the foot's box holds it up. The
        // contact must reach both the collider's object and the body's object.
        rb = &addBody(c);
        rb->setConstraints(Rigidbody::FreezeRotation);
        character = &c.addComponent<ContactLog>();
        // The foot is placed at y = 2 in the world, one unit below the character at 3. At rest its
        // centre is at 0.25, which puts the body at 1.25.
        GameObject& f = boxObject(w, "foot", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, &c);
        foot = &f.addComponent<ContactLog>();
    });
    tw.advance(2.0);
    EXPECT_EQ(character->events, Events{"hit+ floor"});
    EXPECT_EQ(foot->events, Events{"hit+ floor"});
    // The body stands on its child's box: the foot's bottom on the floor, one unit below it.
    EXPECT_NEAR(rb->transform().position().y, 1.25f, 0.02f);
}

TEST(Contacts, ABodysOwnTriggerRidesAlongAndNeverTouchesItsBody) {
    TestWorld tw;
    ContactLog *character = nullptr, *sensor = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        GameObject& zone = boxObject(w, "zone", {0, 2, 0}, {3, 0.5f, 3});
        zone.getComponent<BoxCollider>()->setIsTrigger(true);
        GameObject& c = boxObject(w, "character", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
        addBody(c).setConstraints(Rigidbody::FreezeRotation);
        character = &c.addComponent<ContactLog>();
        // Centred on the character but twice its size. At rest, with the centre at 0.25, it spans
        // y -0.25 to 0.75, so it reaches into the floor and is clear of the zone, whose underside
        // is at 1.75.
        GameObject& s = boxObject(w, "sensor", {0, 5, 0}, {1, 1, 1}, &c);
        s.getComponent<BoxCollider>()->setIsTrigger(true);
        sensor = &s.addComponent<ContactLog>();
    });
    tw.advance(2.0);
    // The character hears its box and its sensor: two passes through the zone, then the floor;
    // the sensor's touch of the floor is a trigger contact too.
    EXPECT_EQ(character->count("trigger+ zone"), 2);
    EXPECT_EQ(character->count("trigger- zone"), 2);
    EXPECT_EQ(character->count("hit+ floor"), 1);
    EXPECT_EQ(sensor->count("trigger+ zone"), 1);
    EXPECT_EQ(sensor->count("trigger+ floor"), 1);
    EXPECT_EQ(character->count("trigger+ sensor") + character->count("trigger+ character"), 0);
    EXPECT_EQ(sensor->count("trigger+ character"), 0);
}

struct PairCase {
    const char* name;
    int mover;             // 0 static, 1 kinematic, 2 dynamic (without gravity)
    bool triggerB;         // the static collider it overlaps is a trigger
    const char* expected;  // what the mover hears, "" for nothing
};

class ReportedPairs : public ::testing::TestWithParam<PairCase> {};

// Two unit boxes 0.8 apart along x overlap by 0.2 from the start, so the pair must be found
// without any approach. There is no floor to add other contacts.
TEST_P(ReportedPairs, APairIsReportedWhenABodyTakesPart) {
    const PairCase& pc = GetParam();
    TestWorld tw;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        GameObject& b = boxObject(w, "still", {0, 0, 0});
        b.getComponent<BoxCollider>()->setIsTrigger(pc.triggerB);
        GameObject& a = boxObject(w, "mover", {0.8f, 0, 0});
        if (pc.mover > 0) {
            Rigidbody& rb = addBody(a);
            rb.setIsKinematic(pc.mover == 1);
            rb.setUseGravity(false);
        }
        log = &a.addComponent<ContactLog>();
    });
    tw.step(10);
    Events expected;
    // An empty text means no report, so the list stays empty; pushing it would demand one entry
    // holding an empty string.
    if (*pc.expected) expected.push_back(pc.expected);
    EXPECT_EQ(log->events, expected);
}

// A dynamic mover reports both kinds, a kinematic one the trigger but not the static solid, and
// one without a body nothing. The name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ReportedPairs,
                         ::testing::Values(PairCase{"DynamicOnSolid", 2, false, "hit+ still"},
                                           PairCase{"DynamicInTrigger", 2, true, "trigger+ still"},
                                           PairCase{"KinematicInTrigger", 1, true, "trigger+ still"},
                                           PairCase{"KinematicOnSolid", 1, false, ""},
                                           PairCase{"StaticInTrigger", 0, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A character-sized box hops from the floor onto a cube that has a trigger on its top face.
TEST(Contacts, HoppingOntoACubeEntersItsTopTriggerExactlyOnce) {
    TestWorld tw;
    ContactLog *character = nullptr, *top = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        GameObject& cube = boxObject(w, "cube", {0, 0.5f, 0});
        // The trigger fills y 1 to 1.1, right on the cube's top. A character standing there has
        // its bottom at 1, so it stays inside the trigger and no exit may follow the landing.
        GameObject& t = boxObject(w, "top", {0, 1.05f, 0}, {0.9f, 0.1f, 0.9f}, &cube);
        t.getComponent<BoxCollider>()->setIsTrigger(true);
        top = &t.addComponent<ContactLog>();
        GameObject& c = boxObject(w, "character", {-1.5f, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        addBody(c).setConstraints(Rigidbody::FreezeRotation);
        character = &c.addComponent<ContactLog>();
    });
    tw.advance(0.5);
    TweenHandle hop = Tween::jump(character->gameObject(), {0, 1.25f, 0}, 1.5f, 1, 0.12f);
    tw.advance(2.0);
    EXPECT_FALSE(hop.active());
    EXPECT_EQ(character->count("trigger+ top"), 1);
    EXPECT_EQ(character->count("trigger- top"), 0);
    EXPECT_EQ(top->events, Events{"trigger+ character"});
    EXPECT_EQ(character->count("hit+ cube"), 1);
    EXPECT_NEAR(character->transform().position().y, 1.25f, 0.02f);
}

TEST(Contacts, HoppingOffABridgeEndsItsContactOnce) {
    TestWorld tw;
    ContactLog *bridge = nullptr, *character = nullptr;
    tw.loadScene([&](World& w) {
        // The three tops are level: -0.5 + 0.5 for the ends and -0.1 + 0.1 for the bridge, both 0.
        // They meet at x = -0.5 and 0.5, and at its stops the character's sides keep 0.25 away
        // from those edges.
        boxObject(w, "start", {-1, -0.5f, 0});
        bridge = &boxObject(w, "bridge", {0, -0.1f, 0}, {1, 0.2f, 1}).addComponent<ContactLog>();
        boxObject(w, "end", {1, -0.5f, 0});
        GameObject& c = boxObject(w, "character", {-1, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        addBody(c).setConstraints(Rigidbody::FreezeRotation);
        character = &c.addComponent<ContactLog>();
    });
    tw.advance(0.5);
    Tween::jump(character->gameObject(), {0, 0.25f, 0}, 0.5f, 1, 0.12f);
    tw.advance(1.0);  // standing on the bridge does not end the contact
    EXPECT_EQ(bridge->events, Events{"hit+ character"});
    Tween::jump(character->gameObject(), {1, 0.25f, 0}, 0.5f, 1, 0.12f);
    tw.advance(1.0);
    EXPECT_EQ(bridge->events, (Events{"hit+ character", "hit- character"}));
    EXPECT_EQ(character->count("hit- bridge"), 1);
    EXPECT_EQ(character->count("hit+ end"), 1);
}

TEST(Contacts, ADisabledColliderOrHiddenObjectLeavesTheWorldWithoutExitReports) {
    TestWorld tw;
    GameObject *ground = nullptr, *crate = nullptr;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        ground = &boxObject(w, "ground", {0, -0.5f, 0}, {4, 1, 4});
        // Its top is at -10, so a crate that falls through the ground rests at -9.5.
        boxObject(w, "below", {0, -10.5f, 0}, {4, 1, 4});
        crate = &boxObject(w, "crate", {0, 0.5f, 0});
        addBody(*crate);
        log = &crate->addComponent<ContactLog>();
    });
    PhysicsWorld& pw = physicsOf(tw.world());
    tw.advance(0.5);
    ASSERT_EQ(log->events, Events{"hit+ ground"});
    size_t objects = pw.bulletObjectCount();
    ground->getComponent<BoxCollider>()->setEnabled(false);
    // The count drops at once, with no step in between.
    EXPECT_EQ(pw.bulletObjectCount(), objects - 1);
    tw.advance(2.0);
    EXPECT_LT(crate->transform().position().y, -9.0f);  // fell through to the lower floor
    // No hit- ground stands between the two: a contact that ends because its collider was switched
    // off is dropped without a report.
    EXPECT_EQ(log->events, (Events{"hit+ ground", "hit+ below"}));

    // Hidden, the crate's body and collider are gone; shown again it goes on from where it is.
    crate->setActive(false);
    EXPECT_EQ(pw.bodyCount(), 0u);
    EXPECT_EQ(pw.touchingPairCount(), 0u);
    // Written while the crate has no body in the physics world, so it must still be at 3 half a
    // second later, and the fall starts from there once it is shown.
    crate->transform().setPosition({0, 3, 0});
    ground->getComponent<BoxCollider>()->setEnabled(true);
    tw.advance(0.5);
    EXPECT_FLOAT_EQ(crate->transform().position().y, 3.0f);
    crate->setActive(true);
    tw.advance(2.0);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    // The ground is hit a second time because the old pair was forgotten; hiding the crate on the
    // lower floor wrote no exit either.
    EXPECT_EQ(log->events, (Events{"hit+ ground", "hit+ below", "hit+ ground"}));
}

TEST(Contacts, ASwitchedOffTriggerIsEnteredAgainWhenSwitchedBackOn) {
    // The falling die: its trigger is switched off once passed and armed again later.
    TestWorld tw;
    BoxCollider* trigger = nullptr;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        // The die spans y 0 to 1 and the character, resting at 0.25, lies wholly inside it. What
        // the log gains after the first enter therefore comes from the switching alone.
        GameObject& die = boxObject(w, "die", {0, 0.5f, 0}, {1, 1, 1});
        trigger = die.getComponent<BoxCollider>();
        trigger->setIsTrigger(true);
        GameObject& c = boxObject(w, "character", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
        addBody(c);
        log = &c.addComponent<ContactLog>();
    });
    tw.advance(0.5);
    EXPECT_EQ(log->count("trigger+ die"), 1);
    trigger->setEnabled(false);
    tw.advance(0.5);
    trigger->setEnabled(true);
    tw.advance(0.5);
    // Switching back on counts as a fresh overlap, so enters and exits do not balance here: two of
    // one, none of the other.
    EXPECT_EQ(log->count("trigger+ die"), 2);
    EXPECT_EQ(log->count("trigger- die"), 0);
}

TEST(Contacts, TurningASolidIntoATriggerAtRunTimeLetsTheBodyThrough) {
    TestWorld tw;
    BoxCollider* plate = nullptr;
    Rigidbody* rb = nullptr;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        // The tops are at 0 for the plate and -5 for the pit, so the unit crate rests at 0.5 and,
        // once let through, at -4.5.
        plate = boxObject(w, "plate", {0, -0.1f, 0}, {2, 0.2f, 2}).getComponent<BoxCollider>();
        boxObject(w, "pit", {0, -5.5f, 0}, {4, 1, 4});
        GameObject& c = boxObject(w, "crate", {0, 0.5f, 0});
        rb = &addBody(c);
        log = &c.addComponent<ContactLog>();
    });
    tw.advance(0.5);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
    plate->setIsTrigger(true);
    tw.advance(2.0);
    EXPECT_NEAR(rb->transform().position().y, -4.5f, 0.02f);
    // The solid contact ends without a hit- when the plate becomes a trigger. The pair then starts
    // anew as a trigger pair, which does get its exit as the crate falls clear.
    EXPECT_EQ(log->events, (Events{"hit+ plate", "trigger+ plate", "trigger- plate", "hit+ pit"}));
    plate->setIsTrigger(false);
    rb->transform().setPosition({0, 2, 0});
    tw.advance(1.5);
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
}

// Takes every pick-up it passes through out of the scene at once.
class Collector : public Behaviour<Collector> {
public:
    std::vector<std::string> taken;
    void onTriggerEnter(Collider& other) override {
        // The name has to be copied out first, since the destroy that follows removes the object
        // and its collider.
        taken.push_back(other.gameObject().name());
        other.gameObject().world()->destroyImmediate(other.gameObject());
    }
};

TEST(Contacts, HandlersMayDestroyWhatTheyTouch) {
    TestWorld tw;
    Collector* collector = nullptr;
    ContactLog* log = nullptr;
    tw.loadScene([&](World& w) {
        floorObject(w);
        // The coins share one place, so the character enters them in the same step. After a
        // handler has destroyed one, the reports for the others still have to go out.
        for (const char* name : {"coin1", "coin2", "coin3"}) {
            GameObject& coin = boxObject(w, name, {0, 1, 0}, {0.3f, 0.3f, 0.3f});
            coin.getComponent<BoxCollider>()->setIsTrigger(true);
            coin.addComponent<ContactLog>();
        }
        GameObject& c = boxObject(w, "character", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
        addBody(c);
        collector = &c.addComponent<Collector>();
        log = &c.addComponent<ContactLog>();
    });
    tw.advance(1.5);
    std::sort(collector->taken.begin(), collector->taken.end());  // all three in one step
    EXPECT_EQ(collector->taken, (std::vector<std::string>{"coin1", "coin2", "coin3"}));
    EXPECT_EQ(tw.find("coin1"), nullptr);
    EXPECT_EQ(log->count("hit+ floor"), 1);
    // What remains is the floor and the character.
    EXPECT_EQ(physicsOf(tw.world()).colliderCount(), 2u);
}

}  // namespace
