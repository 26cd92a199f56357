// The plane of level 45 on the game clock: the intro and the round start, flight 1's drops and
// its lift step, one holder pass and one propeller-only pass step by step, the collapse at its
// count only, flight 2 and the last pass. And the level's cube tally: the first phase's holders
// bring the count exactly to the collapse count, the second's to 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "campaign/LevelChecks.h"
#include "campaign/bosses/LevelBoss09Script.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

class Boss09 : public BossLevelScene {
protected:
    engine::GameObject& plane(LevelBoss09Script& boss) { return *boss.localboss09; }
    engine::Vec3 at(const engine::Ref<engine::GameObject>& g) { return g->transform().position(); }
    static bool near(engine::Vec3 a, engine::Vec3 b, float eps = 1e-3f) {
        return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
    }
    // The dropped cubes in the scene, in the order they were made.
    std::vector<engine::GameObject*> drops() {
        std::vector<engine::GameObject*> out;
        for (const auto& g : tw.world().roots())
            if (g->name().rfind("level045Drop", 0) == 0) out.push_back(g.get());
        return out;
    }
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    // Runs until the boss's passes of the phase are on, and answers that moment.
    double RunToPasses(LevelBoss09Script& boss, bool second, double limit) {
        timeline.Watch(second ? "passes 2" : "passes 1",
                       [&boss, second] { return second ? boss.attackNow2 : boss.attackNow1; });
        timeline.RunUntil(tw, limit);
        const auto it = timeline.at.find(second ? "passes 2" : "passes 1");
        if (it == timeline.at.end()) {
            ADD_FAILURE() << "the passes never began";
            return limit;
        }
        return it->second;
    }
};

TEST_F(Boss09, LevelCubesReachTheCollapseCountAfterPhaseOneAndZeroAfterPhaseTwo) {
    LevelBoss09Script& boss = OpenBossLevel<LevelBoss09Script>(45);
    int phase1 = 0, phase2 = 0;
    for (size_t i = 0; i < boss.colorCubeHolder.size(); ++i) {
        ASSERT_TRUE(boss.colorCubeHolder[i]) << i;
        const engine::GameObject& holder = *boss.colorCubeHolder[i];
        // The five children the plane switches on are cubes that start hidden.
        ASSERT_GE(holder.childCount(), 5);
        for (int c = 0; c < 5; ++c) {
            EXPECT_FALSE(holder.child(c).activeSelf()) << i << " " << c;
            EXPECT_EQ(levels::FillableCubes(holder.child(c)).total, 1) << i << " " << c;
        }
        (i < 9 ? phase1 : phase2) += levels::FillableCubes(holder).total;
    }
    EXPECT_EQ(phase1, 45);
    EXPECT_EQ(gm().cubeNumberTillWin - phase1, LevelBoss09Script::kCollapseCount);
    EXPECT_EQ(gm().cubeNumberTillWin - phase1 - phase2, 0);
}

TEST_F(Boss09, IntroThenFlightOneDropsAtItsPointsWithoutRepeatsAndLiftsAndEnds) {
    LevelBoss09Script& boss = OpenBossLevel<LevelBoss09Script>(45);
    ASSERT_EQ(LevelBoss09Script::instance.get(), &boss);
    ASSERT_TRUE(boss.localboss09);
    EXPECT_TRUE(near(at(boss.localboss09), {0, 20, 40}));
    engine::GameObject& lift = *boss.lift1;
    engine::GameObject& helper = *boss.ground1LiftHelper;
    auto* liftBox = lift.getComponent<engine::BoxCollider>();
    ASSERT_TRUE(liftBox);
    SpareTheCharacter();

    timeline.Watch("video", [&] { return camera().boss09Begin; });
    timeline.Watch("fly away", [&] { return at(boss.localboss09).z < 4.9f; });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round", [&] { return gm().isLevelRoundStarted; });
    timeline.Watch("flight", [&] { return boss.phase1FlightToBigGround1; });
    timeline.Watch("lift step", [&] { return liftBox && !liftBox->enabled(); });
    timeline.Watch("helper on", [&] { return helper.activeSelf(); });
    timeline.Watch("helper off", [&] { return timeline.at.count("helper on") && !helper.activeSelf(); });
    timeline.Watch("flight end", [&] { return timeline.at.count("flight") && !boss.phase1FlightToBigGround1; });
    timeline.Watch("passes", [&] { return boss.attackNow1; });
    // Each drop stands under the plane, just past its point.
    std::vector<float> dropZ;
    std::vector<int> colours;
    timeline.Track([&] {
        const std::vector<engine::GameObject*> d = drops();
        if (d.size() > dropZ.size()) {
            dropZ.push_back(d.back()->transform().position().z);
            colours.push_back(boss.previousRandomColorCube);
            EXPECT_NEAR(d.back()->transform().position().x, 0, 1e-4);
            ASSERT_TRUE(boss.CubeOfColour(boss.previousRandomColorCube));
            EXPECT_EQ(d.back()->name().rfind(boss.CubeOfColour(boss.previousRandomColorCube)->name(), 0), 0u)
                << "the drawn colour's template";
        }
    });
    timeline.RunUntil(tw, 7.0);
    EXPECT_FALSE(moving()) << "no input during the video";
    timeline.RunUntil(tw, 38.5);

    // The flight begins at 8 s while the plane's move back over the start still runs until 8.2 s:
    // from z = 9 it takes (119.5 - 9) / 4 s, and the passes start a second after.
    timeline.Expect({{"video", 1, 1},
                     {"camera back", 7.5, 4},
                     {"round", 7.75, 5},
                     {"flight", 8, 5},
                     {"passes", 8.2 + (119.5 - 9) / 4 + 1, 8}});
    // The plane heads back over the start: away at 3 s, it is nearly at its low point by then.
    EXPECT_GT(timeline.at["fly away"], 3.0);
    // The lift step and the flight's end come where the plane passes 113 and 119.5.
    const double liftAt = timeline.at["lift step"];
    EXPECT_NEAR(timeline.at["helper on"], liftAt, 1e-9);
    EXPECT_NEAR(timeline.at["helper off"] - liftAt, 2.1, 2.5 / 60);
    EXPECT_NEAR(timeline.at["flight end"] - liftAt, (119.5 - 113) / 4, 2.5 / 60);
    EXPECT_TRUE(near(at(boss.lift1), {-1, -2, 97}));
    EXPECT_FALSE(lift.activeSelf());

    const std::vector<float> points{20, 30, 40, 50, 60, 69, 79, 89, 97};
    ASSERT_EQ(dropZ.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_GT(dropZ[i], points[i]) << i;
        EXPECT_LE(dropZ[i], points[i] + 4.0f / 60 + 1e-4f) << i;
        EXPECT_GE(colours[i], 1);
        EXPECT_LE(colours[i], 5);
        if (i > 0) EXPECT_NE(colours[i], colours[i - 1]) << i;
    }
    // After the flight the plane waits at the start of the first pass.
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 0);
}

TEST_F(Boss09, TwoThresholdsInOneFrameActOneFrameApart) {
    LevelBoss09Script& boss = OpenBossLevel<LevelBoss09Script>(45);
    SpareTheCharacter();
    timeline.RunUntil(tw, 8.5);
    boss.phase1FlightToBigGround1 = false;  // the frames below are the test's own
    engine::Tween::kill(plane(boss));
    plane(boss).transform().setPosition({0, 1.5f, 25});
    boss.phase1FlightToBigGround1 = true;
    ASSERT_EQ(boss.phase1FlightToBigGround1Counter, 0);
    ASSERT_TRUE(drops().empty());
    boss.Step(4);  // to z = 41: past the points 20, 30 and 40
    EXPECT_EQ(drops().size(), 1u);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 1);
    for (size_t k = 2; k <= 3; ++k) {
        boss.Step(0);
        EXPECT_EQ(drops().size(), k);
        EXPECT_EQ(boss.phase1FlightToBigGround1Counter, static_cast<int>(k));
        EXPECT_NEAR(drops().back()->transform().position().z, 41, 1e-4);
    }
    boss.Step(0);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 3) << "the point 50 is still ahead";

    // A pass likewise: from x = 15 past x = 0 and -0.5 in one frame.
    boss.phase1FlightToBigGround1 = false;
    boss.phase1FlightToBigGround1Counter = 0;
    boss.AttackPhase1();
    plane(boss).transform().setPosition({15, 3.5f, 106});
    boss.Step(15.7f / 4);
    EXPECT_EQ(boss.activeChildrenCounter, 1);
    ASSERT_TRUE(boss.localcolorCubeHolder[0]);
    EXPECT_FALSE(boss.localcolorCubeHolder[0]->child(0).activeSelf());
    boss.Step(0);
    EXPECT_EQ(boss.activeChildrenCounter, 2);
    EXPECT_TRUE(boss.localcolorCubeHolder[0]->child(0).activeSelf());
}

TEST_F(Boss09, AHolderPassAndAPropellerPassOnTheClock) {
    LevelBoss09Script& boss = OpenBossLevel<LevelBoss09Script>(45);
    SpareTheCharacter();
    const double t0 = RunToPasses(boss, false, 40);
    gm().cubeNumberTillWin = 80;  // not the collapse count: the passes go on
    // The big propeller aims at the character's x when it comes; here the character stands at 1.
    gm().playerInformation->transform().setPosition({1, 0.35f, 96});
    auto holder = [&] { return boss.localcolorCubeHolder[0].get(); };
    auto childOn = [&](int c) { return [&, c] { return holder() && holder()->child(c).activeSelf(); }; };
    timeline.Watch("holder", [&] { return holder() != nullptr; });
    for (int c = 0; c < 5; ++c) timeline.Watch("child " + std::to_string(c), childOn(c));
    timeline.Watch("down", [&] { return holder() && at(boss.localcolorCubeHolder[0]).y < 1.49f; });
    timeline.Watch("prepare", [&] { return boss.propellerBigAttacker.get() != nullptr; });
    timeline.Watch("backwards", [&] { return holder() && at(boss.localcolorCubeHolder[0]).z < 105.99f; });
    timeline.Watch("sweep", [&] { return boss.propellerBigAttacker && at(boss.propellerBigAttacker).z < 105.99f; });
    timeline.Watch("next pass", [&] { return boss.phase1FlightToBigGround1Counter == 1; });
    timeline.Watch("big gone", [&] { return timeline.at.count("sweep") && !boss.propellerBigAttacker; });
    float bigX = 0;
    engine::Vec3 smallAtPrepare{};
    timeline.Track([&] {
        if (boss.propellerBigAttacker && !timeline.at.count("sweep")) bigX = at(boss.propellerBigAttacker).x;
        if (boss.localpropellerAttack[4] && !boss.propellerBigAttacker)
            smallAtPrepare = at(boss.localpropellerAttack[4]);
    });
    timeline.RunUntil(tw, t0 + 11.6);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 0);
    // Each holder child got its propeller above it; they went down with the holder.
    EXPECT_TRUE(near(smallAtPrepare, {-5, 1, 106}, 2e-3f));
    const double T = t0;
    timeline.Expect({{"holder", T + 3.75, 0},
                     {"child 0", T + 3.875, 0},
                     {"child 1", T + 4.125, 0},
                     {"child 2", T + 4.375, 0},
                     {"child 3", T + 4.625, 0},
                     {"child 4", T + 4.875, 0},
                     {"down", T + 5.375, 1},
                     {"prepare", T + 5.875, 2},
                     {"backwards", T + 6.575, 2},
                     {"sweep", T + 6.875, 3}});
    EXPECT_NEAR(bigX, 1, 1e-3) << "the big propeller lines up with the character's x";
    EXPECT_NEAR(boss.propellerBigAttacker->transform().localScale().x,
                3 * boss.propellerAttack->transform().localScale().x, 1e-4);
    // The character steps away: the propeller does not follow.
    gm().playerInformation->transform().setPosition({0, 0.35f, 96});
    timeline.RunUntil(tw, t0 + 12.0);
    timeline.Expect({{"next pass", T + 11.875, 4}});
    EXPECT_NEAR(at(boss.propellerBigAttacker).x, 1, 1e-3);
    EXPECT_TRUE(near(at(boss.localboss09), {15 - 4 * 0.125f, 3.5f, 106}, 0.1f));
    timeline.RunUntil(tw, t0 + 13.0);
    timeline.Expect({{"big gone", T + 12.875, 4}});
    // The first holder comes to rest at z 97 after 6.5 s.
    timeline.RunUntil(tw, t0 + 6.575 + 6.6);
    EXPECT_TRUE(near(at(boss.localcolorCubeHolder[0]), {-3, 0, 97}));

    // From pass 9 on a pass brings five small propellers and the big one, no holder.
    timeline.RunUntil(tw, t0 + 2 * 11.875 - 0.5);
    boss.phase1FlightToBigGround1Counter = 8;  // the pass that ends now is pass 8
    timeline.RunUntil(tw, t0 + 2 * 11.875 + 0.1);
    ASSERT_EQ(boss.phase1FlightToBigGround1Counter, 9);
    const double t9 = t0 + 2 * 11.875;
    timeline.RunUntil(tw, t9 + 5.0);
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(boss.localpropellerAttack[static_cast<size_t>(k)]) << k;
        EXPECT_TRUE(near(at(boss.localpropellerAttack[static_cast<size_t>(k)]), {-1.0f - k, 2.5f, 106})) << k;
        EXPECT_EQ(boss.localpropellerAttack[static_cast<size_t>(k)]->parent(), nullptr);
    }
    timeline.RunUntil(tw, t9 + 5.875 + 0.05);
    EXPECT_TRUE(boss.propellerBigAttacker);
    EXPECT_NEAR(at(boss.localpropellerAttack[0]).y, 1.5f, 1e-3);
}

TEST_F(Boss09, CollapseOnlyAtItsCountThenFlightTwoAndTheLastPass) {
    LevelBoss09Script& boss = OpenBossLevel<LevelBoss09Script>(45);
    SpareTheCharacter();
    const double t0 = RunToPasses(boss, false, 40);
    // A pass that ends with another count goes on to the next pass.
    gm().cubeNumberTillWin = 47;
    timeline.RunUntil(tw, t0 + 11.875 + 0.1);
    ASSERT_EQ(boss.phase1FlightToBigGround1Counter, 1);
    EXPECT_TRUE(boss.attackNow1);
    // The next ends with exactly the collapse count.
    gm().cubeNumberTillWin = LevelBoss09Script::kCollapseCount;
    const double tc = t0 + 2 * 11.875;
    std::vector<engine::Rigidbody*> bodies;
    for (const auto& g : boss.ground) {
        ASSERT_TRUE(g);
        bodies.push_back(g->getComponent<engine::Rigidbody>());
        ASSERT_TRUE(bodies.back());
        EXPECT_TRUE(bodies.back()->isKinematic());
    }
    auto ground = boss.ground;  // the references die with the grounds
    timeline.Watch("collapse", [&] { return timeline.at.count("passes 1") && !boss.attackNow1; });
    timeline.Watch("shake", [&] { return engine::Tween::isTweening(*boss.ground[0]); });
    timeline.Watch("wait ground", [&] { return boss.waitPosAfterP1->activeSelf(); });
    for (int i = 0; i < 5; ++i)
        timeline.Watch("fall " + std::to_string(i + 1), [&, i] {
            return !ground[static_cast<size_t>(i)] || !bodies[static_cast<size_t>(i)]->isKinematic();
        });
    timeline.Watch("plane over", [&] { return near(at(boss.localboss09), {-6, 8, 87}); });
    timeline.Watch("prepare 2", [&] { return boss.lift2->activeSelf(); });
    timeline.Watch("flight 2", [&] { return boss.phase2FlightToBigGround2; });
    timeline.RunUntil(tw, tc + 8.2);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 1) << "no further pass";
    for (const auto& h : boss.localcolorCubeHolder) EXPECT_FALSE(h) << "the holders of phase 1 are gone";
    EXPECT_FALSE(moving());
    timeline.RunUntil(tw, tc + 10.2);
    timeline.Expect({{"collapse", tc, 4},
                     {"shake", tc, 4},
                     {"wait ground", tc + 2, 5},
                     {"fall 1", tc + 4, 5},
                     {"plane over", tc + 4, 5},
                     {"fall 2", tc + 4.5, 5},
                     {"fall 3", tc + 5, 5},
                     {"fall 4", tc + 5.5, 5},
                     {"fall 5", tc + 6, 5},
                     {"prepare 2", tc + 8, 6},
                     {"flight 2", tc + 10, 7}});
    EXPECT_TRUE(moving()) << "the hop forward";
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 0);
    // The grounds are removed 4 s after each falls.
    for (const auto& g : boss.ground) EXPECT_FALSE(g);

    // Flight 2 along x = -6 ends at the start of passes 2.
    const double t2 = RunToPasses(boss, true, tc + 10 + 30);
    EXPECT_NEAR(t2 - (tc + 10), (224.5 - 113) / 4.5 + 1, 0.1);
    EXPECT_EQ(drops().back()->transform().position().x, -6);
    // The first pass of phase 2 lays holder 10 into the first slot; it rests at 201.
    gm().cubeNumberTillWin = 3;
    timeline.RunUntil(tw, t2 + 5.0);
    ASSERT_TRUE(boss.localcolorCubeHolder[0]);
    EXPECT_EQ(boss.localcolorCubeHolder[0]->name().rfind("level045Holder10", 0), 0u);
    timeline.RunUntil(tw, t2 + 11.175 + 0.05);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 1);
    // A pass that ends with none left ends the passes; the plane stays at x = -20.
    gm().cubeNumberTillWin = 0;
    timeline.RunUntil(tw, t2 + 2 * 11.175 + 0.05);
    EXPECT_TRUE(near(at(boss.localcolorCubeHolder[0]), {-3, 0, 201}));
    EXPECT_FALSE(boss.attackNow2);
    EXPECT_EQ(boss.phase1FlightToBigGround1Counter, 1);
    timeline.RunUntil(tw, t2 + 2 * 11.175 + 3);
    EXPECT_TRUE(near(at(boss.localboss09), {-20, 3.5f, 210}));
}

}  // namespace
