// The owl of level 15 on the game clock: the lift ride and intro, the camera back and the round
// start at 11.384 s, the chase from 0.3 s later, the ten groups 8 s apart with their ground
// effects and the faster chase after each, and the head turned to the character.
#include <gtest/gtest.h>

#include <cmath>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss03HeadLookAtPlayerScript.h"
#include "campaign/bosses/LevelBoss03MoveTowardsPlayerScript.h"
#include "campaign/bosses/LevelBoss03Script.h"
#include "platform/physics/NavAgent.h"
#include "platform/render/ClipPlayer.h"
#include "platform/tween/Tween.h"
#include "player/PlayerLevelMovement.h"

using namespace campaign_test;

namespace {

// Runs the owl's fight on the game clock and reads its state through two probes: whether the
// character can move, and how many ground-effect slots are filled. The tests open level 15, spare
// the character and advance the timeline to absolute times. Conditions to be timed are registered
// as named watches before the run, and a name found in timeline.at means that its moment has
// passed.
class Boss03 : public BossLevelScene {
protected:
    bool moving() {
        auto* m = gm().playerInformation->getComponent<PlayerLevelMovement>();
        return m && m->isActiveAndEnabled();
    }
    // Adds one for each slot whose reference is set, so a slot emptied again drops out of the
    // count.
    static int effects(const LevelBoss03Script& boss) {
        int n = 0;
        for (const auto& e : boss.localrustlingGround) n += e.get() != nullptr;
        return n;
    }
};

TEST_F(Boss03, LiftIntroRoundChaseAndTenGroupsOnTheClock) {
    LevelBoss03Script& boss = OpenBossLevel<LevelBoss03Script>(15);
    SpareTheCharacter();
    ASSERT_TRUE(boss.localboss03 && boss.localLiftForBoss);
    for (const auto& g : boss.localcoloredCubes) ASSERT_TRUE(g) << "every group waits below the floor";
    engine::GameObject& owl = *boss.localboss03;
    engine::GameObject& lift = *boss.localLiftForBoss;
    auto* agent = owl.getComponent<engine::NavAgent>();
    auto* chase = owl.getComponent<LevelBoss03MoveTowardsPlayerScript>();
    ASSERT_TRUE(agent && chase);
    // Taken before any group rises, so the later speed checks hold for whatever speed the level
    // gives the agent.
    const float startSpeed = agent->speed;
    EXPECT_FALSE(agent->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(lift.transform().position().y, -2.42f);

    timeline.Watch("video begins", [&] {
        return camera().boss02Begin && !camera().isLevelFollowing && !moving() && !shown("levelGameHolder");
    });
    // The margins here and in the next watch ignore a thousandth of a unit, so rounding at the
    // resting place does not count as movement.
    timeline.Watch("owl slides out", [&] { return owl.transform().position().z > 4.001f; });
    timeline.Watch("owl rises", [&] { return owl.transform().position().y > -1.999f; });
    // The exact comparison marks the end of the ride, not the way there: it holds only once the
    // height has landed on 0.
    timeline.Watch("lift up", [&] { return lift.transform().position().y == 0; });
    timeline.Watch("clip on", [&] { return owl.getComponent<engine::ClipPlayer>()->isActiveAndEnabled(); });
    // The clip player is also off before it first runs, so this needs "clip on" first or it would
    // fire at the start.
    timeline.Watch("clip off", [&] {
        return timeline.at.count("clip on") && !owl.getComponent<engine::ClipPlayer>()->isActiveAndEnabled();
    });
    // Gated on "lift up" so that passing y = -2 during the ride up cannot count as the return.
    timeline.Watch("lift back", [&] {
        return timeline.at.count("lift up") && lift.transform().position().y == -2 &&
               lift.transform().position().z == 4;
    });
    // The owl has already moved during the intro; waiting for "clip off" singles out the tween
    // that follows the clip.
    timeline.Watch("owl steps back", [&] { return timeline.at.count("clip off") && engine::Tween::isTweening(owl); });
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && moving() && shown("levelGameHolder"); });
    timeline.Watch("chase begins", [&] { return agent->isActiveAndEnabled() && chase->isActiveAndEnabled(); });
    for (int k = 0; k < LevelBoss03Script::kGroups; ++k) {
        // The watch captures this pointer by value because it runs long after the loop's variables
        // are gone.
        engine::GameObject* group = boss.localcoloredCubes[k].get();
        timeline.Watch("group " + std::to_string(k + 1), [group] { return group->transform().position().y > -1.5f; });
    }
    // The first group has four effects and the second five, so the count tells them apart.
    // "Effects gone" needs the earlier name because the count is also 0 before anything rises.
    timeline.Watch("four effects", [&] { return timeline.at.count("group 1") && effects(boss) == 4; });
    timeline.Watch("effects gone", [&] { return timeline.at.count("four effects") && effects(boss) == 0; });
    timeline.Watch("five effects", [&] { return effects(boss) == 5; });

    // At 30 s the groups of 17.684 s and 25.684 s are up and the third, at 33.684 s, is not, which
    // gives 2 * 0.1.
    timeline.RunUntil(tw, 30);
    EXPECT_NEAR(agent->speed, startSpeed + 0.2f, 1e-5f) << "two groups, each 0.1 faster";
    timeline.RunUntil(tw, 90);
    // Group n is due at 17.684 + 8 * (n - 1): group 6 at 57.684 s and group 10 at 89.684 s, just
    // inside the 90 s run.
    timeline.Expect({
        {"video begins", 1.0},    {"owl slides out", 2.0},  {"owl rises", 2.5},       {"lift up", 4.5},
        {"clip on", 5.8},         {"lift back", 7.0},       {"clip off", 8.884},      {"owl steps back", 9.384},
        {"camera back", 10.384},  {"round starts", 11.384}, {"chase begins", 11.684}, {"group 1", 17.684},
        {"four effects", 17.684}, {"effects gone", 20.984}, {"five effects", 25.684}, {"group 2", 25.684},
        {"group 3", 33.684},      {"group 6", 57.684},      {"group 10", 89.684},
    });
    EXPECT_EQ(boss.counter, 10);
    EXPECT_NEAR(agent->speed, startSpeed + 1.0f, 1e-4f);
    EXPECT_TRUE(camera().boss02Begin) << "the camera flags stay set";

    // The groups are all up; a further run changes nothing.
    timeline.RunUntil(tw, 95);
    EXPECT_FLOAT_EQ(boss.localcoloredCubes[9]->transform().position().y, 0);
    // A call by hand once all ten groups are up must leave the counter, the effect slots and the
    // speed as they were.
    boss.ColorCubes();
    EXPECT_EQ(boss.counter, 10);
    EXPECT_EQ(effects(boss), 0);
    EXPECT_NEAR(agent->speed, startSpeed + 1.0f, 1e-4f);
}

TEST_F(Boss03, TheGroundEffectsLieAtTheRisingCubesWithTheirRolls) {
    LevelBoss03Script& boss = OpenBossLevel<LevelBoss03Script>(15);
    SpareTheCharacter();
    // Stops 0.016 s after the second group starts at 25.684 s, while its five effects exist.
    timeline.RunUntil(tw, 25.7);
    engine::GameObject& group = *boss.localcoloredCubes[1];
    const float rolls[] = {0, 90, 180, 270, 270};
    for (int c = 0; c < 5; ++c) {
        ASSERT_TRUE(boss.localrustlingGround[c]) << c;
        const engine::Vec3 at = boss.localrustlingGround[c]->transform().position();
        // Effect c is paired with cube c of the group: x and z come from the cube, while the
        // height is fixed at 0.5.
        EXPECT_FLOAT_EQ(at.x, group.child(c).transform().position().x) << c;
        EXPECT_FLOAT_EQ(at.z, group.child(c).transform().position().z) << c;
        EXPECT_FLOAT_EQ(at.y, 0.5f) << c;
        // Compares where the rotation sends the y axis instead of comparing angles, since
        // different Euler angles can describe the same rotation.
        const engine::Vec3 want = engine::Quat::euler(-90, 0, rolls[c]) * engine::Vec3{0, 1, 0};
        const engine::Vec3 got = boss.localrustlingGround[c]->transform().rotation() * engine::Vec3{0, 1, 0};
        EXPECT_NEAR(got.x, want.x, 1e-4f) << c;
        EXPECT_NEAR(got.y, want.y, 1e-4f) << c;
        EXPECT_NEAR(got.z, want.z, 1e-4f) << c;
    }
}

TEST_F(Boss03, TheChaseHeadsForTheCharacterAndTheHeadOnlyTurnsAboutTheVertical) {
    LevelBoss03Script& boss = OpenBossLevel<LevelBoss03Script>(15);
    SpareTheCharacter();
    // The chase begins at 11.684 s, so the stops at 11.5 s and 12 s lie on either side of it.
    timeline.RunUntil(tw, 11.5);
    auto* agent = boss.localboss03->getComponent<engine::NavAgent>();
    EXPECT_FALSE(agent->hasDestination()) << "no chase before the components are on";
    timeline.RunUntil(tw, 12);
    const engine::Vec3 character = gm().playerInformation->transform().position();
    ASSERT_TRUE(agent->hasDestination());
    EXPECT_FLOAT_EQ(agent->destination().x, character.x);
    EXPECT_FLOAT_EQ(agent->destination().z, character.z);
    timeline.RunUntil(tw, 14);
    EXPECT_LT(boss.localboss03->transform().position().z, 4) << "the owl walks toward the character";

    engine::GameObject* head = nullptr;
    // Finds the head by its script, so the test does not depend on the order of the owl's
    // children.
    for (int i = 0; i < boss.localboss03->childCount(); ++i)
        if (boss.localboss03->child(i).getComponent<LevelBoss03HeadLookAtPlayerScript>())
            head = &boss.localboss03->child(i);
    ASSERT_TRUE(head);
    // Put the character off to one side: the head's heading follows, its tilt stays level.
    gm().playerInformation->transform().setPosition(head->transform().position() + engine::Vec3{3, -0.5f, 0});
    // One step lets the head react to the new place. A head that also tilted would have forward.y
    // near -0.5 / 3.04 = -0.16 instead of 0.
    tw.step();
    const engine::Vec3 forward = head->transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-3f);
    EXPECT_NEAR(forward.y, 0, 1e-3f);

    struct Case {
        engine::Vec3 d;
        float heading;
    };
    // Headings run from +z toward +x in degrees from 0 up to 360, so -x gives 270 and not -90. The
    // height of 5 and the length of 2 must not matter.
    for (const Case& c :
         {Case{{0, 0, 1}, 0}, Case{{1, 5, 0}, 90}, Case{{0, 0, -2}, 180}, Case{{-1, 0, 0}, 270}, Case{{1, 0, 1}, 45}})
        EXPECT_NEAR(LevelBoss03HeadLookAtPlayerScript::HeadingOf(c.d), c.heading, 1e-3f);
}

}  // namespace
