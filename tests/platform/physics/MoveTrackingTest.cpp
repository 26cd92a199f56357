// What a step brings over to Bullet: only the colliders whose transforms (or parents) were
// written, and for a collider group only the group itself when it moves as a whole; and that the
// colliders of a group still meet everything as they did on their own.
#include <gtest/gtest.h>

#include "PhysicsFixtures.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "support/TestWorld.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

namespace {

// The name of what a ray straight down at (x, z) hits first, or "".
std::string hitBelow(float x, float z) {
    auto hit = Physics::raycast(Vec3{x, 10, z}, Vec3{0, -1, 0}, 100);
    return hit ? hit->gameObject().name() : "";
}

float topBelow(float x, float z) {
    auto hit = Physics::raycast(Vec3{x, 10, z}, Vec3{0, -1, 0}, 100);
    return hit ? hit->point.y : -1e9f;
}

TEST(MoveTracking, AStepBringsOverWhatMovedAndAMovedParentItsWholeSubtree) {
    TestWorld tw;
    GameObject* board = nullptr;
    std::vector<GameObject*> cells;
    GameObject* crate = nullptr;
    tw.loadScene([&](World& w) {
        board = &w.createObject("board");
        for (int i = 0; i < 200; ++i)
            cells.push_back(&boxObject(w, "cell" + std::to_string(i),
                                       {static_cast<float>(i % 20), 0, static_cast<float>(i / 20)}, {1, 1, 1}, board));
        crate = &boxObject(w, "crate", {-5, 3, 0});
        addBody(*crate);
    });
    tw.advance(0.1);
    PhysicsWorld& pw = physicsOf(tw.world());
    EXPECT_EQ(pw.colliderCount(), 201u);
    EXPECT_LE(pw.queuedCount(), 1u) << "the falling crate's own write-back at most";
    cells[7]->transform().setPosition({7, -3, 0});
    EXPECT_LE(pw.queuedCount(), 2u) << "the cell, and the crate's own write-back at most";
    EXPECT_EQ(topBelow(7, 0), -2.5f) << "the moved cell is where it was put";
    board->transform().setPosition({100, 0, 0});
    EXPECT_GE(pw.queuedCount(), 200u) << "every collider below the moved board";
    EXPECT_LE(pw.queuedCount(), 201u);
    EXPECT_EQ(hitBelow(3, 0), "");
    EXPECT_EQ(hitBelow(103, 0), "cell3");
    EXPECT_EQ(pw.queuedCount(), 0u);
}

// A board of cells as the game builds them: a solid support with a trigger over its top on a
// child. The same falls, with and without a group on the board, must tell the same contacts.
struct Board {
    GameObject* root = nullptr;
    std::vector<GameObject*> cells, tops;
    ContactLog* log = nullptr;
    GameObject* ball = nullptr;

    void build(World& w, bool grouped) {
        root = &w.createObject("board");
        if (grouped) root->addComponent<ColliderGroup>();
        for (int i = 0; i < 9; ++i) {
            GameObject& cell =
                boxObject(w, "cell" + std::to_string(i),
                          {static_cast<float>(i % 3) * 1.1f, -0.5f, static_cast<float>(i / 3) * 1.1f}, {1, 1, 1}, root);
            GameObject& top = boxObject(w, "top" + std::to_string(i), cell.transform().position() + Vec3{0, 0.55f, 0},
                                        {0.8f, 0.1f, 0.8f}, &cell);
            top.getComponent<Collider>()->setIsTrigger(true);
            cells.push_back(&cell);
            tops.push_back(&top);
        }
        ball = &boxObject(w, "ball", {1.1f, 2, 1.1f}, {0.5f, 0.5f, 0.5f});
        addBody(*ball);
        log = &ball->addComponent<ContactLog>();
    }
};

TEST(MoveTracking, AGroupsCollidersMeetABodyAsTheyDoOnTheirOwnAndMoveAsOne) {
    std::vector<std::string> events[2];
    size_t objects[2] = {};
    for (int grouped = 0; grouped < 2; ++grouped) {
        SCOPED_TRACE(grouped ? "grouped" : "on their own");
        TestWorld tw;
        Board b;
        tw.loadScene([&](World& w) { b.build(w, grouped != 0); });
        tw.advance(1.0);  // the ball lands on the middle cell
        EXPECT_NEAR(b.ball->transform().position().y, 0.25f, 0.02f);
        // The board slides away under the ball and comes back under it a little later.
        b.root->transform().setPosition({0, 0, 30});
        // The ball's own write-back may wait as well.
        EXPECT_GE(physicsOf(tw.world()).queuedCount(), grouped ? 0u : 18u);
        EXPECT_LE(physicsOf(tw.world()).queuedCount(), grouped ? 1u : 19u) << "a group moves as one";
        EXPECT_EQ(hitBelow(1.1f, 31.1f), "top4");
        tw.advance(0.3);
        b.root->transform().setPosition({0, -2, 0});
        tw.advance(1.0);
        EXPECT_NEAR(b.ball->transform().position().y, -1.75f, 0.03f) << "it fell onto the board in its new place";
        // A cell sinks within the board: the ball follows it down.
        b.cells[4]->transform().setLocalPosition(b.cells[4]->transform().localPosition() + Vec3{0, -0.8f, 0});
        tw.advance(1.0);
        EXPECT_NEAR(b.ball->transform().position().y, -2.55f, 0.03f);
        events[grouped] = b.log->events;
        objects[grouped] = physicsOf(tw.world()).bulletObjectCount();
    }
    EXPECT_EQ(events[1], events[0]);
    EXPECT_EQ(events[0],
              (std::vector<std::string>{"trigger+ top4", "hit+ cell4", "trigger- top4", "hit- cell4", "trigger+ top4",
                                        "hit+ cell4", "trigger- top4", "hit- cell4", "trigger+ top4", "hit+ cell4"}));
    EXPECT_EQ(objects[0], 19u);
    EXPECT_EQ(objects[1], 3u) << "the ball, and the group's solids and triggers";
}

TEST(MoveTracking, CollidersLeavingAGroupLeaveTheOthersWhereTheyAre) {
    TestWorld tw;
    Board b;
    tw.loadScene([&](World& w) { b.build(w, true); });
    tw.world().destroyImmediate(*b.ball);
    tw.advance(0.1);
    // Taking out a cell moves the last one into its place inside the compound.
    tw.world().destroyImmediate(*b.cells[2]);
    tw.world().destroyImmediate(*b.cells[5]);
    for (int i : {0, 1, 3, 4, 6, 7, 8})
        EXPECT_EQ(hitBelow(static_cast<float>(i % 3) * 1.1f, static_cast<float>(i / 3) * 1.1f),
                  "top" + std::to_string(i));
    EXPECT_EQ(hitBelow(2.2f, 0), "");
    // A cell taken off the board leaves the group, and stays with what it was put on.
    GameObject& tray = tw.world().createObject("tray");
    b.cells[8]->setParent(&tray);
    b.root->transform().setPosition({0, 0, -10});
    tray.transform().setPosition({0, 0, 20});
    EXPECT_EQ(hitBelow(2.2f, 22.2f), "top8");
    EXPECT_EQ(hitBelow(1.1f, -8.9f), "top4");
    // Without the group the cells stand on their own, where they were.
    tw.world().destroyImmediate(*b.root->getComponent<ColliderGroup>());
    b.root->transform().setPosition({0, 0, 10});
    EXPECT_EQ(hitBelow(1.1f, 11.1f), "top4");
    EXPECT_EQ(physicsOf(tw.world()).groupCount(), 0u);
    EXPECT_EQ(physicsOf(tw.world()).bulletObjectCount(), 14u);
    EXPECT_EQ(hitBelow(2.2f, 22.2f), "top8");
}

// A group's colliders made in one frame are taken in together; those that come later, those that
// go and those that move must still be found where they are, each by its own name.
TEST(MoveTracking, AGroupTakenInAtOnceFindsEachColliderAfterAddsRemovesAndMoves) {
    TestWorld tw;
    GameObject* board = nullptr;
    std::vector<GameObject*> cells;
    auto addCells = [&](World& w, int from, int to) {
        for (int i = from; i < to; ++i)
            cells.push_back(&boxObject(w, "cell" + std::to_string(i),
                                       {static_cast<float>(i % 40), -0.5f, static_cast<float>(i / 40)}, {1, 1, 1},
                                       board));
    };
    tw.loadScene([&](World& w) {
        board = &w.createObject("board");
        board->addComponent<ColliderGroup>();
        addCells(w, 0, 600);
    });
    tw.advance(0.1);
    auto expectAll = [&](const char* when) {
        SCOPED_TRACE(when);
        for (size_t i = 0; i < cells.size(); ++i) {
            const float x = static_cast<float>(i % 40), z = static_cast<float>(i / 40);
            if (!cells[i]) {
                EXPECT_EQ(hitBelow(x, z), "") << "gone cell " << i;
                continue;
            }
            const Vec3 p = cells[i]->transform().position();
            EXPECT_EQ(hitBelow(p.x, p.z), cells[i]->name());
        }
    };
    expectAll("taken in at once");
    // More come than the group holds (taken in again as one lot), then a few (one by one).
    addCells(tw.world(), 600, 1300);
    tw.advance(0.05);
    expectAll("a larger lot added");
    addCells(tw.world(), 1300, 1320);
    tw.advance(0.05);
    expectAll("a few added");
    for (size_t i : {0u, 7u, 599u, 600u, 1299u, 1319u, 640u}) {
        tw.world().destroyImmediate(*cells[i]);
        cells[i] = nullptr;
    }
    cells[41]->transform().setPosition({50, -0.5f, 50});
    tw.advance(0.05);
    expectAll("some gone, one moved");
    EXPECT_EQ(hitBelow(1, 1), "");
    // A body dropped on the board comes to rest on it.
    GameObject& crate = boxObject(tw.world(), "crate", {20.3f, 3, 10.4f}, {0.5f, 0.5f, 0.5f});
    addBody(crate);
    tw.advance(1.5);
    EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.02f);
}

// Boards come and go all through a run: what the physics world keeps for them must go with them,
// whether steps run in between or not (a paused game builds and drops boards too).
TEST(MoveTracking, BoardsThatComeAndGoLeaveNothingBehind) {
    TestWorld tw;
    tw.loadScene([](World& w) { floorObject(w); });
    tw.advance(0.1);
    PhysicsWorld& pw = physicsOf(tw.world());
    const size_t colliders = pw.colliderCount(), objects = pw.bulletObjectCount(), watched = pw.watchedCount();
    for (int round = 0; round < 60; ++round) {
        Board b;
        b.build(tw.world(), round % 2 == 0);
        if (round >= 40 && round % 3 == 0) tw.advance(0.05);  // the first 40 without a step
        tw.world().destroyImmediate(*b.root);
        tw.world().destroyImmediate(*b.ball);
        EXPECT_LE(pw.queuedCount(), 300u) << "round " << round;
    }
    tw.advance(0.1);
    EXPECT_EQ(pw.colliderCount(), colliders);
    EXPECT_EQ(pw.bulletObjectCount(), objects);
    EXPECT_EQ(pw.watchedCount(), watched);
    EXPECT_EQ(pw.groupCount(), 0u);
    EXPECT_EQ(pw.bodyCount(), 0u);
    EXPECT_EQ(pw.queuedCount(), 0u);
}

}  // namespace
