// The character's obstacle contacts with the real contact rules: what each tag sets off on the
// touched obstacle, and when the character is carried, centred, set free or moved.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/PlayerObstacleContacts.h"
#include "campaign/obstacles/LevelActivatorSpikesScript.h"
#include "campaign/obstacles/LevelBreakableGroundScript.h"
#include "campaign/obstacles/LevelBridgeScript.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelFallingDiceScript.h"
#include "campaign/obstacles/LevelLiftMultiplePosScript.h"
#include "campaign/obstacles/LevelLiftScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/LevelOutOffGroundScript.h"
#include "campaign/obstacles/LevelTeleportScript.h"
#include "campaign/obstacles/LevelTimerGroundClockHandScript.h"
#include "campaign/obstacles/LevelTimerGroundScript.h"
#include "campaign/obstacles/LevelWheelScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/JumpBoosterScript.h"
#include "player/PlayerTestScene.h"

namespace {

using engine::Vec3;

// The tests call the character's contact handlers directly with a collider, so no test has to wait
// for the physics to find a touch. The rules then act on real obstacle scripts, and the world is
// stepped only for what takes time: starts, tweens, delays and centring. The character begins at x
// 0.3 and z 0.2, off the obstacles' centres, so that being centred can be told from being left
// alone.
class ObstacleContacts : public player_test::PlayerScene {
protected:
    engine::GameObject* character = nullptr;
    PlayerInteraction* pi = nullptr;
    PlayerLevelMovement* pLM = nullptr;

    // The base scene has to exist before the character is spawned into it, and levelGame is set
    // before the spawn. The final check is fatal, and a fatal failure in SetUp keeps the test body
    // from running with a missing movement component.
    void SetUp() override {
        PlayerScene::SetUp();
        gm->levelGame = true;
        character = &spawn({0.3f, 5, 0.2f}, false, true);
        character->addComponent<PlayerObstacleContacts>();
        pi = &interaction(*character);
        pLM = character->getComponent<PlayerLevelMovement>();
        ASSERT_TRUE(pi->pLM);
    }

    // The tag doubles as the object's name, and the position is in world space even under a
    // parent. The box is solid; tests that need a trigger switch it themselves. Scripts are left
    // to the test, because one tag can stand for several kinds of obstacle.
    engine::GameObject& obstacle(const char* tag, Vec3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject& g = world().createObject(tag, parent);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<engine::BoxCollider>();
        return g;
    }
    // The collider is the one field filled in here, so what a landing sets off has to be found
    // from the touched collider and its object.
    void land(engine::GameObject& g) {
        engine::Collision c;
        c.collider = engine::Ref<engine::Collider>(g.getComponent<engine::Collider>());
        pi->onCollisionEnter(c);
    }
    void leave(engine::GameObject& g) {
        engine::Collision c;
        c.collider = engine::Ref<engine::Collider>(g.getComponent<engine::Collider>());
        pi->onCollisionExit(c);
    }
    // The collider is dereferenced without a check, so the object must have one; obstacle() sees
    // to that.
    void pass(engine::GameObject& g) { pi->onTriggerEnter(*g.getComponent<engine::Collider>()); }
    Vec3 at() const { return character->transform().position(); }
};

// The first three flags of a row choose the scripts on the obstacle, the last three say what the
// landing must do. In all rows the character is carried. The tag and the scripts together decide
// about the centring.
TEST_F(ObstacleContacts, LiftLandingsActivateTheRightLiftCentreOnlyWhereTheyShouldAndCarry) {
    struct Case {
        const char* name;
        const char* tag;
        bool lift, stops, platform;
        bool liftActive, stopsActive, centred;
    };
    // A two-stop lift does not centre the character, while a many-stop lift or a moving platform
    // under the same tag does. The tag LiftNoPosHelp still activates and carries but leaves x and
    // z at 0.3 and 0.2.
    const Case cases[] = {
        {"two-stop lift", "Lift", true, false, false, true, false, false},
        {"many-stop lift", "Lift", false, true, false, false, true, true},
        {"moving platform with stops", "Lift", false, true, true, false, false, true},
        {"moving platform", "Lift", false, false, true, false, false, true},
        {"no position help", "LiftNoPosHelp", false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->setParent(nullptr, true);
        character->transform().setPosition({0.3f, 5, 0.2f});
        engine::GameObject& o = obstacle(c.tag, {2, 4.5f, 3});
        auto* lift = c.lift ? &o.addComponent<LevelLiftScript>() : nullptr;
        auto* stops = c.stops ? &o.addComponent<LevelLiftMultiplePosScript>() : nullptr;
        // The platform is switched off so that it cannot travel with the character on it and shift
        // the x and z checked below.
        if (c.platform) o.addComponent<LevelMovingPlatformScript>().setEnabled(false);
        tw.step();
        // Cleared after the start, so that a set flag further down can only come from the landing.
        if (stops) stops->isLiftActive = false;
        land(o);
        EXPECT_EQ(character->parent(), &o) << "carried";
        if (lift) {
            EXPECT_EQ(lift->isLiftActive, c.liftActive);
        }
        if (stops) {
            EXPECT_EQ(stops->isLiftActive, c.stopsActive);
        }
        // The lifts are halted before any frame runs. Otherwise they would carry the character off
        // while its centring is being checked.
        if (stops) stops->isLiftActive = false;
        if (lift) lift->isLiftActive = false;
        tw.step(2);
        if (c.centred) {
            EXPECT_NEAR(at().x, 2, 1e-3f);
            EXPECT_NEAR(at().z, 3, 1e-3f);
        } else {
            EXPECT_NEAR(at().x, 0.3f, 1e-3f);
            EXPECT_NEAR(at().z, 0.2f, 1e-3f);
        }
        EXPECT_NEAR(at().y, 5, 1e-3f) << "at its own height";
        // The character is detached first because destroying an object takes its children along,
        // and the next row needs the same character. The obstacle goes at once, so it cannot be in
        // the way of the next row.
        character->setParent(nullptr, true);
        world().destroyImmediate(o);
    }
}

// What counts is the parent: while the character still hangs on the obstacle, a new contact with
// it is the old ride going on. The same call to land() is made with the parent kept and then with
// it removed, and only the second one activates the lift.
TEST_F(ObstacleContacts, AContactFoundAgainWithWhatCarriesTheCharacterIsNoLanding) {
    engine::GameObject& o = obstacle("Lift", {0, 4.5f, 0});
    auto& lift = o.addComponent<LevelLiftScript>();
    lift.endPosition = {0, 4.5f, 1};
    lift.speed = 10;
    tw.step();
    land(o);
    // The trip is 1 unit at speed 10, so it is over after 0.1 s and the flag has been cleared by
    // the lift itself.
    tw.advance(0.3);
    ASSERT_FALSE(lift.isLiftActive) << "arrived";
    // Leaving does not detach the character, which is what lets the next contact be recognised as
    // the same ride.
    leave(o);
    land(o);  // the physics lost the contact for a step and found it again
    EXPECT_FALSE(lift.isLiftActive) << "not sent back";
    character->setParent(nullptr, true);
    land(o);
    EXPECT_TRUE(lift.isLiftActive) << "a real landing sends it back";
}

// The scripts sit on the hub while the tag and the collider are on its spoke, so the landing has
// to look upwards from the touched part to find them.
TEST_F(ObstacleContacts, LandingsOnAWheelTurnItBackAndForthAndAFakeWheelAlwaysOneWay) {
    engine::GameObject& hub = world().createObject("hub");
    auto& wheel = hub.addComponent<LevelWheelScript>();
    wheel.rotatingAmount = 90;
    wheel.rotationTime = 0.1f;
    engine::GameObject& spoke = obstacle("Wheel", {1, 0, 0}, &hub);
    tw.step();
    land(spoke);
    EXPECT_EQ(character->parent(), &spoke) << "the touched part carries it";
    EXPECT_EQ(wheel.startRotation, -90) << "a cleared flag turns the minus way first";
    EXPECT_TRUE(wheel.rotatePlus90);
    // The parent is removed before each further landing; with the spoke still carrying the
    // character, the contact would not count as one.
    character->setParent(nullptr, true);
    land(spoke);
    // The two landings add up to nothing: from 0 to -90 with the flag cleared, then back to 0 with
    // it set. The flag flips each time.
    EXPECT_EQ(wheel.startRotation, 0) << "and the next landing turns it back";
    EXPECT_FALSE(wheel.rotatePlus90);

    // A fake wheel above the touched part wins over a wheel; its flag never changes.
    auto& fake = hub.addComponent<LevelFakeWheelScript>();
    // With the flag set the fake wheel turns the plus way, to 90. As the flag stays set, a later
    // landing has no reason to turn it back.
    fake.rotatePlus90 = true;
    fake.rotationTime = 0.1f;
    character->setParent(nullptr, true);
    land(spoke);
    EXPECT_EQ(fake.counter, 1);
    EXPECT_EQ(fake.startRotation, 90);
    EXPECT_TRUE(fake.rotatePlus90);
    EXPECT_EQ(wheel.startRotation, 0) << "the wheel is left alone";
}

// The ground starts disabled and the landing enables it; the reset trigger disables it, detaches
// the character and centres it. No frame runs between landing and reset, so the ground has not
// travelled and the final position comes from the trigger alone.
TEST_F(ObstacleContacts, AMovingGroundCarriesTheCharacterUntilTheResetTriggerStopsItAndSetsItDown) {
    engine::GameObject& ground = obstacle("StayParent", {0, 4.5f, 0});
    auto& mover = ground.addComponent<LevelMovingGroundStayParentScript>();
    mover.positions = {{0, 4.5f, 0}, {0, 4.5f, 5}};
    mover.speed = 1;
    mover.setEnabled(false);
    // The fractions in 1.2 and 2.7 show that the character takes the trigger's own x and z, not
    // the nearest whole numbers. Its height stays 5, although the trigger is at 4.5.
    engine::GameObject& reset = obstacle("StayParentReset", {1.2f, 4.5f, 2.7f});
    reset.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    tw.step();
    land(ground);
    EXPECT_EQ(character->parent(), &ground);
    EXPECT_TRUE(pLM->isParentJumpingTrue) << "its keys slide now";
    EXPECT_TRUE(mover.enabled()) << "the ground sets off";

    pass(reset);
    EXPECT_FALSE(mover.enabled()) << "and stops where it is";
    EXPECT_EQ(character->parent(), nullptr);
    EXPECT_FALSE(pLM->isParentJumpingTrue);
    tw.step(2);
    EXPECT_NEAR(at().x, 1.2f, 1e-3f) << "snapped onto the trigger's cell";
    EXPECT_NEAR(at().z, 2.7f, 1e-3f);
    EXPECT_NEAR(at().y, 5, 1e-3f);

    // Without a parent the reset still clears the riding flag and snaps.
    pLM->isParentJumpingTrue = true;
    // The trigger is moved so that this second snap has a new target; at the old place the
    // character would already be standing on it.
    reset.transform().setPosition({-2, 4.5f, 1});
    pass(reset);
    EXPECT_FALSE(pLM->isParentJumpingTrue);
    tw.step(2);
    EXPECT_NEAR(at().x, -2, 1e-3f);
    EXPECT_NEAR(at().z, 1, 1e-3f);
}

// The arrival point is an absolute position, so it does not matter where the character is when the
// delay ends. The two waits, 0.1 s and 0.14 s in all, lie on either side of the 0.12 s.
TEST_F(ObstacleContacts, ATeleportMovesTheCharacterAfterItsDelayWhereverItIs) {
    engine::GameObject& pad = obstacle("Teleport", {0, 4.5f, 0});
    pad.addComponent<LevelTeleportScript>().endPosition = {6, 5, 9};
    tw.step();
    land(pad);
    EXPECT_EQ(character->parent(), nullptr) << "not carried";
    character->transform().setPosition({1, 5, 1});  // it may have moved on meanwhile
    tw.advance(0.1);
    EXPECT_NEAR(at().x, 1, 1e-3f) << "not before 0.12 s";
    tw.advance(0.04);
    EXPECT_NEAR(at().x, 6, 1e-3f);
    EXPECT_NEAR(at().z, 9, 1e-3f);
}

// A hop and a teleport both set the character's position, and the hop is begun while the teleport
// is pending. The teleport has to win for good, not just for the frame in which it happens.
TEST_F(ObstacleContacts, AHopBegunOnATeleportEndsAtTheArrivalPoint) {
    engine::GameObject& pad = obstacle("Teleport", {0, 4.5f, 0});
    pad.addComponent<LevelTeleportScript>().endPosition = {6, 5, 9};
    tw.step();
    land(pad);
    pLM->JumpRight();  // at once, before the teleport's delay is over
    tw.advance(0.14);
    EXPECT_NEAR(at().x, 6, 1e-3f);
    // Long enough for what is left of the hop to run out; if it were still at work, it would pull
    // x away from 6.
    tw.advance(0.6);
    EXPECT_NEAR(at().x, 6, 1e-3f) << "the hop does not carry it back";
    EXPECT_NEAR(at().z, 9, 1e-3f);
}

// Both obstacles have the tag Bridge, and the script on each decides what a landing or a departure
// does. The bridge moves once; the plate comes out and, once left, returns after its wait.
TEST_F(ObstacleContacts, BridgesMoveOnceAndPlatesGoOutOnLandingAndBackAfterTheCharacterLeaves) {
    engine::GameObject& bridge = obstacle("Bridge", {0, 0, 0});
    auto& b = bridge.addComponent<LevelBridgeScript>();
    b.localEndPosition = {0, 0, 1};
    b.moveTime = 0.1f;
    world().createObject("deck", &bridge);
    engine::GameObject& plate = obstacle("Bridge", {3, 0, 0});
    auto& p = plate.addComponent<LevelButtonActiveMovingScript>();
    p.localEndPosition = {0, 1, 0};
    p.moveTimeTowardsPlayer = 0.1f;
    p.worldStartPosition = {3, 0, 0};
    p.moveTimeBackToStart = 10;
    p.waitTillMoveTime = 0.2f;
    engine::GameObject& slab = world().createObject("slab", &plate);
    tw.step();

    land(bridge);
    EXPECT_TRUE(b.childMoved);
    EXPECT_EQ(character->parent(), nullptr) << "not carried";
    land(plate);
    tw.advance(0.15);
    EXPECT_NEAR(slab.transform().position().y, 1, 1e-3f);
    // The plate is still out at this point, so both calls meet obstacles that have already moved,
    // and only the second may schedule a return.
    leave(bridge);  // leaving a bridge that is no plate does nothing
    leave(plate);
    EXPECT_TRUE(p.isInvoking("MoveChildToStartPosition"));
    // The return needs the wait of 0.2 s and then 1 unit at 10 units a second, 0.3 s together, so
    // 0.4 s covers it.
    tw.advance(0.4);
    EXPECT_NEAR(slab.transform().position().y, 0, 1e-3f);
}

// The throw starts from the pad's position and not from the character's: x goes from 0.3 to 2, and
// z ends at 1 + 3 = 4.
TEST_F(ObstacleContacts, ABoosterThrowsTheCharacterFromThePadAndASnapHelperCentresIt) {
    engine::GameObject& pad = obstacle("JumpBooster", {2, 4.5f, 1});
    auto& j = pad.addComponent<JumpBoosterScript>();
    j.jumpDirection = 1;
    j.numberOfFields = 3;
    j.jumpSpeed = 0.4f;
    tw.step();
    land(pad);
    EXPECT_TRUE(pLM->isJumpBoosting);
    EXPECT_EQ(character->parent(), nullptr);
    tw.advance(0.45);
    EXPECT_NEAR(at().x, 2, 1e-3f) << "from the pad's x";
    EXPECT_NEAR(at().z, 4, 1e-3f) << "three cells forwards";

    engine::GameObject& helper = obstacle("LandingSpotHelper", {-1, 4.5f, 7});
    helper.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    pass(helper);
    tw.step(2);
    EXPECT_NEAR(at().x, -1, 1e-3f);
    EXPECT_NEAR(at().z, 7, 1e-3f);
}

// The three obstacles share a tag and are told apart by their scripts. They also treat their
// trigger differently: the riser and the die switch it off, the clock hand keeps it.
TEST_F(ObstacleContacts, PassingAnOutOffGroundTriggerSetsOffTheRisingGroundTheDieOrTheClockHand) {
    engine::GameObject& riser = obstacle("OutOffGround", {4, -1, 0});
    auto& r = riser.addComponent<LevelOutOffGroundScript>();
    r.endYPos = 0;
    r.timeToMoveOutOffGround = 0.5f;
    // Five seconds keep the ground in the scene well past the last check, at 0.6 s.
    r.timeTillDestroy = 5;
    // The path begins where the ground comes up and stays at y 0, so the height checked at the end
    // holds even if the ground has already set off along z.
    r.positions = {{4, 0, 0}, {4, 0, 3}};
    engine::GameObject& dice = obstacle("OutOffGround", {6, 0, 0});
    dice.createChild("die");
    dice.addComponent<LevelFallingDiceScript>().rotationSpeed = 0.3f;
    engine::GameObject& hand = obstacle("OutOffGround", {8, 0, 0});
    hand.addComponent<LevelTimerGroundClockHandScript>().timeTillGroundMovesBack = 2;
    for (engine::GameObject* g : {&riser, &dice, &hand}) g->getComponent<engine::BoxCollider>()->setIsTrigger(true);
    tw.step();
    pass(riser);
    pass(dice);
    pass(hand);
    EXPECT_FALSE(riser.getComponent<engine::BoxCollider>()->enabled()) << "the rising ground's trigger is spent";
    EXPECT_FALSE(dice.getComponent<engine::BoxCollider>()->enabled()) << "the die's trigger is off while it moves";
    EXPECT_TRUE(hand.getComponent<engine::BoxCollider>()->enabled()) << "the clock hand's stays on";
    EXPECT_TRUE(dice.getComponent<LevelFallingDiceScript>()->isInvoking("RotateXForwards"));
    EXPECT_TRUE(hand.getComponent<LevelTimerGroundClockHandScript>()->isInvoking("Rotate2"));
    tw.advance(0.6);
    EXPECT_NEAR(riser.transform().position().y, 0, 1e-4f) << "risen";
    EXPECT_TRUE(r.moveNow);
}

// Spikes and timer grounds have the same tag as the obstacles set off by passing a trigger, but
// here they react to a landing. Under the tag Bridge a breakable ground breaks, unless a bridge
// script is there too, which then takes precedence.
TEST_F(ObstacleContacts, LandingsSwapSpikesBringOutATimerGroundAndBreakAGroundUnlessItIsABridge) {
    engine::GameObject& spikes = obstacle("OutOffGround", {4, 4.5f, 0});
    spikes.createChild("up");
    spikes.createChild("down");
    auto& s = spikes.addComponent<LevelActivatorSpikesScript>();
    engine::GameObject& timer = obstacle("OutOffGround", {6, 4.5f, 0});
    timer.createChild("ground");
    auto& t = timer.addComponent<LevelTimerGroundScript>();
    t.timeTillGroundMovesBack = 2;
    t.localEndPosition = {0, 1, 0};
    engine::GameObject& breaking = obstacle("Bridge", {8, 4.5f, 0});
    // A kinematic body is not pulled down by gravity, so the ground stays in place until its own
    // script lets it fall.
    breaking.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& b = breaking.addComponent<LevelBreakableGroundScript>();
    // With a shake of 1 s the fall is still pending and the shaking still running when they are
    // checked right after the landing.
    b.shakeDuration = 1;
    // A bridge that also carries a breaking ground is a bridge.
    engine::GameObject& bridge = obstacle("Bridge", {10, 4.5f, 0});
    bridge.createChild("deck");
    bridge.addComponent<LevelBridgeScript>().moveTime = 0.1f;
    auto& notBroken = bridge.addComponent<LevelBreakableGroundScript>();
    tw.step();
    land(spikes);
    land(timer);
    land(breaking);
    land(bridge);
    EXPECT_FALSE(s.Child0IsUpNow);
    EXPECT_TRUE(t.isInvoking("MoveBack"));
    EXPECT_TRUE(b.isInvoking("FallDown"));
    EXPECT_TRUE(engine::Tween::isTweening(breaking)) << "shaking";
    EXPECT_TRUE(bridge.getComponent<LevelBridgeScript>()->childMoved);
    EXPECT_FALSE(notBroken.isInvoking("FallDown"));
    // After 0.2 s the timer ground is out, near its local height of 1, and its return after 2 s is
    // still far off.
    tw.advance(0.2);
    EXPECT_NEAR(timer.child(0).transform().localPosition().y, 1, 0.1f);
}

}  // namespace
