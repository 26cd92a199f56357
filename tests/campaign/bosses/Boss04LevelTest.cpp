// Jack Hammer in level 20 as shipped: the parts of each quadrant stand in that quadrant, the
// character is hopped into the bottom-left one as the round starts, each hammer attack drops the
// wall of the quadrant across from where the character stands (a draw on the middle row), its
// spikes kill in a spiked quadrant and never on the cross, and the spin and colour attack follow.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "BossTimeline.h"
#include "campaign/bosses/LevelBoss04Script.h"
#include "campaign/obstacles/LevelRotateYScript.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"

using namespace campaign_test;

namespace {

using B = LevelBoss04Script;

// The quadrant (1 to 4) a point lies in, 0 on the cross.
int QuadrantOf(float x, float z) {
    if (std::fabs(x) < 0.45f || std::fabs(z - 5) < 0.45f) return 0;
    if (z < 5) return x < 0 ? B::kLeftBottom : B::kRightBottom;
    return x > 0 ? B::kRightTop : B::kLeftTop;
}

// One hammer attack as seen: the wall that dropped and the spikes that then rose.
struct Seen {
    double drop = 0;
    int wall = 0;
    double spikes = -1;
    std::set<int> spiked;
};

class Boss04Level : public BossLevelScene {
protected:
    B* boss = nullptr;
    std::vector<Seen> attacks;
    bool wallUp[5] = {};

    void Open() {
        boss = &OpenBossLevel<B>(20);
        ASSERT_TRUE(boss->localboss04);
        for (int n = 1; n <= 4; ++n) ASSERT_TRUE(boss->Wall(n) && boss->Spikes(n) && boss->Cubes(n));
        // Each wall that leaves its up height starts an attack; the spikes that reach their top
        // after it are its spiked quadrants. The spin's walls (all four at once) end the list.
        timeline.Track([this] {
            for (int n = 1; n <= 4; ++n) {
                const float y = boss->Wall(n)->transform().position().y;
                if (wallUp[n] && y < B::kWallUp - 0.01f && boss->hitCounter < 4)
                    attacks.push_back({engine::Time::time() - timeline.origin, n});
                wallUp[n] = y > B::kWallUp - 1e-4f;
            }
            if (attacks.empty() || attacks.back().spikes >= 0) return;
            std::set<int> up;
            for (int n = 1; n <= 4; ++n)
                if (boss->Spikes(n)->transform().position().y > -1e-4f) up.insert(n);
            if (!up.empty()) {
                attacks.back().spikes = engine::Time::time() - timeline.origin;
                attacks.back().spiked = up;
            }
        });
    }
    engine::GameObject& character() { return *gm().playerInformation; }
    void StandAt(float x, float z) { character().transform().setPosition({x, 0.3f, z}); }
    std::set<int> AllBut(int n) {
        std::set<int> s{1, 2, 3, 4};
        s.erase(n);
        return s;
    }
};

TEST_F(Boss04Level, EachQuadrantsWallSpikesAndBlocksStandInIt) {
    Open();
    tw.step();
    for (int n = 1; n <= 4; ++n) {
        // The spikes' and the blocks' deadly boxes cover the quadrant's cells only.
        for (engine::GameObject* part : {boss->Spikes(n), boss->Cubes(n)}) {
            auto* box = part->getComponent<engine::BoxCollider>();
            ASSERT_TRUE(box) << part->name();
            const engine::Vec3 c = part->transform().transformPoint(box->center());
            EXPECT_EQ(QuadrantOf(c.x, c.z), n) << part->name();
            EXPECT_EQ(part->tag(), "Death") << part->name();
        }
        // The wall's two bars run along the quadrant's edges toward the cross, half a cell off
        // the middle row and column, and stop a cell short of the board's edge.
        engine::GameObject* wall = boss->Wall(n);
        ASSERT_EQ(wall->childCount(), 2) << wall->name();
        const engine::Vec3 row = wall->child(0).transform().position();
        const engine::Vec3 column = wall->child(1).transform().position();
        const float sx = (n == B::kLeftBottom || n == B::kLeftTop) ? -1.0f : 1.0f;
        const float sz = n <= B::kRightBottom ? -1.0f : 1.0f;
        EXPECT_NEAR(row.x, 2 * sx, 1e-4) << wall->name();
        EXPECT_NEAR(row.z, 5 + 0.5f * sz, 1e-4) << wall->name();
        EXPECT_NEAR(column.x, 0.5f * sx, 1e-4) << wall->name();
        EXPECT_NEAR(column.z, 5 + 2 * sz, 1e-4) << wall->name();
        for (int i = 0; i < 2; ++i) EXPECT_EQ(wall->child(i).tag(), "Death") << wall->name();
    }
}

TEST_F(Boss04Level, AttacksDropTheWallAcrossFromTheCharacterThenSpinAndColour) {
    Open();
    SpareTheCharacter();
    uint32_t raw = 0;
    engine::Random::setSource(std::make_unique<engine::ScriptedRandom>([&raw](uint64_t) { return raw; }));
    struct Restore {
        ~Restore() { engine::Random::setSource(nullptr); }
    } restore;

    timeline.Watch("round starts", [&] { return gm().isLevelRoundStarted; });
    timeline.Watch("spin", [&] { return boss->localboss04->getComponent<LevelRotateYScript>()->isActiveAndEnabled(); });
    timeline.Watch("blocks up", [&] {
        for (int n = 1; n <= 4; ++n)
            if (boss->Cubes(n)->transform().position().y > -1e-4f) return true;
        return false;
    });
    timeline.RunUntil(tw, 15.3);
    // Hopped forward off the pad and left into the bottom-left quadrant.
    const engine::Vec3 start = character().transform().position();
    EXPECT_NEAR(start.x, -1, 1e-3);
    EXPECT_NEAR(start.z, 1, 1e-3);
    EXPECT_LT(boss->localheroHelperAt0->transform().position().y, -0.5f) << "the pad sinks away";

    // The first attack marks the bottom-left quadrant wherever the character is: from where it
    // stands the table would give the top-right one.
    timeline.RunUntil(tw, 22.5);
    StandAt(4, 6);  // top right: across from it is the bottom left
    timeline.RunUntil(tw, 30.5);
    StandAt(1, 5);  // on the middle row, right of the boss: bottom left or top left by a draw
    raw = 0;        // a draw of 1: the second
    timeline.RunUntil(tw, 38.7);
    raw = 1;  // a draw of 2: the first
    timeline.RunUntil(tw, 47);
    ASSERT_EQ(attacks.size(), 5u) << "the tutorial and four hammer attacks";
    const int wanted[] = {B::kLeftBottom, B::kLeftBottom, B::kLeftBottom, B::kLeftTop, B::kLeftBottom};
    for (size_t i = 0; i < attacks.size(); ++i) {
        SCOPED_TRACE("attack " + std::to_string(i));
        EXPECT_EQ(attacks[i].wall, wanted[i]);
        EXPECT_EQ(attacks[i].spiked, AllBut(wanted[i]));
        // The spikes are at the top 2.5 s after the wall's drop in the tutorial (2.5 s to the
        // blow, 0.5 s rising), 5 s after it in an attack.
        EXPECT_NEAR(attacks[i].spikes - attacks[i].drop, i == 0 ? 3.0 : 5.0, 2.5 / 60);
    }
    EXPECT_NEAR(attacks[0].drop, 8.468, 2.5 / 60);
    // The swing back after the tutorial ends on the first frame past 1.2 s; the attacks follow
    // 4.5 + 1.5 + that swing + 1 s apart.
    EXPECT_NEAR(attacks[1].drop, 13.468 + 1.2 + 1, 3.5 / 60);
    for (size_t i = 2; i < attacks.size(); ++i) {
        EXPECT_GT(attacks[i].drop - attacks[i - 1].drop, 8.2 - 1.5 / 60);
        EXPECT_LT(attacks[i].drop - attacks[i - 1].drop, 8.2 + 4.5 / 60);
    }
    EXPECT_NEAR(timeline.at["round starts"], 14.968, 4.5 / 60);

    // After the fourth blow: the spin with every wall down, then the blocks of the three
    // quadrants other than the drawn one (1 + 1 % 4 = 2) rise while the walls are down again.
    const double fourthBlow = attacks[4].drop + 6;
    timeline.RunUntil(tw, fourthBlow + 10);
    EXPECT_NEAR(timeline.at["spin"], fourthBlow + 4.61, 6.5 / 60);
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(boss->Wall(n)->transform().position().y, B::kWallDown, 1e-3);
    for (int i = B::kFirstExtension; i <= B::kLastExtension; ++i) {
        engine::GameObject* ext = boss->Part(i);
        EXPECT_TRUE(ext->activeInHierarchy());
        EXPECT_EQ(ext->tag(), "Death");
    }
    timeline.RunUntil(tw, fourthBlow + 25);
    EXPECT_NEAR(timeline.at["blocks up"], fourthBlow + 23.36 + 0.25, 10.5 / 60);
    EXPECT_EQ(boss->wallDownNumber, B::kRightBottom);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NEAR(boss->Cubes(n)->transform().position().y, n == B::kRightBottom ? B::kCubesDown : 0, 1e-3) << n;
        EXPECT_NEAR(boss->Wall(n)->transform().position().y, B::kWallDown, 1e-3) << n;
    }
}

// The spikes kill in a quadrant that is not the safe one, and never on the cross.
TEST_F(Boss04Level, SpikesKillInASpikedQuadrantButNotOnTheCross) {
    Open();
    timeline.RunUntil(tw, 23);
    EXPECT_FALSE(PlayerInteraction::instance->playerDied) << "the bottom-left quadrant was safe in the first attack";
    EXPECT_EQ(attacks.size(), 2u);
    StandAt(-2, 5);  // the middle row: whichever quadrant the draw opens, the cross has no spikes
    timeline.RunUntil(tw, 31);
    ASSERT_EQ(attacks.size(), 3u);
    ASSERT_GE(attacks[2].spikes, 0);
    EXPECT_FALSE(PlayerInteraction::instance->playerDied);
    StandAt(-1, 1);  // bottom left: the top right opens and these spikes rise
    timeline.Watch("dies", [] { return PlayerInteraction::instance->playerDied; });
    timeline.RunUntil(tw, attacks[2].drop + 8.2 + 6);
    ASSERT_EQ(attacks.size(), 4u);
    EXPECT_EQ(attacks[3].wall, B::kRightTop);
    ASSERT_TRUE(timeline.at.count("dies"));
    // The blow comes 4.5 s after the drop; the spikes reach the character halfway up.
    EXPECT_GT(timeline.at["dies"], attacks[3].drop + 4.5);
    EXPECT_LT(timeline.at["dies"], attacks[3].drop + 5.0);
}

}  // namespace
