// The cactus of level 25 on the game clock: the leap out of the floor, the four drops and the
// turn, the eight carried cubes with only the first shown, the round and the wander from 8.9 s;
// the anger cycle (faster at once, grown in 2 s, the chase from 2.2 s to 14.2 s, calm, the next
// cube at 16.4 s and 0.2 faster than before); the cube order over seven cycles and the eighth
// call that only stops the wander; overlapping cycles; the waypoint draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "campaign/BossProgressHooks.h"
#include "campaign/bosses/LevelBoss05Script.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FixedJointFollower.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

// Plays the cactus fight of level 25 and gives the tests short ways to read the boss's body,
// agent, scale and carried cubes. Open has to come first: it loads the level and sets the boss
// pointer that the other boss helpers dereference. The tests then either register watches and run
// the clock, or call the boss's methods directly and check what changed at once and what changed
// later.
class Boss05 : public BossLevelScene {
protected:
    LevelBoss05Script* boss = nullptr;

    // Level 25 with the character spared; `seconds` into the boss's fight.
    LevelBoss05Script& Open(double seconds = 0) {
        boss = &OpenBossLevel<LevelBoss05Script>(25);
        SpareTheCharacter();
        // With the default of 0 the clock stays at the opening, so a test can register its watches
        // before the first event.
        if (seconds > 0) timeline.RunUntil(tw, seconds);
        return *boss;
    }
    engine::GameObject& body() { return *boss->localboss05; }
    engine::NavAgent& agent() { return *boss->agent; }
    float scale() { return body().transform().localScale().x; }
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    // A cube counts as shown when both its collider and its renderer are enabled; if either is
    // missing it reads as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& cube) {
        auto* box = cube->getComponentInChildren<engine::BoxCollider>(true);
        auto* renderer = cube->getComponentInChildren<engine::MeshRenderer>(true);
        return box && renderer && box->enabled() && renderer->enabled();
    }
    // The indices come out in ascending slot order, not in the order the cubes appeared, so
    // expected lists must be written in slot order.
    std::vector<int> ShownCubes() {
        std::vector<int> out;
        for (int k = 0; k < LevelBoss05Script::kCarriedCubes; ++k)
            if (Shown(boss->localCarriedCubes[k])) out.push_back(k);
        return out;
    }
    // The colour tag of carried cube k ("BlueCube" ...).
    std::string TagOf(int k) { return boss->localCarriedCubes[k]->child(0).tag(); }
};

TEST_F(Boss05, LeapDropsTurnCubesAndWanderOnTheClock) {
    Open();
    ASSERT_TRUE(boss->localboss05 && boss->agent);
    engine::GameObject& cactus = body();
    auto* spinner = cactus.child(LevelBoss05Script::kSpinner).getComponent<LevelRotateYScript>();
    auto* capsule = cactus.getComponent<engine::CapsuleCollider>();
    auto* rigid = cactus.getComponent<engine::Rigidbody>();
    ASSERT_TRUE(spinner && capsule && rigid);
    EXPECT_FLOAT_EQ(cactus.transform().position().y, -3.5f) << "placed below the floor";
    EXPECT_EQ(boss->waypointNumber, 7);
    EXPECT_FALSE(agent().isActiveAndEnabled());
    EXPECT_FALSE(rigid->useGravity());
    EXPECT_TRUE(spinner->isActiveAndEnabled()) << "it spins through the leap";

    // The y part of this vector is 1 when the cactus is upright, 0 when it lies flat and -1 when
    // it is upside down.
    auto up = [&] { return cactus.transform().rotation() * engine::Vec3{0, 1, 0}; };
    auto forward = [&] { return cactus.transform().forward(); };
    timeline.Watch("video begins", [&] {
        return camera().boss02Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder");
    });
    timeline.Watch("slides aside", [&] { return cactus.transform().position().x > 0.001f; });
    timeline.Watch("leaps", [&] { return cactus.transform().position().y > -3.49f; });
    timeline.Watch("spinner off", [&] { return timeline.at.count("leaps") && !spinner->isActiveAndEnabled(); });
    // A value of 0.999 is a tilt of about 2.6 degrees, enough to rule out rounding.
    timeline.Watch("tips forward", [&] { return timeline.at.count("spinner off") && up().y < 0.999f; });
    for (int k = 0; k < 4; ++k) {
        timeline.Watch("drop " + std::to_string(k + 1),
                       [this, k] { return static_cast<bool>(boss->localshitload[k]); });
        // An empty slot also describes the time before the drop appears, so the matching "drop"
        // name must have been recorded first.
        timeline.Watch("drop " + std::to_string(k + 1) + " gone", [this, k] {
            return timeline.at.count("drop " + std::to_string(k + 1)) && !boss->localshitload[k];
        });
    }
    // The up axis is also above the horizontal before the cactus tips over, hence the wait for the
    // fourth drop.
    timeline.Watch("rights itself", [&] { return timeline.at.count("drop 4") && up().y > -0.999f && up().y > 0.001f; });
    // Set by the test at 7.5 s, once the cactus is known to face -z. Without it the watch below
    // would fire on an earlier heading, since it only looks for a direction other than -z.
    bool facedBack = false;
    timeline.Watch("turns around", [&] { return facedBack && forward().z > -0.9999f; });
    timeline.Watch("cubes placed", [&] { return static_cast<bool>(boss->localCarriedCubes[0]); });
    timeline.Watch("round starts", [&] {
        return gm().isLevelRoundStarted && moving() && shown("levelGameHolder") && camera().backToNormalFromBoss;
    });
    timeline.Watch("wander begins",
                   [&] { return boss->goToWapoint && agent().isActiveAndEnabled() && spinner->isActiveAndEnabled(); });
    // Where the cactus stands when it first draws a new waypoint.
    engine::Vec3 reachedAt{};
    // The position must be taken in the very step the waypoint number changes, before the watch
    // below records its name. From then on the guard keeps the stored point from being overwritten
    // as the cactus walks on.
    timeline.Track([&] {
        if (!timeline.at.count("waypoint 7 reached") && boss->waypointNumber != 7)
            reachedAt = cactus.transform().position();
    });
    timeline.Watch("waypoint 7 reached", [&] { return boss->waypointNumber != 7; });

    // 4.0 s falls between the spinner's stop at 3.75 s and the tip at 4.05 s: the cactus has
    // landed and is still upright.
    timeline.RunUntil(tw, 4.0);
    const engine::Vec3 landed = cactus.transform().position();
    EXPECT_NEAR(landed.x, 0, 1e-4f);
    EXPECT_NEAR(landed.y, 0.95f, 1e-4f);
    EXPECT_NEAR(landed.z, 3, 1e-4f);
    EXPECT_FALSE(capsule->enabled());

    // 7.5 s falls after the cactus has righted itself (6.8 s) and before it turns around (7.8 s),
    // so the pose is at rest.
    timeline.RunUntil(tw, 7.5);
    EXPECT_NEAR(forward().z, -1, 1e-4f) << "upright, facing -z";
    EXPECT_NEAR(up().y, 1, 1e-4f);
    facedBack = true;
    // 8.6 s falls between the placing of the cubes at 8.4 s and the round start at 8.9 s. Gravity
    // and the capsule, both off earlier, must be back by now.
    timeline.RunUntil(tw, 8.6);
    EXPECT_TRUE(rigid->useGravity());
    EXPECT_TRUE(capsule->enabled());
    EXPECT_EQ(boss->cubeNumber, 1);
    EXPECT_EQ(ShownCubes(), std::vector<int>{LevelBoss05Script::kBlue1}) << "only the first cube shows";
    // The slots hold the four colours twice in the same order, so k and k + 4 share a colour. The
    // order in which the cubes are shown differs in the second half.
    const std::vector<std::string> made = {"BlueCube", "RedCube", "YellowCube", "GreenCube",
                                           "BlueCube", "RedCube", "YellowCube", "GreenCube"};
    for (int k = 0; k < LevelBoss05Script::kCarriedCubes; ++k) {
        ASSERT_TRUE(boss->localCarriedCubes[k]) << k;
        EXPECT_EQ(TagOf(k), made[k]) << k;
        // All eight cubes share one spot, 1.5 behind the landing place in z (3 - 1.5), and are
        // joined to the same body. The hidden ones therefore travel along until their turn.
        const engine::Vec3 at = boss->localCarriedCubes[k]->transform().position();
        EXPECT_NEAR(at.x, 0, 1e-3f) << k;
        EXPECT_NEAR(at.y, 0.1f, 2e-3f) << k;
        EXPECT_NEAR(at.z, 1.5f, 1e-3f) << k;
        EXPECT_EQ(boss->localCarriedCubes[k]->getComponent<engine::FixedJointFollower>()->connectedBody(), rigid) << k;
    }
    EXPECT_FALSE(boss->goToWapoint) << "no wander before the round";

    timeline.RunUntil(tw, 12);
    // The carried cubes keep their place behind the cactus as it walks.
    const engine::Vec3 walking = cactus.transform().position();
    EXPECT_GT(walking.z, 3.5f);
    const engine::Vec3 cube = boss->localCarriedCubes[0]->transform().position();
    EXPECT_NEAR(walking.z - cube.z, 1.5f, 2e-2f);
    EXPECT_NEAR(agent().destination().z, 10, 1e-4f) << "the first target is waypoint 7";

    timeline.RunUntil(tw, 40);
    // The drops come 0.25 s apart and last 2 s: the first from 5.05 s to 7.05 s, the fourth from
    // 5.8 s to 7.8 s.
    timeline.Expect({
        {"video begins", 1.0},
        {"slides aside", 1.5},
        {"leaps", 1.75},
        {"spinner off", 3.75},
        {"tips forward", 4.05},
        {"drop 1", 5.05},
        {"drop 2", 5.3},
        {"drop 3", 5.55},
        {"drop 4", 5.8},
        {"drop 1 gone", 7.05},
        {"drop 4 gone", 7.8},
        {"rights itself", 6.8},
        {"turns around", 7.8, 8},
        {"cubes placed", 8.4},
        {"round starts", 8.9, 11},
        {"wander begins", 8.9, 11},
    });
    // Checked first because reachedAt still holds its initial zeros if the waypoint number never
    // changed.
    ASSERT_TRUE(timeline.at.count("waypoint 7 reached")) << "the cactus walks to (0, 0.95, 10)";
    EXPECT_LT(engine::distance(reachedAt, engine::Vec3{0, 0.95f, 10}), LevelBoss05Script::kReached);
    EXPECT_NE(boss->waypointNumber, 7) << "the next target is another";
}

TEST_F(Boss05, AngerGrowsChasesCalmsAndShowsTheNextCube) {
    Open(12);
    const float speed0 = agent().speed;
    const int heading = boss->waypointNumber;
    const engine::Vec3 lastTarget = agent().destination();
    // Times handed to the timeline count from its origin, so the moment of the call is converted
    // to that scale and the cycle's offsets are added to it.
    const double t0 = engine::Time::time() - timeline.origin;
    boss->GetAngry();
    // These two effects are checked before any step runs: the call itself stops the wander and
    // raises the speed.
    EXPECT_FALSE(boss->goToWapoint);
    EXPECT_NEAR(agent().speed, speed0 + 1.5f, 1e-5f);

    timeline.Watch("grown", [&] { return scale() > 0.9999f; });
    timeline.Watch("chase", [&] { return boss->angryAtPlayer; });
    timeline.Watch("calm", [&] { return timeline.at.count("chase") && !boss->angryAtPlayer; });
    // This watch has to be registered after GetAngry. The wander is on before that call, so an
    // earlier watch would fire straight away.
    timeline.Watch("next cube", [&] { return boss->goToWapoint; });
    // Until the chase the cactus steers nowhere new.
    bool steeredBeforeChase = false;
    // The result is accumulated over the steps, so a brief change of destination during the growth
    // is caught even if it is undone before the check.
    timeline.Track([&] {
        if (!boss->angryAtPlayer && !timeline.at.count("chase"))
            steeredBeforeChase |= engine::distance(agent().destination(), lastTarget) > 1e-5f;
    });
    timeline.RunUntil(tw, t0 + 2.5);
    EXPECT_FALSE(steeredBeforeChase);
    const engine::Vec3 character = gm().playerInformation->transform().position();
    EXPECT_NEAR(agent().destination().x, character.x, 1e-4f) << "it heads for the character";
    EXPECT_NEAR(agent().destination().z, character.z, 1e-4f);

    // 14.5 s lies after the calm-down at 14.2 s and before the next cube at 16.4 s. The speed has
    // gone up 1.5 and down 1.3, which leaves 0.2.
    timeline.RunUntil(tw, t0 + 14.5);
    EXPECT_NEAR(agent().speed, speed0 + 0.2f, 1e-5f) << "+1.5, then -1.3";
    EXPECT_EQ(boss->cubeNumber, 1) << "no new cube while it calms down";
    timeline.RunUntil(tw, t0 + 16.3);
    EXPECT_NEAR(scale(), 0.5f, 1e-4f) << "small again 2 s after the calm-down";
    timeline.RunUntil(tw, t0 + 17);
    timeline.Expect({
        {"grown", t0 + 2.0, 1},
        {"chase", t0 + 2.2, 1},
        {"calm", t0 + 14.2, 2},
        {"next cube", t0 + 16.4, 3},
    });
    EXPECT_EQ(boss->cubeNumber, 2);
    EXPECT_EQ(boss->waypointNumber, heading) << "the wander resumes toward the same waypoint";
    const std::vector<int> shownNow = ShownCubes();
    EXPECT_EQ(shownNow, (std::vector<int>{LevelBoss05Script::kBlue1, LevelBoss05Script::kRed1}))
        << "the first cube is still there, unfilled; the next one shows beside it";
}

TEST_F(Boss05, SevenCyclesShowTheColoursInOrderAndTheEighthCallOnlyStopsTheWander) {
    Open(10);
    const float speed0 = agent().speed;
    // Starts with the cube shown since the intro; each cycle below appends the one it adds.
    std::vector<std::string> order = {TagOf(ShownCubes().front())};
    for (int cycle = 1; cycle <= 7; ++cycle) {
        const std::vector<int> before = ShownCubes();
        boss->GetAngry();
        // A cycle ends with its cube at 16.4 s, so 16.5 s lets it finish before the next call and
        // the cycles do not overlap.
        timeline.RunUntil(tw, engine::Time::time() - timeline.origin + 16.5);
        // Earlier cubes stay visible because nothing fills them, so the new one is found by
        // comparing with the slots shown before the call.
        for (int k : ShownCubes())
            if (std::find(before.begin(), before.end(), k) == before.end()) order.push_back(TagOf(k));
        EXPECT_EQ(boss->cubeNumber, cycle + 1);
        EXPECT_TRUE(boss->goToWapoint) << cycle;
    }
    // The second round of colours is blue, green, red, yellow, unlike the slot order blue, red,
    // yellow, green.
    EXPECT_EQ(order, (std::vector<std::string>{"BlueCube", "RedCube", "YellowCube", "GreenCube", "BlueCube",
                                               "GreenCube", "RedCube", "YellowCube"}));
    EXPECT_EQ(ShownCubes().size(), 8u);
    EXPECT_NEAR(agent().speed, speed0 + 7 * 0.2f, 1e-4f);

    // With all eight cubes out, the call turns the wander off but adds no speed. The 17 s that
    // follow would cover a whole cycle, so a late growth, chase or cube would show.
    boss->GetAngry();
    EXPECT_FALSE(boss->goToWapoint);
    EXPECT_NEAR(agent().speed, speed0 + 7 * 0.2f, 1e-4f);
    timeline.RunUntil(tw, engine::Time::time() - timeline.origin + 17);
    EXPECT_FALSE(boss->goToWapoint) << "no cycle: the wander stays off";
    EXPECT_FALSE(boss->angryAtPlayer);
    EXPECT_NEAR(scale(), 0.5f, 1e-4f);
    EXPECT_EQ(boss->cubeNumber, 8);
}

TEST_F(Boss05, OverlappingCyclesEachRunTheirOwnSteps) {
    Open(10);
    const float speed0 = agent().speed;
    const double t0 = engine::Time::time() - timeline.origin;
    boss->GetAngry();
    timeline.RunUntil(tw, t0 + 1);
    boss->GetAngry();
    // Both calls add their 1.5 at once, although the first cycle is still growing.
    EXPECT_NEAR(agent().speed, speed0 + 3.0f, 1e-5f);
    timeline.RunUntil(tw, t0 + 3.5);
    EXPECT_TRUE(boss->angryAtPlayer);
    // The first cycle's calm-down ends the chase while the second one's still runs.
    timeline.RunUntil(tw, t0 + 14.6);
    EXPECT_FALSE(boss->angryAtPlayer);
    // The first cycle calms down at 14.2 s and the second, begun 1 s later, at 15.2 s. At 14.6 s
    // only one 1.3 has been taken off: 3.0 - 1.3 = 1.7.
    EXPECT_NEAR(agent().speed, speed0 + 1.7f, 1e-5f);
    EXPECT_FALSE(boss->goToWapoint);
    // The first cycle's cube came at 16.4 s and the second's is due at 17.4 s, so this stop sees
    // two cubes and the next one three.
    timeline.RunUntil(tw, t0 + 16.8);
    EXPECT_TRUE(boss->goToWapoint);
    EXPECT_EQ(boss->cubeNumber, 2);
    timeline.RunUntil(tw, t0 + 17.8);
    EXPECT_EQ(boss->cubeNumber, 3) << "each cycle shows a cube";
    EXPECT_EQ(ShownCubes().size(), 3u);
    // Both cycles have ended: 2 * 1.5 - 2 * 1.3 = 0.4.
    EXPECT_NEAR(agent().speed, speed0 + 0.4f, 1e-5f);
}

TEST_F(Boss05, TheLevelDeciderMakesItAngryOnEveryFillThatDoesNotWinWhateverTheCount) {
    Open(10);
    ASSERT_EQ(stored("LevelSelect"), 25);
    // The expected speed is kept as a running sum. No time passes between the cases, so no
    // calm-down takes anything off and the five fills add 7.5.
    float speed = agent().speed;
    struct Case {
        bool started;
        int left;
    };
    // The cases cover counts that are not 0 and games that have not started; 0 left with the game
    // not started is no win either.
    for (const Case& c : {Case{true, 7}, Case{true, 1}, Case{true, 4}, Case{false, 0}, Case{false, 6}}) {
        gm().isGameStarted = c.started;
        gm().cubeNumberTillWin = c.left;
        // Turned on again for each case, because the previous call left it off and the check below
        // would then prove nothing.
        boss->goToWapoint = true;
        gm().CheckIfLevelDone();
        speed += 1.5f;
        EXPECT_FALSE(boss->goToWapoint) << c.started << " " << c.left;
        EXPECT_NEAR(agent().speed, speed, 1e-4f) << c.started << " " << c.left;
        EXPECT_FALSE(gm().levelWinHolder->activeInHierarchy()) << "no win with " << c.left << " left";
    }
    // A started game with 0 left is the winning combination, and the speed must stay where the
    // last case left it.
    gm().isGameStarted = true;
    gm().cubeNumberTillWin = 0;
    gm().CheckIfLevelDone();
    EXPECT_NEAR(agent().speed, speed, 1e-4f) << "the winning fill makes it angry no more";
}

TEST_F(Boss05, TheHookOfLevel25FindsNoBossInAnotherScene) {
    load([](engine::Settings& s) { s.setInt("LevelUnlocked", 1); });
    // Level 1 has no cactus, so the boss's instance is null when the hook of level 25 is
    // dispatched.
    openLevel(1);
    EXPECT_EQ(LevelBoss05Script::instance.get(), nullptr);
    // Dispatch returns 1 for level 25 even without a boss and logs the absence; for levels 20 and
    // 26 it returns 0.
    EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 25, 3), 1);
    EXPECT_TRUE(tw.logged("level 25 has no LevelBoss05Script"));
    EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 20, 3), 0);
    EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 26, 3), 0);
}

TEST(Boss05Draws, WaypointsCubeOrderAndNewWaypointsNeverRepeat) {
    LevelBoss05Script boss;
    // Each waypoint's x equals its index, so the x that comes back tells which one was chosen.
    for (int i = 0; i < LevelBoss05Script::kWaypoints; ++i) boss.waypoints[i] = {float(i), 0.95f, float(10 * i)};
    struct Case {
        int number;
        float x;
    };
    // Numbers outside 0 to 8 (here 9, -1 and 100) fall back to waypoint 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 5}, Case{8, 8}, Case{9, 0}, Case{-1, 0}, Case{100, 0}}) {
        boss.waypointNumber = c.number;
        EXPECT_FLOAT_EQ(boss.currentWaypoint().x, c.x) << c.number;
    }
    using C = LevelBoss05Script::CarriedCube;
    // Keys 1 to 7 are the counter values met by the seven cycles: 1 shows the first red, 4 the
    // second blue. The keys 0, 8 and 9 pin what the function returns outside that range.
    const std::vector<std::pair<int, C>> shown = {
        {0, C::kRed1},   {1, C::kRed1}, {2, C::kYellow1}, {3, C::kGreen1}, {4, C::kBlue2},
        {5, C::kGreen2}, {6, C::kRed2}, {7, C::kYellow2}, {8, C::kGreen2}, {9, C::kRed1},
    };
    for (const auto& [n, cube] : shown) EXPECT_EQ(LevelBoss05Script::CubeShownAt(n), cube) << n;

    // Raw draws 4, 4, 13 (4 again), then 2: the repeats of the last waypoint are drawn again.
    const std::vector<uint32_t> raw = {4, 4, 13, 2, 2, 11, 7};
    // The lambda keeps its own copy of the list and wraps the index, so further draws start over
    // instead of reading past the end.
    engine::Random::setSource(
        std::make_unique<engine::ScriptedRandom>([raw](uint64_t i) { return raw[i % raw.size()]; }));
    // A draw is compared with this number, not with waypointNumber. GetNewWaypoint moves both to
    // the accepted value, so the second call below rejects 2.
    boss.previousWaypointNumber = 4;
    boss.GetNewWaypoint();
    EXPECT_EQ(boss.waypointNumber, 2);
    EXPECT_EQ(boss.previousWaypointNumber, 2);
    boss.GetNewWaypoint();
    EXPECT_EQ(boss.waypointNumber, 7) << "2 and 11 % 9 = 2 are drawn again";
    // The random source is global to the program; resetting it keeps the scripted draws out of
    // later tests.
    engine::Random::setSource(nullptr);
}

}  // namespace
