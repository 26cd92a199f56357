// Revize Rivorivo of level 50 on the game clock: the intro, the first spike round (21 jumps,
// ever faster, each leaving spikes that stay until 3 s after the last), the grounds and big
// holder 01, the hooks at 84, 68 and 16 with the grounds' shake, fall and return, the second
// spike round and big holder 02. Also the target cell, the white plates and the level's counts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BossTimeline.h"
#include "campaign/BossProgressHooks.h"
#include "campaign/LevelChecks.h"
#include "campaign/bosses/LevelBoss10Script.h"
#include "campaign/bosses/LevelBoss10WhitePlateScript.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/ColoredCubeScript.h"

using namespace campaign_test;

namespace {

using B = LevelBoss10Script;

// The jump durations of a spike round, lowered step by step as the boss does it.
std::vector<float> RoundDurations(float first) {
    std::vector<float> out;
    float d = first;
    for (int i = 0; i < B::kJumpsPerSpikeRound; ++i) {
        out.push_back(d);
        // The value is stored before it is lowered, and the float subtraction is repeated as such
        // because rounding decides where it stops. From 2 the sixth value comes out just under 1
        // and stays. Had it come out just above 1, one more step would take it to about 0.8.
        if (d > 1) d -= 0.2f;
    }
    return out;
}

// Opens level 50 and records when the boss leaves the ground, so that the tests can compare whole
// chains of jumps with their expected times. Open() has to run first in a test that uses `boss`,
// since the pointer is null until then.
class Boss10 : public BossLevelScene {
protected:
    B* boss = nullptr;
    // The game times (from the origin) at which the boss left the ground for a jump.
    std::vector<double> jumps;
    // Starts false so that the boss hanging at height 20 and its drop to the ground do not count
    // as a jump. Only a sample at rest followed by a higher one does.
    bool grounded = false;

    void Open() {
        boss = &OpenBossLevel<B>(50);
        // The tracker below reads this object's transform, so it has to exist before tracking
        // starts. ASSERT_ macros return without a value, which is why Open() is void.
        ASSERT_TRUE(boss->localBoss10);
        timeline.Track([this] {
            const float y = boss->localBoss10->transform().position().y;
            const bool down = std::fabs(y - 0.9f) < 1e-4f;
            if (grounded && !down && y > 0.9f) jumps.push_back(engine::Time::time() - timeline.origin);
            grounded = down;
        });
    }
    // Lets `seconds` pass with the jumps watched.
    void Advance(double seconds) { timeline.RunUntil(tw, engine::Time::time() - timeline.origin + seconds); }
    engine::Vec3 body() { return boss->localBoss10->transform().position(); }
    static float X(const B::Object& o) { return o->transform().position().x; }
    // True while scripts, not physics, hold the object: it has a body, the body is kinematic and
    // gravity is off. An object with no Rigidbody gives false.
    bool kinematic(const B::Object& o) {
        auto* rb = o->getComponent<engine::Rigidbody>();
        return rb && rb->isKinematic() && !rb->useGravity();
    }
    // Writes the number of cubes left and runs the win check on it, so a test reaches a hook's
    // count without filling any cubes.
    void Fill(int left) {
        gm().isGameStarted = true;
        gm().cubeNumberTillWin = left;
        gm().CheckIfLevelDone();
    }
    // Jump k (from 0) of a chain that started `first` seconds after the origin, `steps` timed
    // steps in: each interval is its duration and 0.5 s.
    void ExpectRound(double first, const std::vector<float>& durations, size_t from, int steps) {
        // Guards the indexing below: a chain that is too short stops here with a failure and is
        // not read past its end.
        ASSERT_GE(jumps.size(), from + durations.size());
        double t = first;
        for (size_t k = 0; k < durations.size(); ++k) {
            // Each timed interval can end up to a step late and the delays add up, so the upper
            // bound widens by one step per jump. With 5 steps it allows 6.5/60 s, about 0.11 s,
            // for the first jump and 26.5/60 s, about 0.44 s, for the 21st. The lower bound stays
            // at 1.5 steps.
            const double late = (steps + k + 1.5) / 60.0;
            EXPECT_GE(jumps[from + k], t - 1.5 / 60.0) << "jump " << k + 1;
            EXPECT_LE(jumps[from + k], t + late) << "jump " << k + 1;
            t += durations[k] + 0.5;
        }
    }
};

// The table also brackets the size of the move: 1.85 must reach 2, so it is at least about 0.15,
// and 0.79 must stay in cell 0, so it is below about 0.21.
TEST_F(Boss10, TargetCellMovesEachCoordinateAwayFromZeroAndTruncates) {
    struct Case {
        float at;
        int cell;
    };
    for (const Case& c :
         {Case{-0.1f, 0}, {-0.9f, -1}, {0.9f, 1}, {0, 0}, {0.79f, 0}, {-0.79f, 0}, {1.85f, 2}, {-2.5f, -2}, {3.0f, 3}})
        EXPECT_EQ(B::TargetCell(c.at), c.cell) << c.at;
}

TEST_F(Boss10, IntroAndTheFirstSpikeRoundOnTheClock) {
    Open();
    engine::GameObject* jaw = boss->Jaw();
    ASSERT_TRUE(jaw);
    EXPECT_NEAR(body().y, 20, 1e-4);
    SpareTheCharacter();
    const engine::Quat jawRest = jaw->transform().localRotation();
    // The absolute dot product of two unit quaternions is the cosine of half the angle between
    // them, and q and -q are the same rotation. Below 0.9999 the jaw has turned by more than about
    // 1.6 degrees.
    auto jawTurned = [&] {
        const engine::Quat q = jaw->transform().localRotation();
        return std::fabs(q.x * jawRest.x + q.y * jawRest.y + q.z * jawRest.z + q.w * jawRest.w) < 0.9999f;
    };
    timeline.Watch("video begins", [&] { return camera().boss10Begin && !shown("levelGameHolder"); });
    timeline.Watch("boss drops", [&] { return body().y < 19.99f; });
    timeline.Watch("boss down", [&] { return std::fabs(body().y - 0.9f) < 1e-4f; });
    timeline.Watch("camera shakes", [&] { return camera().cameraShake; });
    timeline.Watch("jaw opens", jawTurned);
    timeline.Watch("camera back", [&] { return camera().backToNormalFromBoss; });
    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted && shown("levelGameHolder"); });
    timeline.Watch("first spikes", [&] { return !boss->groundSpikesList.empty(); });
    timeline.Watch("grounds move", [&] { return X(boss->groundTop) < 44.99f; });
    // Waits for the grounds to move first, because a block on its way up is also below 0.66 and
    // would otherwise be taken for a sinking one.
    timeline.Watch("spikes sink", [&] {
        return timeline.at.count("grounds move") && !boss->groundSpikesList.empty() && boss->groundSpikesList.front() &&
               boss->groundSpikesList.front()->transform().position().y < 0.66f;
    });
    timeline.Watch("spikes gone", [&] { return timeline.at.count("spikes sink") && !boss->groundSpikesList.front(); });
    // Kept apart from the watch above: the first entry turns null at 42.9 while the list itself is
    // emptied at 44.6.
    timeline.Watch("list emptied", [&] { return timeline.at.count("spikes sink") && boss->groundSpikesList.empty(); });
    timeline.Watch("holder 01 comes", [&] { return boss->cubeHolderBig01->activeSelf(); });

    // The first 20 intervals of the round add up to 23 s of jumps and 10 s of pauses, so the 21st
    // jump is due at 6.6 + 33 = 39.6. Stopping at 39.5 finds 20 blocks, the last of them landed
    // since about 39.1.
    timeline.RunUntil(tw, 39.5);
    // While the round runs the spikes stand, one block per jump, up at 0.665 once landed.
    EXPECT_EQ(boss->groundSpikesList.size(), 20u);
    for (const B::Object& s : boss->groundSpikesList) {
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->transform().position().y, 0.665f, 1e-4);
    }
    EXPECT_EQ(boss->phase, 0);
    // Long enough for two jumps of the big holder's pace, due at 46.6 and 48.8. The second is
    // still in the air at 50, so only x and z are checked below, not the height.
    timeline.RunUntil(tw, 50);

    // The character stood at the origin: every jump came down on cell (0, 0).
    EXPECT_NEAR(body().x, 0, 1e-4);
    EXPECT_NEAR(body().z, 0, 1e-4);
    EXPECT_EQ(boss->phase, 1);
    EXPECT_TRUE(boss->isBigColorPhaseOn);
    EXPECT_FLOAT_EQ(boss->jumpAttackDuration, 1.5f);
    // The end of the round is counted from the 21st jump at 39.6: the grounds move 2 s later, the
    // spikes sink after 3 s, the holder comes after 4 s and the list is emptied after 5 s.
    timeline.Expect({
        {"video begins", 1.0},
        {"boss drops", 1.0, 1},
        {"boss down", 2.0, 1},
        {"camera shakes", 2.0, 2},
        {"jaw opens", 3.0, 2},
        {"camera back", 5.8, 3},
        {"round starts", 6.3, 4},
        {"first spikes", 6.6, 5},
        {"grounds move", 41.6, 26},
        {"spikes sink", 42.6, 26},
        {"spikes gone", 42.9, 26},
        {"list emptied", 44.6, 27},
        {"holder 01 comes", 43.6, 27},
    });
    // 2, 1.8, 1.6, 1.4, 1.2, then the value just under 1 for good; then the big holder's pace.
    const std::vector<float> round = RoundDurations(2);
    EXPECT_FLOAT_EQ(round[4], 1.2f);
    EXPECT_LT(round[5], 1.0f);
    EXPECT_FLOAT_EQ(round[20], round[5]);
    ExpectRound(6.6, round, 0, 5);
    // 21 spike jumps and the first two of the big holder's pace.
    ASSERT_GE(jumps.size(), 23u);
    // 7 s after the 21st jump at 39.6. The tolerance is wide because it takes in the delays of the
    // whole chain.
    EXPECT_NEAR(jumps[21], 46.6, 28 / 60.0);
    // 1.5 s of jump and 0.7 s of pause. A difference between neighbours drops the delay gathered
    // before them, so two steps of tolerance are enough.
    EXPECT_NEAR(jumps[22] - jumps[21], 2.2, 2 / 60.0);
    // The grounds are in and the holder is gliding towards 0.
    EXPECT_NEAR(X(boss->groundTop), 0.5f, 1e-4);
    EXPECT_NEAR(X(boss->groundRight), 6.5f, 1e-4);
    EXPECT_NEAR(X(boss->groundBottom), 0.5f, 1e-4);
    EXPECT_NEAR(X(boss->groundLeft), -5.5f, 1e-4);
    EXPECT_GT(X(boss->cubeHolderBig01), 0.5f);
    EXPECT_LT(X(boss->cubeHolderBig01), 14);
    EXPECT_FALSE(boss->cubeHolderBig02->activeSelf());
}

TEST_F(Boss10, HooksBringThePlatesShakeAndDropTheGroundsAndTheSecondRoundFollows) {
    Open();
    SpareTheCharacter();
    // Late enough for the holder to have finished its glide to 0.
    timeline.RunUntil(tw, 61);
    ASSERT_EQ(boss->phase, 1);
    EXPECT_NEAR(X(boss->cubeHolderBig01), 0, 1e-4);

    // The character stands on cell (-1, 1): that is where the boss now comes down.
    gm().playerInformation->transform().setPosition({-0.9f, 0.55f, 0.9f});
    // 5 s cover two intervals of 2.2 s, so at least one full jump is aimed after the character has
    // moved. By the target cell rule -0.9 gives -1 and 0.9 gives 1.
    timeline.RunUntil(tw, 66);
    EXPECT_NEAR(body().x, -1, 1e-4);
    EXPECT_NEAR(body().z, 1, 1e-4);
    gm().playerInformation->transform().setPosition({0, 0.55f, 0});

    // One above the hook's count, where nothing may change yet.
    Fill(85);
    EXPECT_TRUE(boss->cubeHolderBig01->activeSelf());
    EXPECT_FALSE(boss->whitePlateHolder01->activeSelf());
    Fill(84);
    EXPECT_FALSE(boss->cubeHolderBig01->activeSelf());
    ASSERT_TRUE(boss->whitePlateHolder01->activeSelf());
    // The plates come down over about a second: still above the ground after 0.5 s, at height 0
    // after 1.1 s.
    Advance(0.5);
    EXPECT_GT(boss->whitePlateHolder01->transform().position().y, 0.01f);
    Advance(0.6);
    EXPECT_NEAR(boss->whitePlateHolder01->transform().position().y, 0, 1e-4);
    // The hook at 84 swaps the holder for the plates but leaves the big phase running; the one at
    // 68 ends it.
    EXPECT_TRUE(boss->isBigColorPhaseOn);

    // Marks where the search for the second spike round begins, so that earlier gaps in the chain
    // are not considered.
    const size_t before = jumps.size();
    Fill(68);
    EXPECT_FALSE(boss->whitePlateHolder01->activeSelf());
    Advance(2);
    EXPECT_GT(std::fabs(X(boss->groundTop) - 0.5f), 1e-4f) << "shaking";
    EXPECT_TRUE(kinematic(boss->groundTop));
    // 4.05 s after the hook the shake is over but the grounds are still held. The next 0.1 s lets
    // them go, which places the release between 4.05 and 4.15 s.
    Advance(2.05);
    EXPECT_NEAR(X(boss->groundTop), 0.5f, 1e-3) << "the shake ends in place";
    EXPECT_TRUE(kinematic(boss->groundTop));
    Advance(0.1);
    for (const B::Object* g : {&boss->groundTop, &boss->groundRight, &boss->groundBottom, &boss->groundLeft})
        EXPECT_FALSE((*g)->getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(boss->isBigColorPhaseOn);
    Advance(2);
    EXPECT_LT((*boss->groundTop).transform().position().y, -1) << "fallen";
    Advance(2);
    struct Parked {
        const B::Object* ground;
        engine::Vec3 at;
    };
    // After the fall the grounds are put back at height 0, 45 to either side, and held again. If
    // they stayed loose, gravity would keep pulling them down.
    for (const Parked& p : {Parked{&boss->groundTop, {45, 0, 8.5f}}, Parked{&boss->groundRight, {45, 0, 2.5f}},
                            Parked{&boss->groundBottom, {-45, 0, -3.5f}}, Parked{&boss->groundLeft, {-45, 0, 2.5f}}}) {
        const engine::Vec3 at = (*p.ground)->transform().position();
        EXPECT_NEAR(at.x, p.at.x, 1e-3);
        EXPECT_NEAR(at.y, p.at.y, 1e-3);
        EXPECT_NEAR(at.z, p.at.z, 1e-3);
        EXPECT_TRUE(kinematic(*p.ground));
    }

    // The chain turned into a spike round: 1.5, 1.3, 1.1 and then 0.9 for good.
    timeline.RunUntil(tw, engine::Time::time() - timeline.origin + 45);
    EXPECT_EQ(boss->phase, 2);
    // The 20 intervals of this round take 19.2 s of jumps and 10 s of pauses, and the jump after
    // them comes 7 s later. That makes 36.2 s from the first spike jump, within the 45 s run
    // above.
    const std::vector<float> round = RoundDurations(1.5f);
    EXPECT_FLOAT_EQ(round[3], round[20]);
    EXPECT_LT(round[3], 1.0f);
    EXPECT_GT(round[3], 0.89f);
    // The first spike jump follows a big-phase jump by its duration and 1 s.
    size_t first = before;
    while (first < jumps.size() && jumps[first] - jumps[first - 1] < 2.3) ++first;
    // The search stops at the first gap of 2.3 s or more. Big-phase gaps are 2.2 s and spike gaps
    // start at 2.0 s and shrink, so only the 2.5 s gap joining the two matches. This check also
    // catches a search that ran off the end, and covers the index first + 21 used below.
    ASSERT_LE(first + 22, jumps.size());
    EXPECT_NEAR(jumps[first] - jumps[first - 1], 2.5, 2 / 60.0);
    for (size_t k = 1; k < 21; ++k)
        EXPECT_NEAR(jumps[first + k] - jumps[first + k - 1], round[k - 1] + 0.5, 2 / 60.0) << "jump " << k + 1;
    // From the 21st jump the next comes after 7 s, in the big holder's pace.
    EXPECT_NEAR(jumps[first + 21] - jumps[first + 20], 7, 3 / 60.0);
    EXPECT_FALSE(boss->cubeHolderBig01->activeSelf());
    ASSERT_TRUE(boss->cubeHolderBig02->activeSelf());
    // Gives the second holder time to finish its glide; it rests at x = 1, where the first rested
    // at 0.
    timeline.RunUntil(tw, engine::Time::time() - timeline.origin + 17);
    EXPECT_NEAR(X(boss->cubeHolderBig02), 1, 1e-4);

    Fill(16);
    EXPECT_FALSE(boss->cubeHolderBig02->activeSelf());
    EXPECT_TRUE(boss->whitePlateHolder02->activeSelf());
}

TEST_F(Boss10, EachLevel50HookActsAtItsCountAndAtNoOther) {
    Open();
    SpareTheCharacter();
    // Starts above the level's 108 cubes and goes through each count down to 1, so a hook bound to
    // a wrong count or to a neighbouring level shows up as an unexpected number.
    for (int left = 120; left >= 1; --left) {
        const int expected = left == 84 || left == 68 || left == 16 ? 1 : 0;
        EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 50, left), expected) << left << " left";
        EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 45, left), 0) << left << " left";
        EXPECT_EQ(boss_hooks::Dispatch(gm(), boss_hooks::Rows(), 49, left), 0) << left << " left";
    }
    EXPECT_FALSE(shown("levelWinHolder"));
}

TEST_F(Boss10, AWhitePlateTurnsOnceAndOnlyForTheBoss) {
    Open();
    SpareTheCharacter();
    Fill(84);
    // Lets the plates finish coming down, so the positions read below are their resting ones.
    tw.advance(1.1);
    engine::GameObject& plates = *boss->whitePlateHolder01;
    ASSERT_EQ(plates.childCount(), 16);
    engine::GameObject& plate = plates.child(0);
    auto* script = plate.getComponent<LevelBoss10WhitePlateScript>();
    ASSERT_TRUE(script);
    EXPECT_FALSE(script->touched);

    // The order matters: the first five tags stand in the order of draws 1 to 5 and are indexed by
    // them below. The last three are there to show that no plate yields them.
    const std::vector<std::string> tags = {"RedCube",       "GreenCube",  "BlueCube", "YellowCube",
                                           "TourquoisCube", "OrangeCube", "PinkCube", "VioletCube"};
    // The plates' cubes: tiles resting at 0.1, where no cube of the level rests.
    auto placed = [&](engine::Vec3 p, std::set<std::string>* colours = nullptr) {
        int n = 0;
        for (const std::string& tag : tags)
            for (engine::GameObject* c : tw.world().findAllWithTag(tag)) {
                const engine::Vec3 q = c->transform().position();
                if (std::fabs(q.y - 0.1f) > 1e-3f) continue;
                // Taken before the x and z test, so the set gathers the colours of all tiles at
                // this height, while the count covers only those at p.
                if (colours) colours->insert(tag);
                if (std::fabs(q.x - p.x) < 1e-3f && std::fabs(q.z - p.z) < 1e-3f) ++n;
            }
        return n;
    };
    auto cubesAt = [&](engine::Vec3 p) { return placed(p); };
    // Read before the contact, since the plate is switched off by it and the cube has to appear at
    // this very place.
    const engine::Vec3 at = plate.transform().position();
    engine::GameObject& player = *gm().playerInformation;
    // The character's own contact must leave the plate unturned and in place.
    script->onTriggerEnter(*player.getComponent<engine::Collider>());
    EXPECT_FALSE(script->touched);
    EXPECT_TRUE(plate.activeSelf());
    script->onTriggerEnter(*boss->localBoss10->getComponent<engine::Collider>());
    EXPECT_TRUE(script->touched);
    EXPECT_FALSE(plate.activeSelf());
    EXPECT_EQ(cubesAt(at), 1);
    script->onTriggerEnter(*boss->localBoss10->getComponent<engine::Collider>());
    EXPECT_EQ(cubesAt(at), 1) << "a second contact does nothing";

    // The draws: 2 to 5 give green, blue, yellow, turquoise, anything else red; a real draw is
    // one of the five.
    auto tagOf = [](const B::Object& t) { return t ? t->tag() : std::string(); };
    for (int draw = 1; draw <= 5; ++draw) EXPECT_EQ(tagOf(script->CubeOfDraw(draw)), tags[draw - 1]) << draw;
    EXPECT_EQ(tagOf(script->CubeOfDraw(0)), "RedCube");
    EXPECT_EQ(tagOf(script->CubeOfDraw(6)), "RedCube");
    // Starts at 1 because plate 0 has already turned.
    for (int i = 1; i < 16; ++i) {
        auto* p = plates.child(i).getComponent<LevelBoss10WhitePlateScript>();
        p->onTriggerEnter(*boss->localBoss10->getComponent<engine::Collider>());
        EXPECT_EQ(cubesAt(plates.child(i).transform().position()), 1);
    }
    std::set<std::string> seen;
    // A point far from the level matches no tile, so this call serves only to collect the colours.
    placed({1e6f, 0, 1e6f}, &seen);
    for (const std::string& t : seen) EXPECT_TRUE(t != "OrangeCube" && t != "PinkCube" && t != "VioletCube") << t;
    EXPECT_GE(seen.size(), 2u);
}

// Ties the hook counts to the level's contents. The groups hold 24 cubes, 16 plates, 52 cubes and
// 16 plates: 108 - 24 = 84, - 16 = 68, - 52 = 16, - 16 = 0. Adding or removing a cube in one group
// shifts the counts after it, and the hooks would then no longer meet the moment their group is
// filled.
TEST_F(Boss10, TheLevelsGroupsMakeTheHookCountsFall) {
    Open();
    const int total = gm().cubeNumberTillWin;
    EXPECT_EQ(total, 108);
    // Counts direct children that carry the plate script. Each plate stands for one cube to fill,
    // since it turns into exactly one.
    auto platesOf = [](const B::Object& holder) {
        int n = 0;
        for (int i = 0; i < holder->childCount(); ++i)
            if (holder->child(i).getComponent<LevelBoss10WhitePlateScript>()) ++n;
        return n;
    };
    const int big01 = levels::FillableCubes(*boss->cubeHolderBig01).total;
    const int plates01 = platesOf(boss->whitePlateHolder01);
    const int big02 = levels::FillableCubes(*boss->cubeHolderBig02).total;
    const int plates02 = platesOf(boss->whitePlateHolder02);
    EXPECT_EQ(total - big01, 84);
    EXPECT_EQ(total - big01 - plates01, 68);
    EXPECT_EQ(total - big01 - plates01 - big02, 16);
    EXPECT_EQ(total - big01 - plates01 - big02 - plates02, 0);
}

}  // namespace
