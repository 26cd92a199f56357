// The showcase levels of the obstacle families played in the shipped game scene, with keys and
// taps through the input layer: the character rides wheels, lifts, platforms and a moving ground
// and hops off them, a teleport moves it and the camera, a plate stays up under a returning
// character, a platform dispensed away drops its rider, and a pause holds every obstacle. In the
// hazard showcases a spiked ball and a spike end the round, a breaking ground drops the
// character to a loss, the traps' column is walked to a win, the number puzzle is solved by a
// walk, and a dispenser level runs for ten minutes without its objects piling up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "campaign/CampaignScene.h"
#include "campaign/LevelLibrary.h"
#include "campaign/obstacles/LevelButtonActiveMovingScript.h"
#include "campaign/obstacles/LevelFakeWheelScript.h"
#include "campaign/obstacles/LevelFourNumberChildScript.h"
#include "campaign/obstacles/LevelMovingGroundStayParentScript.h"
#include "campaign/obstacles/LevelMovingPlatformScript.h"
#include "campaign/obstacles/LevelWheelAutomaticScript.h"
#include "campaign/obstacles/ObstacleTestWorld.h"
#include "platform/input/Input.h"
#include "platform/storage/TextAssets.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"

namespace {

using engine::Key;
using engine::Vec3;

// Fixture for the showcase tests. Enter has to run first, since it sets `player` and `movement`,
// which Step, Hop, Character and OnCell dereference without a check. A test then alternates button
// taps with Hop, and lets game time pass with Step, Advance or Until, all of which go through
// Step, so a death is noticed whichever of them it falls in.
class Showcase : public campaign_test::CampaignScene {
protected:
    // Both pointers are raw and borrowed from the scene, so they hold only as long as the
    // character exists. The test in which the character's ride is removed checks through a Ref
    // that the character is still there before it reads `player` again.
    PlayerInteraction* player = nullptr;
    PlayerLevelMovement* movement = nullptr;
    // Set once the character has died (the fall rule included); watched every frame the test steps.
    bool died = false;

    // Plays the showcase file as level 1, from the Play button to the round's start.
    void Enter(const std::string& showcase) {
        // The ASSERT macros return from the function they stand in, so this helper must return
        // void, and a failure here ends Enter but not the calling test.
        load([](engine::Settings& s) { s.setInt("LevelUnlocked", 1); });
        loader().BindTemplatesNow();
        std::vector<std::string> problems;
        const std::string file = engine::TextAssets::root() + "/levels/" + showcase + ".json";
        // The file is loaded under the name level001, so that openLevel(1) below plays the
        // showcase. If the load returns null, the collected problems are printed as the reason.
        ASSERT_NE(LevelLibrary::Of(tw.world().assets()).LoadFile(file, "level001", problems), nullptr)
            << ::testing::PrintToString(problems);
        openLevel(1);
        ASSERT_TRUE(gm().levelGame);
        tap("startLevelButton");
        // The instance is read after the start button has been tapped and the round is running.
        // The movement script is then found on the same object.
        player = PlayerInteraction::instance.get();
        ASSERT_TRUE(gm().isGameStarted);
        ASSERT_NE(player, nullptr);
        movement = player->gameObject().getComponent<PlayerLevelMovement>();
        ASSERT_NE(movement, nullptr);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            tw.step();
            // The flag latches: once one frame has seen playerDied it stays true, even if the
            // player's own flag is cleared later. Frames run directly through tw.step or
            // tw.advance skip this line, so tests that use those read player->playerDied
            // themselves.
            died = died || player->playerDied;
        }
    }
    // Counts 60 frames to the second and rounds up, so a short wait is not cut to nothing: 0.5 s
    // is 30 frames and 0.01 s is still one.
    void Advance(double seconds) { Step(static_cast<int>(std::ceil(seconds * 60))); }
    // Steps until `done` holds, at most `seconds`; false when it never did.
    bool Until(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last. The frame count is cut down to a whole number: 0.2 s allows 12
        // steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // A hop by its key, as a player presses it, until it has landed.
    void Hop(Key k) {
        // Press and release are both queued before a single step, so the input layer gets a full
        // key press within one frame.
        tw.world().input().keyDown(k);
        tw.world().input().keyUp(k);
        Step();
        // Waiting for the start first matters: isJumping is still false before the hop begins, so
        // the wait for landing alone would succeed at once. The two frames at the end let whatever
        // follows a landing, such as parenting to a carrier, take place before the test looks.
        ASSERT_TRUE(Until([&] { return movement->isJumping; }, 0.2)) << "the hop did not start";
        ASSERT_TRUE(Until([&] { return !movement->isJumping; }, 1.0));
        Step(2);
    }

    engine::GameObject& Character() { return player->gameObject(); }
    Vec3 At() { return Character().transform().position(); }
    engine::GameObject* Parent() { return Character().parent(); }
    engine::GameObject& Obj(const std::string& name) { return object(name); }
    ::testing::AssertionResult OnCell(float x, float z, float eps = 0.12f) {
        // The height is checked along with the cell, so a falling character fails even when x and
        // z are right. With the default tolerance, (0.1, 0.32, 4.05) is on cell (0, 4), being off
        // by 0.1, 0.05 and 0.02 in height, while the same place at height 0.15 is not.
        const Vec3 p = At();
        if (std::fabs(p.x - x) <= eps && std::fabs(p.z - z) <= eps && std::fabs(p.y - 0.3f) < 0.1f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "at (" << p.x << ", " << p.y << ", " << p.z << "), not on (" << x << ", " << z << ")";
    }
};

// W adds one to z, S takes one away, A and D do the same with x, so the expected cells can be
// followed by hand: from (2, 2) the hop by A lands near (1, 2), the arm carries the character to
// (0, 3), and the next W takes it to (0, 4).
TEST_F(Showcase, TheCharacterRidesTheWheelAQuarterTurnSpinsOnTheFakeWheelAndHopsOffToWin) {
    Enter("showcaseRotators");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);
    ASSERT_TRUE(OnCell(2, 2));
    Hop(Key::A);
    EXPECT_EQ(Parent(), &Obj("Arm")) << "the wheel's arm carries it";
    Advance(0.6);
    EXPECT_TRUE(OnCell(0, 3, 0.2f)) << "swung a quarter round the hub";
    EXPECT_EQ(Parent(), &Obj("Arm"));
    tap("blueButton");
    Hop(Key::W);
    EXPECT_EQ(Parent(), nullptr) << "the hop set it free";
    EXPECT_TRUE(OnCell(0, 4, 0.02f)) << "and the snap helper set it on the cell's middle";

    tap("greenButton");
    Hop(Key::W);
    Hop(Key::W);
    EXPECT_EQ(Parent(), &Obj("FakeWheel"));
    Advance(0.5);
    // A full turn ends at the yaw it began with, so this look in mid-spin is what tells a wheel
    // that turned from one that stood still. The check for yaw 0 further down could not.
    EXPECT_FALSE(obstacle_test::SameAngle(obstacle_test::YawOf(Obj("FakeWheel")), 0, 5)) << "spinning";
    Advance(0.7);
    EXPECT_EQ(Obj("FakeWheel").getComponent<LevelFakeWheelScript>()->counter, 0) << "one spin for one landing";
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(Obj("FakeWheel")), 0, 0.5f)) << "a full turn";
    EXPECT_TRUE(OnCell(0, 6));
    Hop(Key::W);
    EXPECT_EQ(Parent(), nullptr);
    tap("yellowButton");
    Hop(Key::W);
    EXPECT_FALSE(died) << "no fall and no death on the way";
    EXPECT_TRUE(Until([&] { return gm().levelWinHolder->activeInHierarchy(); }, 1.0)) << "all four cubes filled";
}

TEST_F(Showcase, TheCharacterRidesTheLiftThePlatformAndTheMovingGroundWithoutFalling) {
    Enter("showcaseMovers");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);
    EXPECT_EQ(Parent(), &Obj("Lift"));
    Advance(1.2);
    EXPECT_TRUE(OnCell(0, 4)) << "the lift took it over the gap";
    tap("greenButton");
    Hop(Key::W);
    EXPECT_EQ(Parent(), nullptr);
    EXPECT_TRUE(OnCell(0, 5));

    // The platform shuttles: hop on while it rests at this end.
    auto* platform = Obj("Platform").getComponent<LevelMovingPlatformScript>();
    // The hop needs the platform at rest at the near end, so the wait asks for waitNow, for
    // counter 1 (0 marks the far end below), for the position itself, and for waitingTimeCounter
    // under 0.5 to pick one stretch of the rest. Twelve seconds leave room for it to shuttle back
    // if it is elsewhere.
    ASSERT_TRUE(Until(
        [&] {
            return platform->waitNow && platform->counter == 1 &&
                   engine::distance(platform->transform().position(), {0, -0.1f, 6}) < 1e-4f &&
                   platform->waitingTimeCounter < 0.5f;
        },
        12));
    Hop(Key::W);
    EXPECT_EQ(Parent(), &Obj("Platform"));
    ASSERT_TRUE(Until([&] { return platform->waitNow && platform->counter == 0; }, 4)) << "carried to the far end";
    EXPECT_TRUE(OnCell(2, 6));
    tap("blueButton");
    Hop(Key::W);
    EXPECT_TRUE(OnCell(2, 7));

    auto* ground = Obj("Ground").getComponent<LevelMovingGroundStayParentScript>();
    // The script's enabled flag is the ground's motion switch: off before the landing, on while it
    // carries the character, and off again after the reset trigger. isParentJumpingTrue on the
    // movement script goes on and off with it.
    EXPECT_FALSE(ground->enabled()) << "the ground waits for the character";
    Hop(Key::W);
    EXPECT_EQ(Parent(), &Obj("Ground"));
    EXPECT_TRUE(ground->enabled());
    EXPECT_TRUE(movement->isParentJumpingTrue);
    // Losing the parent is the sign that the ride is over. The short wait after it gives the
    // ground's stop and the placing on the cell time to finish, which is why the position can be
    // held to 0.02.
    ASSERT_TRUE(Until([&] { return Parent() == nullptr; }, 4)) << "the reset trigger at the end sets it down";
    Advance(0.1);
    EXPECT_FALSE(ground->enabled()) << "and stops the ground";
    EXPECT_FALSE(movement->isParentJumpingTrue);
    EXPECT_TRUE(OnCell(2, 11, 0.02f));
    tap("yellowButton");
    Hop(Key::W);
    EXPECT_TRUE(OnCell(2, 12));
    EXPECT_FALSE(died);
    EXPECT_FALSE(gm().levelLoseHolder->activeInHierarchy());
}

// The platforms the dispenser sends out, nearest the given x first.
std::vector<engine::GameObject*> DispensedPlatforms(engine::World& w) {
    std::vector<engine::GameObject*> out;
    // Looks at root objects alone and keeps their order in the world, with no sorting by position,
    // so a caller that cares where a platform is must test x itself. rfind with start 0 matches
    // names that begin with the prefix. Platforms already marked for destruction are left out,
    // though they may still be among the roots.
    for (const auto& r : w.roots())
        if (r->name().rfind("showcasePlatform", 0) == 0 && !r->destroyRequested()) out.push_back(r.get());
    return out;
}

TEST_F(Showcase, ARiderOfADispensedPlatformIsLetGoAsItIsRemovedAndFallsToALoss) {
    Enter("showcaseMovers");
    // Straight to the yellow cell before the dispenser's line.
    tap("yellowButton");
    // Sets the character down directly instead of walking the whole level, then gives it 0.3 s to
    // settle on the cell before any hop.
    Character().transform().setPosition({2, 0.32f, 12});
    Advance(0.3);
    engine::GameObject* ride = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            for (engine::GameObject* p : DispensedPlatforms(tw.world())) {
                const float x = p->transform().position().x;
                // The window lies 0.15 to 0.3 beyond the character's x of 2, which leaves the
                // platform a short way to go while the hop is in the air. If more than one
                // platform is inside it, the last one in the list is taken.
                if (x < 2.3f && x > 2.15f) ride = p;
            }
            return ride != nullptr;
        },
        8));
    Hop(Key::W);
    ASSERT_EQ(Parent(), ride) << "centred on the platform and carried";
    // A Ref reads as null once its object is gone, which is how the removal is detected. The raw
    // `ride` pointer would dangle then and must not be used after this point. The character gets a
    // Ref too, because being removed along with its parent is exactly what the test rules out.
    engine::Ref<engine::GameObject> platform(ride);
    engine::Ref<engine::GameObject> character(&Character());
    ASSERT_TRUE(Until([&] { return !platform.get(); }, 6)) << "removed on arrival";
    ASSERT_TRUE(character.get()) << "the character was let go first, not removed with it";
    EXPECT_EQ(Parent(), nullptr);
    ASSERT_TRUE(Until([&] { return player->playerDied; }, 3)) << "it falls and the fall rule ends the round";
    EXPECT_TRUE(Until([&] { return gm().levelLoseHolder->activeInHierarchy(); }, 3)) << "as a loss";
}

TEST_F(Showcase, ATeleportMovesTheCharacterAfterItsDelayAndTheCameraJumpsWithIt) {
    Enter("showcaseBridges");
    tap("blueButton");
    Character().transform().setPosition({0, 0.32f, 7});
    Advance(0.3);
    Hop(Key::W);
    // Hop returns two frames after the landing, so finding the character still on the pad here
    // shows that the teleport has a delay.
    const Vec3 pad = At();
    EXPECT_LT(engine::distance(pad, {0, 0.3f, 8}), 0.2f) << "landed on the pad first";
    CameraFollowScript* camera = CameraFollowScript::instance.get();
    ASSERT_NE(camera, nullptr);
    // Stops on the first frame at which the character has moved across. The camera is compared
    // without another step, so a camera that glides after the character would still be far off and
    // fail.
    ASSERT_TRUE(Until([&] { return At().x > 2.9f; }, 0.3));
    EXPECT_LT(engine::distance(At(), {3, 0.32f, 10}), 0.02f);
    const Vec3 cam = camera->transform().position();
    EXPECT_LT(engine::distance(cam, At() + CameraFollowScript::kFollowOffset), 0.05f) << "the camera jumped too";
    Advance(0.3);
    EXPECT_TRUE(OnCell(3, 10));
    tap("yellowButton");
    Hop(Key::W);
    tap("pinkButton");
    Hop(Key::W);
    // The last hop lands on the booster at (3, 12), and its jump is tracked by isJumpBoosting, not
    // by the isJumping that Hop waits on, so it needs a wait of its own. It ends at (3, 15).
    ASSERT_TRUE(Until([&] { return !movement->isJumpBoosting; }, 1.5)) << "the booster's jump";
    Advance(0.2);
    EXPECT_TRUE(OnCell(3, 15)) << "three cells over the gap";
    EXPECT_FALSE(died) << ::testing::PrintToString(tw.log());
}

TEST_F(Showcase, TheBridgeRisesOnceAndThePlateStaysUpUnderACharacterThatComesBackDuringItsWait) {
    Enter("showcaseBridges");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);
    Advance(0.7);
    EXPECT_NEAR(Obj("Deck").transform().position().y, -0.1f, 1e-3f) << "the deck rose into the gap";
    Hop(Key::W);
    EXPECT_TRUE(OnCell(0, 3));
    tap("greenButton");
    Hop(Key::W);
    Hop(Key::W);
    Advance(0.6);
    engine::GameObject& slab = Obj("Slab");
    EXPECT_NEAR(slab.transform().position().y, -0.1f, 1e-3f) << "out under the character";
    Hop(Key::W);
    EXPECT_TRUE(OnCell(0, 6));
    auto* plate = Obj("Plate").getComponent<LevelButtonActiveMovingScript>();
    // The plate's return is a delayed call, found by its name, so this string must match the
    // method the plate schedules.
    EXPECT_TRUE(plate->isInvoking("MoveChildToStartPosition")) << "left: the return waits";
    Advance(0.5);
    Hop(Key::S);  // back onto the plate within the wait
    EXPECT_TRUE(OnCell(0, 5));
    // Longer than the plate's wait, as the second leaving shows: there the slab is still up after
    // 1.0 s and down after 1.0 + 1.5 = 2.5 s. A slab that is still up here therefore had its
    // return cancelled and not merely delayed.
    Advance(2.5);
    EXPECT_NEAR(slab.transform().position().y, -0.1f, 1e-3f) << "the return was called off";
    EXPECT_FALSE(plate->moveChildBackToStart);
    Hop(Key::W);
    tap("blueButton");
    Hop(Key::W);
    EXPECT_TRUE(OnCell(0, 7));
    Advance(1.0);
    EXPECT_NEAR(slab.transform().position().y, -0.1f, 1e-3f) << "still up during the wait";
    Advance(1.5);
    EXPECT_LT(slab.transform().position().y, -1.0f) << "and back down after it";
    EXPECT_FALSE(died);
}

TEST_F(Showcase, WhilePausedEveryObstacleStandsStillAndItsPendingStepsWait) {
    Enter("showcaseMovers");
    Advance(0.5);
    struct Held {
        engine::GameObject* object;
        Vec3 position;
    };
    std::vector<Held> held;
    for (const char* name : {"Platform", "Saw", "Orbiter"})
        held.push_back({&Obj(name), Obj(name).transform().position()});
    for (engine::GameObject* p : DispensedPlatforms(tw.world())) held.push_back({p, p->transform().position()});
    auto* dispenser = Obj("Dispenser").getComponent<engine::Component>();
    ASSERT_NE(dispenser, nullptr);
    const size_t dispensed = DispensedPlatforms(tw.world()).size();

    tap("pauseLevelButton");
    // Positions are read again after the tap, so movement in frames that ran before the pause took
    // hold is not counted against the obstacles. From here on they are compared for exact
    // equality, since a paused object should not drift even slightly.
    for (Held& h : held) h.position = h.object->transform().position();
    // Steps the world directly for 360 frames.
    tw.step(6 * 60);  // six seconds of real frames: two platforms would have left meanwhile
    for (const Held& h : held)
        EXPECT_EQ(h.object->transform().position(), h.position) << h.object->name() << " moved while paused";
    EXPECT_EQ(DispensedPlatforms(tw.world()).size(), dispensed) << "no platform left, none was removed";

    tap("playAgainButton");
    EXPECT_TRUE(Until([&] { return gm().isGameStarted; }, 5)) << "the countdown ends";
    Advance(0.5);
    int moved = 0;
    // Asks for at least three objects that moved, not for the whole list, because an obstacle with
    // rests in its path may be standing still when sampled.
    for (const Held& h : held)
        if (h.object && engine::distance(h.object->transform().position(), h.position) > 0.05f) ++moved;
    EXPECT_GE(moved, 3) << "and they go on afterwards";
}

TEST_F(Showcase, WhilePausedATurntablesNextTurnWaits) {
    Enter("showcaseRotators");
    engine::GameObject& table = Obj("Turntable");
    auto* wheel = table.getComponent<LevelWheelAutomaticScript>();
    // The wheel sets startRotation to 0 when it starts, so a value other than 0 means that its
    // first turn has come. The 0.7 s after it let the turn finish, so that the yaw noted during
    // the pause is a resting one.
    ASSERT_TRUE(Until([&] { return wheel->startRotation != 0; }, 3)) << "its first turn";
    Advance(0.7);
    tap("pauseLevelButton");
    const float yaw = obstacle_test::YawOf(table);
    const float reached = wheel->startRotation;
    tw.step(5 * 60);
    // Both halves are needed: the call must still be pending, or the wheel would not go on later,
    // and startRotation must be unchanged, or the call ran during the pause.
    EXPECT_TRUE(wheel->isInvoking("RotatePlus")) << "its next turn is still due";
    EXPECT_EQ(wheel->startRotation, reached) << "but has not come";
    EXPECT_TRUE(obstacle_test::SameAngle(obstacle_test::YawOf(table), yaw, 0.01f));
    tap("playAgainButton");
    EXPECT_TRUE(Until([&] { return wheel->startRotation != reached; }, 8)) << "it comes after the pause";
}

// ---- hazards ----------------------------------------------------------------------------------

// Every object of the scene, hidden ones included.
int ObjectCount(const engine::World& w) {
    int n = 0;
    // The lambda is handed itself as `self`, since it cannot call itself by name. The explicit
    // void return type is required, because the recursive call comes before a return type could be
    // deduced. An object with two childless children counts as 3.
    auto visit = [&](auto& self, const engine::GameObject& g) -> void {
        ++n;
        for (int i = 0; i < g.childCount(); ++i) self(self, g.child(i));
    };
    for (const auto& r : w.roots()) visit(visit, *r);
    return n;
}

std::vector<engine::GameObject*> SpikedBalls(const engine::World& w) {
    std::vector<engine::GameObject*> found;
    auto visit = [&](auto& self, engine::GameObject& g) -> void {
        // Unlike the platform search, this goes through the whole tree and matches the name
        // anywhere in it, so balls nested under a dispenser are found as well. Balls already
        // marked for destruction are left out.
        if (g.name().find("SpikedBall") != std::string::npos && !g.destroyRequested()) found.push_back(&g);
        for (int i = 0; i < g.childCount(); ++i) self(self, g.child(i));
    };
    for (const auto& r : w.roots()) visit(visit, *r);
    return found;
}

TEST_F(Showcase, ASpikedBallRollingAcrossTheCharactersCellEndsTheRound) {
    Enter("showcaseDispensers");
    tap("redButton");
    Hop(Key::W);
    tap("greenButton");
    Hop(Key::W);
    ASSERT_TRUE(OnCell(0, 2)) << "in the plain dispenser's lane";
    ASSERT_FALSE(died);
    ASSERT_TRUE(Until([&] { return died; }, 4)) << "a ball comes by within its period";
    // OnCell also checks the height, so this rules out a death by falling.
    EXPECT_TRUE(OnCell(0, 2, 0.2f)) << "hit where it stood, no fall";
    bool ballHere = false;
    for (engine::GameObject* b : SpikedBalls(tw.world()))
        ballHere = ballHere ||
                   (std::fabs(b->transform().position().z - 2) < 0.1f && std::fabs(b->transform().position().x) < 0.8f);
    EXPECT_TRUE(ballHere) << "the plain dispenser's ball";
    EXPECT_TRUE(Until([&] { return gm().levelLoseHolder->activeInHierarchy(); }, 3));
}

TEST_F(Showcase, ADispenserLevelRunsTenMinutesOfGameTimeWithAFlatObjectCount) {
    Enter("showcaseDispensers");
    // The character waits on its start cell, out of every lane (the level gives eleven minutes).
    tw.advance(10);  // every dispenser has launched
    const int settled = ObjectCount(tw.world());
    int least = settled, most = settled;
    size_t lastMinuteBalls = 0;
    // Takes 118 samples 5 s apart, which with the first 10 s makes 600 s. The samples from s = 540
    // on, twelve of them, cover the last minute.
    for (int s = 10; s < 600; s += 5) {
        tw.advance(5);
        const int n = ObjectCount(tw.world());
        least = std::min(least, n);
        most = std::max(most, n);
        if (s >= 540) lastMinuteBalls = std::max(lastMinuteBalls, SpikedBalls(tw.world()).size());
    }
    EXPECT_FALSE(player->playerDied);
    // A flat count alone proves little, since a level that was torn down or had stopped launching
    // would be flat too. This check and the next one exclude those two cases.
    EXPECT_NE(campaign_test::findAny(tw.world(), "Rover"), nullptr) << "the level still stands";
    EXPECT_GT(lastMinuteBalls, 0u) << "still launching at the end";
    // At most a salvo and a ball or two of each other dispenser alive at once, each of 7 objects.
    EXPECT_LE(most - least, 8 * 7) << "from " << least << " to " << most;
}

TEST_F(Showcase, SpikesRaisedAgainByASecondLandingOnThePlateEndTheRound) {
    Enter("showcaseTraps");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);
    EXPECT_TRUE(OnCell(0, 2));
    Advance(0.3);
    EXPECT_LT(Obj("SpikesAhead").transform().position().y, -0.9f) << "the plate sank the spikes ahead";
    // Stepping off to z = 1 and back makes a second landing on the same plate. The plate toggles,
    // so an even number of landings leaves the spikes up.
    Hop(Key::S);
    Hop(Key::W);
    Advance(0.3);
    EXPECT_GT(Obj("SpikesAhead").transform().position().y, -0.2f) << "a second landing raised them";
    ASSERT_FALSE(died);
    Hop(Key::W);
    EXPECT_TRUE(Until([&] { return died; }, 0.5)) << "onto the spikes";
    EXPECT_TRUE(Until([&] { return gm().levelLoseHolder->activeInHierarchy(); }, 3));
}

TEST_F(Showcase, ABreakingGroundDropsTheCharacterWhoLosesByTheFallRule) {
    Enter("showcaseTraps");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);
    Advance(0.3);
    Hop(Key::W);
    Hop(Key::W);
    ASSERT_TRUE(OnCell(0, 4));
    engine::Ref<engine::GameObject> ground(&Obj("Crumble"));
    Advance(1.3);
    EXPECT_FALSE(died) << "still shaking";
    ASSERT_TRUE(Until([&] { return died; }, 3)) << "it fell with the ground";
    // A standing character is at about 0.3, and a hazard would have ended the round at that
    // height. Being below -0.3 shows that the fall did it.
    EXPECT_LT(At().y, -0.3f) << "by the fall, not a hazard";
    EXPECT_TRUE(Until([&] { return !ground.get(); }, 3.5)) << "the ground is removed";
    EXPECT_TRUE(gm().levelLoseHolder->activeInHierarchy());
}

TEST_F(Showcase, TheTrapsColumnIsWalkedToAWinPastEveryTrap) {
    Enter("showcaseTraps");
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);  // the plate sinks the spikes ahead
    Advance(0.3);
    Hop(Key::W);
    Hop(Key::W);  // onto the breaking ground, and off it before it falls
    tap("greenButton");
    Hop(Key::W);
    tap("blueButton");
    // Through the die's trigger and over the blue cube before the die falls across it.
    Hop(Key::W);
    Hop(Key::W);
    Hop(Key::W);  // raises the ground into the gap
    Advance(0.2);
    // Wrap360 brings the tilt into 0 to 360 before the comparison, so an angle read as -90 counts
    // as 270.
    EXPECT_GT(obstacle_test::Wrap360(Obj("Die").transform().localEulerAngles().x), 45) << "fallen behind it";
    Advance(0.5);
    EXPECT_NEAR(Obj("Riser").transform().position().y, -0.1f, 0.02f) << "risen";
    Hop(Key::W);
    tap("yellowButton");
    Hop(Key::W);
    Hop(Key::W);  // the clock starts its sweep
    Hop(Key::W);  // the stone brings the deck out over the gap
    Advance(0.2);
    Hop(Key::W);
    tap("pinkButton");
    Hop(Key::W);
    EXPECT_FALSE(died);
    EXPECT_TRUE(Until([&] { return gm().levelWinHolder->activeInHierarchy(); }, 1.0)) << "all five cubes filled";
}

TEST_F(Showcase, TheNumberPuzzleIsSolvedByStoppingEveryTileOnTheSameNumberAndOpensTheBridge) {
    Enter("showcaseNumbers");
    auto* left = Obj("Left").getComponent<LevelFourNumberChildScript>();
    auto* middle = Obj("Middle").getComponent<LevelFourNumberChildScript>();
    auto* right = Obj("Right").getComponent<LevelFourNumberChildScript>();
    ASSERT_TRUE(left && middle && right);
    // Hops onto a tile just after it has turned to `n`.
    auto hopWhenShowing = [&](LevelFourNumberChildScript* tile, int n, Key k) {
        // First waits for the tile to show something else. If it already shows `n`, an unknown
        // part of that number's time is used up and the tile could change during the hop. For n =
        // 3 and a tile at 3, it waits until 3 has gone and come round again, so the hop has the
        // number's full time.
        ASSERT_TRUE(Until([&] { return tile->currentNumber != n; }, 10));
        ASSERT_TRUE(Until([&] { return tile->currentNumber == n; }, 10));
        Hop(k);
    };
    tap("redButton");
    Hop(Key::W);
    Hop(Key::W);  // stops the middle tile on whatever it shows
    ASSERT_TRUE(middle->isTouched);
    // Read once the tile has been touched and has stopped. The number differs from run to run of
    // the level, so the other two tiles are matched to this value and not to a fixed one.
    const int n = middle->currentNumber;
    hopWhenShowing(left, n, Key::A);
    ASSERT_TRUE(left->isTouched);
    EXPECT_EQ(left->currentNumber, n);
    Hop(Key::D);  // back over the stopped middle tile: its number is stored again
    hopWhenShowing(right, n, Key::D);
    Step();
    EXPECT_NEAR(Obj("Bridge").transform().position().z, 3, 1e-3f) << "the bridge jumped into the gap";
    // The tiles are removed when the puzzle is solved, so `left`, `middle` and `right` must not be
    // used from here on.
    EXPECT_EQ(campaign_test::findAny(tw.world(), "Left"), nullptr) << "the tiles are gone";
    Hop(Key::A);
    Hop(Key::W);  // onto the bridge
    tap("greenButton");
    Hop(Key::W);
    tap("blueButton");
    Hop(Key::W);
    EXPECT_FALSE(died);
    EXPECT_TRUE(Until([&] { return gm().levelWinHolder->activeInHierarchy(); }, 1.0));
}

}  // namespace
